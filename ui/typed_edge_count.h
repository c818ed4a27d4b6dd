// n typed on the keyboard into the edge-count label.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "platform/widgets/label.h"
#include "render/scene.h"
#include "ui/edge_count_stepper.h"

namespace orvandel {

// n typed in: digits typed on the window show in the edge-count label, on
// white to mark it as being edited; Enter goes to that n as the stepper
// would, Escape cancels. A number outside 3..60 is refused: the label
// flashes red with it and then shows n again, which stays as it was.
class TypedEdgeCount : public QObject {
    Q_OBJECT
public:
    TypedEdgeCount(TLabel& label, EdgeCountStepper& stepper, const Scene& scene);

    // Digits are being typed, or a refused number flashes.
    bool Active() const { return !digits_.isEmpty(); }
    bool Editing() const { return Active() && !flash_.isActive(); }
    const QString& Digits() const { return digits_; }

    void Digit(int digit);
    void Backspace();
    void Enter();
    // The typing ends and the label shows n again; nothing else changes.
    void Cancel();
    // The label's colour was set by another: typing keeps its own.
    void KeepLook();

private:
    void Refuse();
    void FlashStep();
    void Show();

    TLabel& label_;
    EdgeCountStepper& stepper_;
    const Scene& scene_;
    QString digits_;
    QTimer flash_;
    int flashesLeft_ = 0;
};

}  // namespace orvandel
