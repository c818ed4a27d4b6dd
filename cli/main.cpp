// orvandel-cli's start: its words parsed, the command run, every problem one
// line and an exit status.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/arguments.h"
#include "cli/census_sweep.h"
#include "cli/commands.h"
#include "cli/interruption.h"
#include "cli/runtime_folder.h"
#include "geometry/census_error.h"
#include "platform/files/whole_file.h"
#include "platform/text/message_text.h"

namespace {

// The exit statuses, as the help and the manual give them.
constexpr int kFileFailure = 1;
constexpr int kUsageFailure = 2;

// Qt's own diagnostics (such as a missing runtime folder of the offscreen
// platform) are not the user's business; the command speaks for itself.
void DropQtDiagnostics(QtMsgType, const QMessageLogContext&, const QString&) {}

// Every problem is one line, whatever the words it quotes hold.
int Fail(const std::string& problem, int status) {
    std::cerr << "orvandel-cli: " << orvandel::EscapedForMessage(problem) << '\n';
    return status;
}

// Text is drawn through Qt's font engine, which needs a GUI application but
// no display: the offscreen platform serves, with a runtime folder of the
// command's own that outlives it. Qt gets none of our arguments, so it
// neither acts on nor removes any.
struct OffscreenGui {
    // The application object takes the user's locale for every category;
    // the command's messages, the system's reasons among them, stay English,
    // as scripts read them.
    explicit OffscreenGui(char** argv) : Application(QtArgc(), argv) { std::setlocale(LC_MESSAGES, "C"); }

    static int& QtArgc() {
        static int argc = 1;  // Qt keeps a reference to it for the application's life
        return argc;
    }

    orvandel::PrivateRuntimeFolder RuntimeFolder;
    QGuiApplication Application;
};

// Only drawing needs the GUI; the commands that print numbers start none
// and load no fonts.
std::unique_ptr<OffscreenGui> StartGuiFor(const orvandel::Arguments& arguments, char** argv) {
    if (arguments.Command != orvandel::Subcommand::Render) return nullptr;
    qInstallMessageHandler(DropQtDiagnostics);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<OffscreenGui>(argv);
}

int Run(const orvandel::Arguments& arguments, char** argv) {
    try {
        const auto gui = StartGuiFor(arguments, argv);
        // The first write to standard output that fails leaves its reason.
        errno = 0;
        orvandel::RunCommand(arguments, std::cout);
        // Output lost on a full disk must not pass for success.
        if (!std::cout.flush()) {
            const std::string reason = errno != 0 ? std::string(": ") + std::strerror(errno) : "";
            return Fail("cannot write to standard output" + reason, kFileFailure);
        }
    } catch (const orvandel::UsageError& error) {
        return Fail(error.what(), kUsageFailure);
    } catch (const orvandel::PictureFileError& error) {
        return Fail(error.what(), kFileFailure);
    } catch (const orvandel::CensusError& error) {
        return Fail(error.what(), kFileFailure);
    } catch (const orvandel::SweepOutputError& error) {
        return Fail(error.what(), kFileFailure);
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory to " + orvandel::WorkOf(arguments), kFileFailure);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit the system sends SIGXFSZ, which ends the
    // program without a word; ignored, the write fails with EFBIG and the
    // command says so, leaving the old file as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    orvandel::LeaveNothingBehindOnInterrupt();
    // The words as the bytes they are: a file name need not be UTF-8.
    const std::vector<std::string> words(argv + 1, argv + argc);
    orvandel::Arguments arguments;
    try {
        arguments = orvandel::ParseArguments(words);
    } catch (const orvandel::UsageError& error) {
        return Fail(error.what(), kUsageFailure);
    }
    return Run(arguments, argv);
}
