// TPaintBox, the custom-painted control that the drawing area, the pickers
// and the switches are made of.
#pragma once

#include <functional>

#include <QWidget>

#include "base/rect.h"
#include "platform/canvas/bitmap.h"
#include "platform/widgets/held_press.h"
#include "platform/widgets/mouse_button.h"
#include "platform/widgets/pending_bands.h"
#include "platform/widgets/surface_view.h"

namespace orvandel {

// A custom-painted control: a widget with its own surface bitmap of the
// widget's size. Drawing on Canvas() changes the surface and grows the
// pending damage, one box per band of rows; once the running handler
// returns, the widget asks Qt for one repaint of it. The widget may be shown
// smaller than the surface; the mouse events still give surface pixels.
// OnPaint runs when the control is first shown, when Qt repaints it for its
// own reasons, and after Invalidate. When the window loses the mouse during
// a press, OnPressLost comes instead of the release. OnMouseLeave comes when
// the pointer leaves the control.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    TPaintBox(QWidget* parent, int left, int top, int width, int height);

    TCanvas& Canvas() { return surface_.Canvas(); }
    const TBitmap& Surface() const { return surface_; }
    void Invalidate();

    std::function<void()> OnPaint;
    std::function<void(TMouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(TMouseButton, int x, int y)> OnMouseUp;
    std::function<void()> OnPressLost;
    std::function<void()> OnMouseLeave;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void NoteDamage(const TRect& r);
    void RequestRepaintOfDamage();
    QRegion ShownDamage() const;
    QPoint PixelAt(const QMouseEvent* event) const;

    TBitmap surface_;
    HeldPress press_;
    PendingBands damage_;
    bool repaintRequested_ = false;
    // What was handed to update() and not yet painted.
    QRect requested_;
    bool paintHandlerDue_ = true;
    SurfaceView view_;
};

}  // namespace orvandel
