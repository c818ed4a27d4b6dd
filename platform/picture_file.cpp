#include "platform/picture_file.h"

#include <QBuffer>
#include <QByteArray>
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
    // Root may write anything, so for root the permission bits decide; they
    // exclude WriteUser, which asks the system and so is always set for root.
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || !(target.permissions() & kAnyWrite))) {
        Fail(path, "the file is read-only");
    }

    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, FormatName(format));
    if (!writer.write(image)) Fail(path, writer.errorString());

    // QSaveFile writes beside the target and renames over it on commit; its
    // destructor removes the temporary file whenever commit is not reached.
    // The system reports no reason for a short write, only for the next one,
    // so the rest is written until the file gives a reason or takes it all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
    for (qint64 written = 0; written < encoded.size();) {
        const qint64 more = file.write(encoded.constData() + written, encoded.size() - written);
        if (more <= 0) Fail(path, file.errorString());
        written += more;
    }
    if (!file.commit()) Fail(path, file.errorString());
}

}  // namespace orvandel
