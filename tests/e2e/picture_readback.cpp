// Saving through the program's dialog with real keys and reading the file
// back.
#include "picture_readback.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "picture_differences.h"

namespace orvandel {

// Each step runs only if the one before it succeeded, so no name is typed into some other window
// when the dialog never came. path must name no existing file, which would pass for the new one.
std::optional<DecodedImage> SaveThroughTheDialog(ProgramUnderX& program, const QString& path,
                                                 const QStringList& keys) {
    if (!program.Key("ctrl+s")) return std::nullopt;
    if (!program.Xdotool({"search", "--sync", "--onlyvisible", "--name", "Save", "windowfocus", "--sync", "%1"})) {
        return std::nullopt;
    }
    if (!program.Xdotool({"type", "--delay", "20", path})) return std::nullopt;
    for (const QString& key : keys) {
        // The sleep is part of the same xdotool run, so the button's delayed click is over before
        // the next key or Return.
        if (!program.Xdotool({"key", key, "sleep", "0.3"})) return std::nullopt;
    }
    if (!program.Xdotool({"key", "Return"})) return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    std::optional<DecodedImage> saved;
    while (clock.elapsed() < 10000 && !(saved = ReadImageFile(path.toStdString()))) QThread::msleep(100);
    return saved;
}

std::optional<DecodedImage> ClipboardPicture(const ProgramUnderX& program, const QString& folder) {
    QProcess xclip;
    xclip.setProcessEnvironment(program.Environment());
    xclip.start("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
    if (!xclip.waitForFinished(10000) || xclip.exitCode() != 0) return std::nullopt;
    const QString path = folder + "/clipboard.png";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xclip.readAllStandardOutput()) < 0) return std::nullopt;
    // Closing flushes QFile's buffer, so that the reader finds the whole PNG on disk.
    file.close();
    return ReadImageFile(path.toStdString());
}

std::optional<DecodedImage> WaitForClipboardPicture(const ProgramUnderX& program, const QString& folder,
                                                    const QImage& expected) {
    std::optional<DecodedImage> copied;
    QElapsedTimer clock;
    clock.start();
    // copied is empty at first, so the first reading comes after a wait of 100 ms. An older
    // picture still on the clipboard differs from expected and only leads to another reading.
    while (clock.elapsed() < 10000 && (!copied || DifferingPixels(*copied, expected) != 0)) {
        QThread::msleep(100);
        copied = ClipboardPicture(program, folder);
    }
    return copied;
}

}  // namespace orvandel
