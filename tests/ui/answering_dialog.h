// A save dialog that answers as the test says, in place of Qt's.
#pragma once

#include <memory>
#include <utility>

#include <QString>

#include "window_fixture.h"

namespace orvandel {

// Answers the save dialog as a user would: with a name, or by cancelling,
// and with "as shown" checked or not.
class AnsweringDialog : public TSaveDialog {
public:
    explicit AnsweringDialog(QString answer, bool asShown = false) : answer_(std::move(answer)), asShown_(asShown) {}
    bool Execute(QWidget*) override {
        ++asked;
        if (answer_.isEmpty()) return false;
        FileName = answer_;
        AsShown = asShown_;
        return true;
    }
    int asked = 0;

private:
    QString answer_;
    bool asShown_;
};

inline AnsweringDialog& Answer(WindowFixture& f, const QString& answer, bool asShown = false) {
    auto dialog = std::make_unique<AnsweringDialog>(answer, asShown);
    AnsweringDialog& ref = *dialog;
    f.form->SaveDialog1 = std::move(dialog);
    return ref;
}

}  // namespace orvandel
