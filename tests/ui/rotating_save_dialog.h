// A save dialog for random runs that answers each save in turn.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/widgets/save_dialog.h"

namespace orvandel {

// Answers the save dialog in turn: cancel, a new file in the folder,
// cancel, a new file, ... where every fourth name lies in a folder that does
// not exist, which the window must report as exactly one error.
class RotatingSaveDialog : public TSaveDialog {
public:
    explicit RotatingSaveDialog(QString folder) : folder_(std::move(folder)) {}

    bool Execute(QWidget* parent) override;

    // The names given since the last call, writable and not.
    struct Answers {
        QStringList Writable;
        QStringList Unwritable;
    };
    Answers TakeAnswers();

private:
    QString folder_;
    int asked_ = 0;
    Answers answers_;
};

}  // namespace orvandel
