// Making the device, the pipe, the socket and the links.
#include "non_regular_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvandel {
namespace {

// The null device's numbers: writing into it, were it opened, harms nothing.
constexpr unsigned kNullMajor = 1;
constexpr unsigned kNullMinor = 3;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool MakeSocket(const QString& path) {
    const QByteArray name = Native(path);
    sockaddr_un address{};
    // A name as long as sun_path is refused too, because the zeroed address must keep one byte to
    // end the string.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (socketFd < 0) return false;
    const bool bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the socket's entry in the folder, which is all the tests need;
    // it stays until something unlinks it.
    close(socketFd);
    return bound;
}

}  // namespace

std::vector<SpecialFile> MakeSpecialFiles(const QString& folder, std::vector<std::string>& skipped) {
    const QDir dir(folder);
    std::vector<SpecialFile> made;
    // Reads each new entry back at once, so that Description holds its state before any save and
    // can be compared with a later SpecialFileState.
    const auto note = [&](bool done, const char* name, const char* what) {
        if (done) {
            made.push_back({dir.filePath(name), SpecialFileState(dir.filePath(name))});
        } else {
            skipped.push_back(std::string(what) + ": " + std::strerror(errno));
        }
        return done;
    };
    const bool device = note(mknod(Native(dir.filePath("device.bmp")).constData(), S_IFCHR | 0666,
                                   makedev(kNullMajor, kNullMinor)) == 0,
                             "device.bmp", "a character device");
    note(mkfifo(Native(dir.filePath("pipe.bmp")).constData(), 0666) == 0, "pipe.bmp", "a named pipe");
    note(MakeSocket(dir.filePath("socket.bmp")), "socket.bmp", "a socket");
    // symlink succeeds even when its target does not exist, so without this check a refused device
    // would leave a dangling link in the list.
    if (device) {
        // The target is relative and so resolved from the link's own folder, whatever the working
        // directory is.
        note(symlink("device.bmp", Native(dir.filePath("link-to-device.bmp")).constData()) == 0,
             "link-to-device.bmp", "a link to the device");
    }
    note(symlink("pipe.bmp", Native(dir.filePath("link-to-pipe.bmp")).constData()) == 0,
         "link-to-pipe.bmp", "a link to the pipe");
    return made;
}

std::string SpecialFileState(const QString& path) {
    struct stat status{};
    // lstat describes a link itself, where stat would report the device or pipe behind it. A
    // failure of any kind reads as "missing".
    if (lstat(Native(path).constData(), &status) != 0) return "missing";
    if (S_ISCHR(status.st_mode)) {
        return "character device " + std::to_string(major(status.st_rdev)) + "," +
               std::to_string(minor(status.st_rdev));
    }
    if (S_ISFIFO(status.st_mode)) return "named pipe";
    if (S_ISSOCK(status.st_mode)) return "socket";
    // symLinkTarget gives an absolute path, so the link stored as "pipe.bmp" reads as "link to"
    // followed by the folder's path and "/pipe.bmp".
    if (S_ISLNK(status.st_mode)) return "link to " + QFileInfo(path).symLinkTarget().toStdString();
    if (S_ISREG(status.st_mode)) return "regular file";
    return "something else";
}

}  // namespace orvandel
