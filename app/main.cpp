#include "app/application.h"
#include "app/termination_signal.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    orvandel::Application application(argc, argv);
    const orvandel::TerminationSignal termination;
    orvandel::TForm1 form;
    form.show();
    return application.exec();
}
