// The window's scales, places and texts that fit their controls.
#include "platform/widgets/presentation.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "platform/widgets/label.h"

namespace orvandel {
namespace {

int Scaled(int design, double scale) { return static_cast<int>(std::lround(design * scale)); }

// Where a check box's text ends, beside its box, which keeps its size at
// every scale.
int TextEnd(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const int textLeft = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box).left();
    return textLeft + box.fontMetrics().horizontalAdvance(box.text());
}

// A button's text keeps this many design pixels clear of its frame on
// either side, so that a long text does not touch it.
constexpr int kButtonTextMargin = 3;

// Whether a button's text fits inside its frame, with the margin on either
// side, at the size it is shown at.
bool TextFits(const QPushButton& button, QSize size, int margin) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return button.fontMetrics().horizontalAdvance(button.text()) + 2 * margin <= contents.width();
}

// Takes a pixel off the control's font at a time until its text fits.
void ShrinkUntilFits(QWidget& control, const std::function<bool()>& fits) {
    QFont font = control.font();
    while (!fits() && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
        control.setFont(font);
    }
}

}  // namespace

double FittingScale(QSize designClient, const QMargins& frame, const QRect& available) {
    const double width = available.width() - frame.left() - frame.right();
    const double height = available.height() - frame.top() - frame.bottom();
    const double scale = std::min({1.0, width / designClient.width(), height / designClient.height()});
    return std::max(scale, kSmallestPresentationScale);
}

// Sharpness is worth some of the window's size, not half of it: a 4K screen
// at 200 % that misses the design size by a few rows keeps its near-full
// scale rather than dropping to 0.5.
constexpr double kSmallestSharpShare = 2.0 / 3;

double SharpScale(double fitting, qreal devicePixelRatio) {
    if (fitting >= 1.0) return fitting;
    const double whole = std::floor(fitting * devicePixelRatio);
    const double sharp = whole / devicePixelRatio;
    const bool worthIt = sharp >= kSmallestPresentationScale && sharp >= kSmallestSharpShare * fitting;
    return whole >= 1 && worthIt ? sharp : fitting;
}

QPoint FramePlacement(QSize frame, const QRect& available) {
    const QPoint centred = available.center() - QPoint(frame.width() / 2, frame.height() / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

QPoint FrameKeptInside(const QRect& frame, const QRect& available) {
    const auto keep = [](int at, int length, int first, int room) {
        return std::max(first, std::min(at, first + room - length));
    };
    return {keep(frame.left(), frame.width(), available.left(), available.width()),
            keep(frame.top(), frame.height(), available.top(), available.height())};
}

QRect ScaledRect(const QRect& design, double scale) {
    if (scale == 1.0) return design;
    const int left = Scaled(design.left(), scale);
    const int top = Scaled(design.top(), scale);
    return QRect(left, top, Scaled(design.left() + design.width(), scale) - left,
                 Scaled(design.top() + design.height(), scale) - top);
}

WindowPresentation::WindowPresentation(QWidget& window)
    : window_(window), designSize_(window.size()) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls_.push_back(
            {child, child->geometry(), child->font(), child->minimumSize() == child->maximumSize()});
    }
    Apply(scale_);
}

QSize WindowPresentation::ShownSize() const {
    return ScaledRect(QRect(QPoint(0, 0), designSize_), scale_).size();
}

void WindowPresentation::Apply(double scale) {
    scale_ = scale;
    window_.setFixedSize(ShownSize());
    for (const Control& control : controls_) {
        QWidget* widget = control.Widget;
        if (widget == nullptr) continue;
        QFont font = control.Font;
        if (font.pixelSize() > 0) font.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
        widget->setFont(font);
        QRect shown = ScaledRect(control.Geometry, scale);
        // Nothing stands to the right of a text that may grow; the window's
        // edge bounds it.
        const int room = ShownSize().width() - shown.left();
        if (const auto* label = qobject_cast<TLabel*>(widget); label && label->AutoSize()) {
            ShrinkUntilFits(*widget, [&] { return label->sizeHint().width() <= room; });
            shown.setSize(label->sizeHint());
        } else if (const auto* box = qobject_cast<QCheckBox*>(widget)) {
            // Its box keeps its size at every scale, so a long text, or any
            // text at the smallest scales, may need a smaller font to end
            // inside the window.
            ShrinkUntilFits(*widget, [&] { return TextEnd(*box) <= room; });
            shown.setWidth(std::clamp(widget->sizeHint().width(), shown.width(), std::max(room, shown.width())));
        } else if (const auto* button = qobject_cast<QPushButton*>(widget)) {
            const int margin = std::max(1, Scaled(kButtonTextMargin, scale));
            ShrinkUntilFits(*widget, [&] { return TextFits(*button, shown.size(), margin); });
        }
        if (control.FixedSize) widget->setFixedSize(shown.size());
        widget->setGeometry(shown);
    }
}

}  // namespace orvandel
