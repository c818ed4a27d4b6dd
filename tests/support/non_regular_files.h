// Files that are no regular files, which a save must refuse and leave as they
// were.
#pragma once

#include <string>
#include <vector>

#include <QString>

namespace orvandel {

// Things a picture must never replace, each made in a folder under a name
// ending in .bmp: a character device (where the system lets mknod make one),
// a named pipe, a socket, and symbolic links to the device and to the pipe.
struct SpecialFile {
    QString Path;
    std::string Description;  // as SpecialFileState reads it
};

// The special files made in folder; those the system refuses to make are
// left out, and skipped names what they are.
std::vector<SpecialFile> MakeSpecialFiles(const QString& folder, std::vector<std::string>& skipped);

// What is at path itself, without following a link: "character device 1,3",
// "named pipe", "socket", "link to <target>", "regular file" or "missing".
std::string SpecialFileState(const QString& path);

}  // namespace orvandel
