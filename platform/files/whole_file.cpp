// The whole-file writer: the checks, the unnamed or temporary file beside the
// target, the rename and its reasons in one line.
#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/files/file_target.h"
#include "platform/files/picture_file_texts.h"

namespace orvandel {
namespace {

// A new file's permission bits before the umask, as any program's.
constexpr mode_t kNewFileMode = 0666;
constexpr int kTemporaryNameTries = 100;
constexpr std::size_t kRandomLetters = 6;

std::string RandomLetters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i) letters += kLetters[random() % (sizeof kLetters - 1)];
    return letters;
}

// The longest start of a name that fits in `bytes`, cut between characters.
std::string StartOf(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes) return name;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

bool UnnamedFilesUnsupported(int error) {
    // EISDIR: a kernel older than O_TMPFILE; EOPNOTSUPP: a file system without it.
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

WholeFile::WholeFile(std::string path) : path_(std::move(path)) {
    const FileTarget target = ResolveFileTarget(path_);
    folder_ = target.Folder;
    name_ = target.Name;
    folderFd_ = open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) Fail(SystemReason(errno));
    try {
        OpenBeside();
        if (target.Replaced) KeepOwnerAndMode(*target.Replaced);
    } catch (...) {
        Discard();
        throw;
    }
}

WholeFile::~WholeFile() { Discard(); }

void WholeFile::Fail(const QString& reason) const { throw CannotWrite(path_, reason); }

void WholeFile::OpenBeside() {
    fd_ = openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
    if (fd_ >= 0) return;
    if (!UnnamedFilesUnsupported(errno)) Fail(SystemReason(errno));
    OpenNamed();
}

// The name is noted for removal before the file exists, so that no moment
// is left in which a signal would leave it behind; if a signal comes first,
// removing a name not yet taken does nothing.
void WholeFile::OpenNamed() {
    for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
        temporaryName_ = TemporaryName();
        cleanup_.emplace(folderFd_, temporaryName_, false);
        fd_ = openat(folderFd_, temporaryName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd_ >= 0) return;
        const int error = errno;
        cleanup_.reset();
        temporaryName_.clear();
        if (error != EEXIST) Fail(SystemReason(error));
    }
    Fail(SystemReason(EEXIST));
}

// The target's name and a few random letters, the name cut short where
// both would not fit in a name of the file system.
std::string WholeFile::TemporaryName() const {
    const long longest = fpathconf(folderFd_, _PC_NAME_MAX);
    const std::size_t room = static_cast<std::size_t>(longest > 0 ? longest : NAME_MAX) - kRandomLetters - 1;
    return StartOf(name_, room) + "." + RandomLetters();
}

// As editors do: chown may clear the set-user-ID and set-group-ID bits, so
// the mode is set after it. A process that may not give the file away keeps
// at least the group where it belongs to it; what it may not set stays as a
// new file of its own.
void WholeFile::KeepOwnerAndMode(const struct stat& replaced) {
    if (fchown(fd_, replaced.st_uid, replaced.st_gid) != 0) {
        [[maybe_unused]] const int groupKept = fchown(fd_, static_cast<uid_t>(-1), replaced.st_gid);
    }
    [[maybe_unused]] const int modeKept = fchmod(fd_, replaced.st_mode & 07777);
}

// The system reports no reason for a short write, only for the next one, so
// the rest is written until the file gives a reason or takes it all.
void WholeFile::Write(QByteArrayView bytes) {
    const char* data = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t written = write(fd_, data, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) Fail(SystemReason(written < 0 ? errno : EIO));
        data += written;
        left -= written;
    }
}

void WholeFile::Commit() {
    if (fsync(fd_) != 0) Fail(SystemReason(errno));
    // The target may have changed while the contents were made.
    if (!(ResolveFileTarget(path_) == FileTarget{folder_, name_, std::nullopt})) {
        Fail(PictureFileTexts::tr("it was moved or linked elsewhere while it was being written"));
    }
    if (temporaryName_.empty()) {
        // An unnamed file gets a name only to be renamed over the target:
        // no system call links it over an existing one.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int tries = 0; temporaryName_.empty() && tries < kTemporaryNameTries; ++tries) {
            std::string name = TemporaryName();
            cleanup_.emplace(folderFd_, name, false);
            if (linkat(AT_FDCWD, self.c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temporaryName_ = std::move(name);
            } else if (errno != EEXIST) {
                const int error = errno;
                cleanup_.reset();
                Fail(SystemReason(error));
            }
        }
        if (temporaryName_.empty()) Fail(SystemReason(EEXIST));
    }
    if (renameat(folderFd_, temporaryName_.c_str(), folderFd_, name_.c_str()) != 0) Fail(SystemReason(errno));
    temporaryName_.clear();
    cleanup_.reset();
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) Fail(SystemReason(errno));
}

void WholeFile::Discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temporaryName_.empty()) unlinkat(folderFd_, temporaryName_.c_str(), 0);
    temporaryName_.clear();
    cleanup_.reset();
    if (folderFd_ >= 0) close(folderFd_);
    folderFd_ = -1;
}

void WriteWholeFile(QByteArrayView bytes, const std::string& path) {
    WholeFile file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace orvandel
