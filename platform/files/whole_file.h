// WholeFile, a file written whole or not at all, which every picture file goes
// through.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

#include <QByteArrayView>
#include <QString>

#include "platform/files/interrupt_cleanup.h"
#include "platform/files/picture_file_error.h"

namespace orvandel {

// A file written whole or not at all, under a name given as the file
// system's own bytes.
//
// Making one checks what can be checked before the contents exist, so that
// work that takes long is refused before it starts: a symbolic link is
// followed to the file it names (which then gets replaced, the link staying
// a link), and a loop of links, a folder that does not exist or may not be
// written, a folder, device, pipe or socket, and a read-only file are all
// refused. It then opens the new file beside the target: unnamed where the
// file system allows, else under a short temporary name that a signal
// ending the program removes (see InterruptCleanup). Commit checks the
// target again and renames the new file over it, which keeps the old
// file's owner, group and permission bits as far as the process may set
// them. Until then, and on any failure, the old file is left as it was and
// no temporary file remains. Every failure throws PictureFileError.
class WholeFile {
public:
    explicit WholeFile(std::string path);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    void Write(QByteArrayView bytes);
    void Commit();

    // Throws PictureFileError naming the file and the reason.
    [[noreturn]] void Fail(const QString& reason) const;

private:
    void OpenBeside();
    void OpenNamed();
    void KeepOwnerAndMode(const struct stat& replaced);
    std::string TemporaryName() const;
    void Discard();

    std::string path_;
    std::string folder_;
    std::string name_;
    int folderFd_ = -1;
    int fd_ = -1;
    std::string temporaryName_;  // empty while the new file is unnamed
    std::optional<InterruptCleanup> cleanup_;
};

// Writes the bytes through a WholeFile.
void WriteWholeFile(QByteArrayView bytes, const std::string& path);

}  // namespace orvandel
