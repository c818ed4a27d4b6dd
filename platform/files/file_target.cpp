// Following a path's links to the file a write replaces, and the checks that
// can be made before writing there.
#include "platform/files/file_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/files/picture_file_error.h"
#include "platform/files/picture_file_texts.h"

namespace orvandel {
namespace {

// Linux's own limit on the links followed in one path.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A folder as messages name it: from the root, as the user would look for it.
std::string AbsoluteFolder(const std::string& folder) {
    if (folder.starts_with('/')) return folder;
    std::error_code error;
    const std::string current = std::filesystem::current_path(error).string();
    if (error) return folder;
    if (folder == ".") return current;
    return JoinPath(current, folder.starts_with("./") ? folder.substr(2) : folder);
}

[[noreturn]] void Refuse(const std::string& path, const QString& reason) { throw CannotWrite(path, reason); }

// The first folder along the path that is something else.
QString NotAFolderReason(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        struct stat status{};
        if (stat(prefix.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
            return PictureFileTexts::tr("\"%1\" is not a folder").arg(ShownName(prefix));
        }
    }
    return SystemReason(ENOTDIR);
}

QString LinkLoop() { return PictureFileTexts::tr("too many levels of symbolic links"); }

// Why a path could not be looked at; `via` is the path the user gave.
[[noreturn]] void RefuseLookup(const std::string& via, const std::string& looked, int error) {
    if (error == ENOTDIR) Refuse(via, NotAFolderReason(looked));
    if (error == ELOOP) Refuse(via, LinkLoop());
    Refuse(via, SystemReason(error));
}

// Replacing a device, a pipe or a socket with a regular file would destroy
// it, and a picture is whole or absent only as a regular file. Past these
// and links, Linux has no other kind of file.
void RefuseAllButRegular(const std::string& path, const struct stat& status) {
    if (S_ISDIR(status.st_mode)) Refuse(path, PictureFileTexts::tr("it is a folder"));
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) Refuse(path, PictureFileTexts::tr("it is a device, not a regular file"));
    if (S_ISFIFO(status.st_mode)) Refuse(path, PictureFileTexts::tr("it is a named pipe, not a regular file"));
    if (S_ISSOCK(status.st_mode)) Refuse(path, PictureFileTexts::tr("it is a socket, not a regular file"));
}

// Asks with the thread's effective identity, as creating a file would.
int AccessError(const std::string& path, int mode) {
    return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

void RefuseReadOnlyFile(const std::string& path, const std::string& file, const struct stat& status) {
    const int error = AccessError(file, W_OK);
    if (error == EROFS) Refuse(path, PictureFileTexts::tr("it is on a read-only file system"));
    // Renaming over a file needs only the folder's permission, so a file the
    // user marked read-only is refused here rather than silently replaced.
    // Root may write anything, so for root the permission bits decide.
    if (error == EACCES || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        Refuse(path, PictureFileTexts::tr("the file is read-only"));
    }
}

// What the link names, however long.
std::string ReadLink(const std::string& path, const std::string& link) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0) RefuseLookup(path, link, errno);
        if (static_cast<std::size_t>(length) < buffer.size()) return {buffer.data(), static_cast<std::size_t>(length)};
        buffer.resize(buffer.size() * 2);
    }
}

void RefuseUnwritableFolder(const std::string& path, const FileTarget& target, bool throughLink) {
    struct stat status{};
    if (stat(target.Folder.c_str(), &status) != 0) {
        if (errno != ENOENT) RefuseLookup(path, target.Folder, errno);
        if (!throughLink) Refuse(path, PictureFileTexts::tr("no such folder"));
        Refuse(path, PictureFileTexts::tr("it links to \"%1\", in a folder that does not exist")
                         .arg(ShownName(JoinPath(target.Folder, target.Name))));
    }
    if (!S_ISDIR(status.st_mode)) Refuse(path, NotAFolderReason(JoinPath(target.Folder, target.Name)));
    const int error = AccessError(target.Folder, W_OK | X_OK);
    if (error == 0) return;
    const QString folder = ShownName(AbsoluteFolder(target.Folder));
    if (error == EROFS) Refuse(path, PictureFileTexts::tr("the folder \"%1\" is on a read-only file system").arg(folder));
    if (error != EACCES) Refuse(path, SystemReason(error));
    Refuse(path, target.Replaced
                     ? PictureFileTexts::tr("the folder \"%1\" is not writable, so the file cannot be replaced safely").arg(folder)
                     : PictureFileTexts::tr("the folder \"%1\" is not writable").arg(folder));
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder == ".") return name;
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

FileTarget ResolveFileTarget(const std::string& path) {
    if (path.empty()) Refuse(path, SystemReason(ENOENT));
    std::string current = path;
    // Only a folder's name ends in a slash.
    if (current.ends_with('/')) {
        struct stat status{};
        if (stat(current.c_str(), &status) == 0) Refuse(path, PictureFileTexts::tr("it is a folder"));
        if (errno == ENOENT) Refuse(path, PictureFileTexts::tr("no such folder"));
        RefuseLookup(path, current, errno);
    }
    FileTarget target;
    for (int links = 0;; ++links) {
        struct stat status{};
        if (lstat(current.c_str(), &status) != 0) {
            if (errno != ENOENT) RefuseLookup(path, current, errno);
            break;
        }
        if (!S_ISLNK(status.st_mode)) {
            RefuseAllButRegular(path, status);
            RefuseReadOnlyFile(path, current, status);
            target.Replaced = status;
            break;
        }
        if (links == kMaxLinks) Refuse(path, LinkLoop());
        const std::string named = ReadLink(path, current);
        current = named.starts_with('/') ? named : JoinPath(FolderOf(current), named);
    }
    target.Folder = FolderOf(current);
    target.Name = NameOf(current);
    RefuseUnwritableFolder(path, target, current != path);
    return target;
}

}  // namespace orvandel
