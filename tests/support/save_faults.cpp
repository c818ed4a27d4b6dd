// Setting up each save fault and lifting it.
#include "save_faults.h"

#include <unistd.h>

#include <stdexcept>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvandel {
namespace {

constexpr QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
// On Unix the read-only file has mode 0404 and the writable one 0604.
constexpr QFileDevice::Permissions kWritable = kReadOnly | QFileDevice::WriteOwner;
// A folder needs these bits for the entries in it to be reached at all: "locked" is 0505 while
// read-only and 0705 once lifted.
constexpr QFileDevice::Permissions kSearchable = QFileDevice::ExeOwner | QFileDevice::ExeOther;

// Long ago, so that a file written anew shows in its time as well.
const QDateTime kOldTime = QDateTime::fromSecsSinceEpoch(1000000000);

void Require(bool done, const QString& path) {
    if (!done) throw std::runtime_error("cannot arrange " + path.toStdString());
}

void Own(const QString& path, uid_t owner) {
    // A group of -1 leaves the group as it is.
    Require(chown(QFile::encodeName(path).constData(), owner, static_cast<gid_t>(-1)) == 0, path);
}

void WriteOldFile(const QString& path, uid_t owner) {
    QFile file(path);
    // The flush must come before the time is set, since bytes still buffered would be written
    // later and move the time to now.
    Require(file.open(QIODevice::WriteOnly) && file.write("BM, an old picture\n") > 0 && file.flush(), path);
    Require(file.setFileTime(kOldTime, QFileDevice::FileModificationTime), path);
    Own(path, owner);
}

}  // namespace

// The files are laid down before "locked" loses its write permission, or old.bmp could not be
// created there by an ordinary user. The fault is kept by reference and must outlive this object.
ArrangedFault::ArrangedFault(const SaveFault& fault, const QString& folder, uid_t owner)
    : fault_(fault), folder_(folder), target_(QDir(folder).filePath(fault.Target)), owner_(owner) {
    const QDir top(folder);
    Require(top.mkdir("locked"), folder);
    Own(folder, owner);
    Own(top.filePath("locked"), owner);
    WriteOldFile(top.filePath("old.bmp"), owner);
    WriteOldFile(top.filePath("locked/old.bmp"), owner);
    if (fault.Hindrance == Obstacle::ReadOnlyFolder) {
        Require(QFile::setPermissions(top.filePath("locked"), kReadOnly | kSearchable), folder);
    }
    if (fault.Hindrance == Obstacle::ReadOnlyFile) {
        const QString old = top.filePath("old.bmp");
        Require(QFile::setPermissions(old, kReadOnly), old);
    }
}

// Runs whatever the obstacle was, and ignores the result, since a destructor must not throw as
// Require does.
ArrangedFault::~ArrangedFault() {
    QFile::setPermissions(QDir(folder_).filePath("locked"), kWritable | kSearchable);
}

void ArrangedFault::Lift() {
    const QDir top(folder_);
    switch (fault_.Hindrance) {
        case Obstacle::MissingFolder:
            Require(top.mkdir("missing"), folder_);
            // The new folder goes to the same owner as the rest, so that a save made as that user
            // can write into it.
            Own(top.filePath("missing"), owner_);
            break;
        case Obstacle::ReadOnlyFolder:
            Require(QFile::setPermissions(top.filePath("locked"), kWritable | kSearchable), folder_);
            break;
        case Obstacle::ReadOnlyFile:
            Require(QFile::setPermissions(top.filePath("old.bmp"), kWritable), folder_);
            break;
        case Obstacle::FileSizeLimit:
            break;
    }
}

QString ArrangedFault::Message() const {
    // For a folder /t and the target "locked/new.bmp", "%1" becomes "/t/locked"; a reason without
    // "%1" stays as it is.
    const QString reason = QString(fault_.Reason).replace("%1", QFileInfo(target_).absolutePath());
    return "cannot write \"" + target_ + "\": " + reason;
}

}  // namespace orvandel
