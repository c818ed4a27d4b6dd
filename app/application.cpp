// The application object's scales, names, translations and last-resort error
// message.
#include "app/application.h"

#include <exception>

#include <QLibraryInfo>
#include <QMessageBox>

#include "app/application_icon.h"
#include "orvandel/version.h"

namespace orvandel {

namespace {

// Qt passes fractional screen scales through by default, and a picture shown
// at 1.5 device pixels per pixel draws its one-pixel chords alternately one
// and two device pixels wide. Rounded to whole factors (1.25 to 1, 1.5 and
// 1.75 to 2), every picture pixel is a square of whole device pixels and
// text and controls are drawn at the device's own resolution. The policy
// counts only if set before the application object exists.
int& WithWholeScreenScales(int& argc) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(WithWholeScreenScales(argc), argv),
      translations_(UserLanguages(), ProgramTranslationsFolder(),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {
    // The class in the window's WM_CLASS is the application name: the
    // desktop entry's StartupWMClass matches it, whatever name started us.
    setApplicationName("orvandel");
    setApplicationVersion(kVersion);
    // Under Wayland this is the window's app id; desktops find the entry,
    // and with it the icon, under the same name.
    setDesktopFileName(kApplicationId);
    setWindowIcon(ApplicationIcon());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), "Orvandel", QString::fromStdString(error.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), "Orvandel",
                              QCoreApplication::translate("Application", "An unexpected error occurred."));
    }
    return true;
}

}  // namespace orvandel
