// The window program's application object.
#pragma once

#include <QApplication>

#include "app/translations.h"

namespace orvandel {

// The application object, speaking the user's language where the program
// has it. An exception that leaves an event handler is shown in a message
// box; that handler is abandoned and the program goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Translations translations_;
};

}  // namespace orvandel
