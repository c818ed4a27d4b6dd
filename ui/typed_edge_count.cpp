// The typed digits, their Enter and Escape, and the refusal's flashes.
#include "ui/typed_edge_count.h"

#include "geometry/polygon_model.h"
#include "render/captions.h"

namespace orvandel {
namespace {

constexpr TColor kEditingColour = clWhite;
constexpr TColor kRefusedColour = 0x6060FF;  // light red
// No n has more digits.
constexpr int kMostDigits = 2;
// Three red flashes, each 150 ms, with as long between them.
constexpr int kFlashMilliseconds = 150;
constexpr int kFlashSteps = 6;

}  // namespace

TypedEdgeCount::TypedEdgeCount(TLabel& label, EdgeCountStepper& stepper, const Scene& scene)
    : label_(label), stepper_(stepper), scene_(scene) {
    flash_.setInterval(kFlashMilliseconds);
    connect(&flash_, &QTimer::timeout, this, &TypedEdgeCount::FlashStep);
}

// A digit typed while a refused number flashes starts a number afresh.
void TypedEdgeCount::Digit(int digit) {
    if (flash_.isActive()) {
        flash_.stop();
        digits_.clear();
    }
    digits_ += QString::number(digit);
    if (digits_.size() > kMostDigits) {
        Refuse();
        return;
    }
    Show();
}

void TypedEdgeCount::Backspace() {
    if (!Editing()) return;
    if (digits_.size() == 1) {
        Cancel();
        return;
    }
    digits_.chop(1);
    Show();
}

void TypedEdgeCount::Enter() {
    if (!Editing()) return;
    const int n = digits_.toInt();
    if (n < kMinEdgeCount || n > kMaxEdgeCount) {
        Refuse();
        return;
    }
    digits_.clear();
    stepper_.GoTo(static_cast<std::uint8_t>(n));
    label_.setText(QString::fromStdString(EdgeCountCaption(scene_.Model)));
    stepper_.ShowLabelColour();
}

void TypedEdgeCount::Cancel() {
    if (!Active()) return;
    flash_.stop();
    digits_.clear();
    label_.setText(QString::fromStdString(EdgeCountCaption(scene_.Model)));
    stepper_.ShowLabelColour();
}

void TypedEdgeCount::KeepLook() {
    if (Active()) Show();
}

void TypedEdgeCount::Refuse() {
    flashesLeft_ = kFlashSteps;
    flash_.start();
    Show();
}

void TypedEdgeCount::FlashStep() {
    if (--flashesLeft_ <= 0) {
        Cancel();
        return;
    }
    Show();
}

void TypedEdgeCount::Show() {
    label_.setText(digits_);
    label_.SetColor(flash_.isActive() && flashesLeft_ % 2 == 0 ? kRefusedColour : kEditingColour);
}

}  // namespace orvandel
