#include <iostream>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "platform/picture_file.h"

namespace {

constexpr int kFailure = 2;

// Qt's own diagnostics (such as a missing runtime folder of the offscreen
// platform) are not the user's business; the command speaks for itself.
void DropQtDiagnostics(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        const orvandel::Arguments arguments = orvandel::ParseArguments(words);
        // Text is drawn through Qt's font engine, which needs a GUI
        // application but no display: the offscreen platform serves. Qt gets
        // none of our arguments, so it neither acts on nor removes any.
        qInstallMessageHandler(DropQtDiagnostics);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QGuiApplication application(qtArgc, argv);
        orvandel::RunCommand(arguments, std::cout);
        // Output lost on a full disk must not pass for success.
        if (!std::cout.flush()) {
            std::cerr << "orvandel-cli: cannot write to standard output\n";
            return kFailure;
        }
    } catch (const orvandel::UsageError& error) {
        std::cerr << "orvandel-cli: " << error.what() << '\n';
        return kFailure;
    } catch (const orvandel::PictureFileError& error) {
        std::cerr << "orvandel-cli: " << error.what() << '\n';
        return kFailure;
    }
    return 0;
}
