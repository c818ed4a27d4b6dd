#pragma once

#include <QApplication>

namespace orvandel {

// The application object. An exception that leaves an event handler is
// shown in a message box; that handler is abandoned and the program goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace orvandel
