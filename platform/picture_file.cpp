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
