#include "platform/picture_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace orvandel {

namespace {

// The messages of a refused or failed write, in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

[[noreturn]] void Fail(const QString& path, const QString& reason) { throw CannotWrite(path, reason); }

const char* FormatName(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp:
            return "BMP";
        case PictureFormat::Png:
            return "PNG";
        case PictureFormat::Svg:
            break;
    }
    throw std::invalid_argument("SVG is not a pixel format");
}

// Replacing a device, a pipe or a socket with a regular file would destroy
// it, and a picture is whole or absent only as a regular file, so anything
// else is refused. A symbolic link is followed to what it names.
void RefuseSpecialFile(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(QFile::encodeName(path).toStdString(), error).type();
    switch (type) {
        case fs::file_type::character:
        case fs::file_type::block:
            Fail(path, Texts::tr("it is a device, not a regular file"));
        case fs::file_type::fifo:
            Fail(path, Texts::tr("it is a named pipe, not a regular file"));
        case fs::file_type::socket:
            Fail(path, Texts::tr("it is a socket, not a regular file"));
        default:
            return;
    }
}

// The file a chain of symbolic links ends at, which is what gets replaced.
QFileInfo FinalTarget(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth) target.setFile(target.symLinkTarget());
    return target;
}

// Asks with the thread's effective identity, as creating a file there would.
bool FolderWritable(const QString& folder) {
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Why the file beside the target could not be created, when the folder
// explains it: replacing a file whole needs a new one beside it.
QString OpenFailure(const QString& path, const QSaveFile& file) {
    const QFileInfo target = FinalTarget(path);
    const QString folder = target.absolutePath();
    if (FolderWritable(folder)) return file.errorString();
    return target.exists()
               ? Texts::tr("the folder \"%1\" is not writable, so the file cannot be replaced safely").arg(folder)
               : Texts::tr("the folder \"%1\" is not writable").arg(folder);
}

}  // namespace

PictureFileError CannotWrite(const QString& path, const QString& reason) {
    return PictureFileError(Texts::tr("cannot write \"%1\": %2").arg(path, reason).toStdString());
}

std::optional<PictureFormat> FormatOfFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "bmp") return PictureFormat::Bmp;
    if (suffix == "png") return PictureFormat::Png;
    if (suffix == "svg") return PictureFormat::Svg;
    return std::nullopt;
}

void WritePictureFile(const QImage& image, const QString& path, PictureFormat format) {
    const char* formatName = FormatName(format);
    CheckPictureTarget(path);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, formatName);
    if (!writer.write(image)) Fail(path, writer.errorString());
    WriteWholeFile(encoded, path);
}

void CheckPictureTarget(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir()) Fail(path, Texts::tr("it is a folder"));
    RefuseSpecialFile(path);
    if (!target.absoluteDir().exists()) Fail(path, Texts::tr("no such folder"));
    // Renaming over a file needs only the folder's permission, so a file the
    // user marked read-only is refused here rather than silently replaced.
    // Root may write anything, so for root the permission bits decide; they
    // exclude WriteUser, which asks the system and so is always set for root.
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || !(target.permissions() & kAnyWrite))) {
        Fail(path, Texts::tr("the file is read-only"));
    }
}

void WriteWholeFile(QByteArrayView bytes, const QString& path) {
    CheckPictureTarget(path);
    // QSaveFile writes beside the target and renames over it on commit; its
    // destructor removes the temporary file whenever commit is not reached.
    // The system reports no reason for a short write, only for the next one,
    // so the rest is written until the file gives a reason or takes it all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, OpenFailure(path, file));
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0) Fail(path, file.errorString());
        written += more;
    }
    if (!file.commit()) Fail(path, file.errorString());
}

}  // namespace orvandel
