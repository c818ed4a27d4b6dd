#pragma once

#include <memory>
#include <utility>

#include <QString>

#include "window_fixture.h"

namespace orvandel {

// Answers the save dialog as a user would: with a name, or by cancelling.
class AnsweringDialog : public TSaveDialog {
public:
    explicit AnsweringDialog(QString answer) : answer_(std::move(answer)) {}
    bool Execute(QWidget*) override {
        ++asked;
        if (answer_.isEmpty()) return false;
        FileName = answer_;
        return true;
    }
    int asked = 0;

private:
    QString answer_;
};

inline AnsweringDialog& Answer(WindowFixture& f, const QString& answer) {
    auto dialog = std::make_unique<AnsweringDialog>(answer);
    AnsweringDialog& ref = *dialog;
    f.form->SaveDialog1 = std::move(dialog);
    return ref;
}

}  // namespace orvandel
