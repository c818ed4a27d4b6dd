// Where a write under a name lands, checked before the work that makes the
// contents starts.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace orvandel {

// Where writing under a name lands: symbolic links are followed to the file
// they name, which is what gets replaced or created, in its folder.
struct FileTarget {
    std::string Folder;  // as the path and the links have it; "." for none
    std::string Name;
    std::optional<struct stat> Replaced;  // the regular file there now, if any

    bool operator==(const FileTarget& other) const { return Folder == other.Folder && Name == other.Name; }
};

// Follows the path and checks what can be checked before writing there:
// no loop of links, a folder that exists and may be written, and nothing
// there but a regular file that is not read-only. Throws PictureFileError
// naming `path` with the true reason.
FileTarget ResolveFileTarget(const std::string& path);

// "folder/name" as the file system takes it.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace orvandel
