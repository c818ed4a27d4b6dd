// The rotating answers of the save dialog.
#include "rotating_save_dialog.h"

#include <utility>

namespace orvandel {

// Answers by a running count of requests and keeps each name it gives out until TakeAnswers hands
// both lists over and leaves them empty.
bool RotatingSaveDialog::Execute(QWidget*) {
    const int turn = asked_++;
    if (turn % 2 == 0) return false;
    const QString number = QString::number(turn);
    // Names fall on odd turns, so turns 7, 15 and 23 are every fourth name.
    if (turn % 8 == 7) {
        FileName = folder_ + "/missing-" + number + "/picture.bmp";
        answers_.Unwritable << FileName;
    } else {
        FileName = folder_ + "/picture-" + number + ".bmp";
        answers_.Writable << FileName;
    }
    return true;
}

RotatingSaveDialog::Answers RotatingSaveDialog::TakeAnswers() {
    return std::exchange(answers_, {});
}

}  // namespace orvandel
