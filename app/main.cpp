// The window program's start: its command line, the window system, the
// window.
#include <csignal>
#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "app/termination_signal.h"
#include "app/window_system_start.h"
#include "ui/main_window.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit the system sends SIGXFSZ, which would end the
    // program and lose the picture on screen; ignored, the save fails with
    // EFBIG and says so.
    std::signal(SIGXFSZ, SIG_IGN);
    // Help, the version and a refused command line need no display, so they
    // are answered before the application object connects to one.
    const orvandel::CommandLineRequest request = orvandel::ReadCommandLine(ArgumentsOf(argc, argv));
    switch (request.Do) {
        case orvandel::CommandLineRequest::Action::Print:
            std::fputs(request.Text.toLocal8Bit().constData(), stdout);
            return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
        case orvandel::CommandLineRequest::Action::Refuse:
            std::fprintf(stderr, "orvandel: %s\n", request.Text.toLocal8Bit().constData());
            return 2;
        case orvandel::CommandLineRequest::Action::OpenWindow:
            break;
    }
    orvandel::WindowSystemStart connecting;
    orvandel::Application application(argc, argv);
    connecting.Connected();
    const orvandel::TerminationSignal termination;
    orvandel::TForm1 form;
    form.show();
    return application.exec();
}
