#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "geometry/census_error.h"
#include "platform/picture_file.h"

namespace {

// The exit statuses, as the help and the manual give them.
constexpr int kFileFailure = 1;
constexpr int kUsageFailure = 2;

// Qt's own diagnostics (such as a missing runtime folder of the offscreen
// platform) are not the user's business; the command speaks for itself.
void DropQtDiagnostics(QtMsgType, const QMessageLogContext&, const QString&) {}

int Fail(const char* problem, int status) {
    std::cerr << "orvandel-cli: " << problem << '\n';
    return status;
}

// Text is drawn through Qt's font engine, which needs a GUI application but
// no display: the offscreen platform serves. Only drawing needs it; the
// commands that print numbers start no GUI and load no fonts. Qt gets none
// of our arguments, so it neither acts on nor removes any.
std::unique_ptr<QGuiApplication> StartGuiFor(const orvandel::Arguments& arguments, char** argv) {
    if (arguments.Command != orvandel::Subcommand::Render) return nullptr;
    qInstallMessageHandler(DropQtDiagnostics);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;  // Qt keeps a reference to it for the application's life
    return std::make_unique<QGuiApplication>(qtArgc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        const orvandel::Arguments arguments = orvandel::ParseArguments(words);
        const auto application = StartGuiFor(arguments, argv);
        orvandel::RunCommand(arguments, std::cout);
        // Output lost on a full disk must not pass for success.
        if (!std::cout.flush()) return Fail("cannot write to standard output", kFileFailure);
    } catch (const orvandel::UsageError& error) {
        return Fail(error.what(), kUsageFailure);
    } catch (const orvandel::PictureFileError& error) {
        return Fail(error.what(), kFileFailure);
    } catch (const orvandel::CensusError& error) {
        return Fail(error.what(), kFileFailure);
    }
    return 0;
}
