// TLabel, a coloured label with mouse events.
#pragma once

#include <functional>

#include <QLabel>

#include "base/color.h"
#include "platform/widgets/held_press.h"
#include "platform/widgets/mouse_button.h"

namespace orvandel {

// A label with a background colour and mouse down, up, enter and leave
// events. Qt holds the mouse for the label from a press to the last release,
// so the release arrives even when the pointer has left the label. When the
// window loses the mouse first, OnPressLost comes instead of the release.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption);

    void SetColor(TColor color);
    TColor Color() const { return color_; }

    // A caption that sizes itself to its text: now, and whenever its font
    // changes.
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }
    // A caption's size holds the ink of its text, where a last letter may
    // reach a pixel past its advance.
    QSize sizeHint() const override;

    std::function<void(TMouseButton)> OnMouseDown;
    std::function<void(TMouseButton)> OnMouseUp;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    std::function<void()> OnPressLost;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    HeldPress press_;
    TColor color_ = 0;
    bool autoSize_ = false;
};

}  // namespace orvandel
