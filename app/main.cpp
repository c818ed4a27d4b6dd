#include <QScreen>

#include "app/application.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    orvandel::Application application(argc, argv);
    orvandel::TForm1 form;
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.center() - form.rect().center());
    form.show();
    return application.exec();
}
