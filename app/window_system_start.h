// The start of the window system: a missing display is one line and exit
// status 1.
#pragma once

#include <QList>
#include <QString>
#include <QtMessageHandler>

namespace orvandel {

// Qt ends the program with abort() when the application object finds no
// display to connect to, after messages meant for developers. From this
// object's making until Connected(), Qt's messages are held back and that
// abort becomes one line of the program's own and exit status 1; once
// connected, the messages held back are passed on as Qt would have shown
// them.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;

    void Connected();

private:
    struct HeldMessage {
        QtMsgType Type;
        QString Text;
    };
    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_;
    QList<HeldMessage> held_;
    bool connected_ = false;
};

}  // namespace orvandel
