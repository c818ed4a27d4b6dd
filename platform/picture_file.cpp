#include "platform/picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace orvandel {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw PictureFileError("cannot write \"" + path.toStdString() + "\": " + reason.toStdString());
}

const char* FormatName(PictureFormat format) {
    return format == PictureFormat::Png ? "PNG" : "BMP";
}

}  // namespace

void WritePictureFile(const QImage& image, const QString& path, PictureFormat format) {
    const QFileInfo target(path);
    if (target.isDir()) Fail(path, "it is a folder");
    if (!target.absoluteDir().exists()) Fail(path, "no such folder");
    // Renaming over a file needs only the folder's permission, so a file the
    // user marked read-only is refused here rather than silently replaced.
    // Root may write anything, so for root the permission bits decide.
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                               QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || !(target.permissions() & kAnyWrite))) {
        Fail(path, "the file is read-only");
    }

    // QSaveFile writes beside the target and renames over it on commit; its
    // destructor removes the temporary file whenever commit is not reached.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
    QImageWriter writer(&file, FormatName(format));
    if (!writer.write(image)) {
        file.cancelWriting();
        Fail(path, writer.errorString());
    }
    if (!file.commit()) Fail(path, file.errorString());
}

}  // namespace orvandel
