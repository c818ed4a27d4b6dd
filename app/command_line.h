// What the window program's command line asks for, read before there is a
// display.
#pragma once

#include <QString>
#include <QStringList>

namespace orvandel {

// What the window program's command line asks for. Text is the help or the
// version for Print, the one-line reason for Refuse.
struct CommandLineRequest {
    enum class Action { OpenWindow, Print, Refuse };
    Action Do = Action::OpenWindow;
    QString Text;
};

// Reads the command line, program name first, without an application object
// and so without a display. Qt's own options (-platform, -style and the
// like) are accepted and left for the application object to act on.
CommandLineRequest ReadCommandLine(const QStringList& arguments);

}  // namespace orvandel
