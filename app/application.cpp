#include "app/application.h"

#include <exception>

#include <QMessageBox>

namespace orvandel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), "Orvandel", QString::fromStdString(error.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), "Orvandel", "An unexpected error occurred.");
    }
    return true;
}

}  // namespace orvandel
