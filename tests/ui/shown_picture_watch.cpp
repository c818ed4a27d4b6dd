// The watch's comparison of the drawing area with ScreenPicture.
#include "shown_picture_watch.h"

#include <QMouseEvent>
#include <cstring>
#include <sstream>

namespace orvandel {

// Compares the drawing area with ScreenPicture after an event and describes the mismatch, if there
// is one. The event filter counts mouse presses on the magnifier switch between two checks, and
// Check joins that count with the magnifier state it kept from the last check to see whether the
// magnifier went off in between. Check must therefore run once per event, or the presses of
// several events add up.
ShownPictureWatch::ShownPictureWatch(TForm1& form) : form_(form) {
    form.magnBox->installEventFilter(this);
}

bool ShownPictureWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton) {
            ++switchPresses_;
        }
    }
    // False lets the press go on to the switch; the filter only counts it.
    return false;
}

// With the magnifier on before, one press is enough to turn it off; with it off, two are needed,
// on and off again. The key leaves the count at 0, so the change from on to off is tested as well.
std::vector<std::string> ShownPictureWatch::Check(const Event& event) {
    // Presses on the switch, or its key, which presses nothing.
    const bool switchedOff = switchPresses_ >= (magnifierWasOn_ ? 1 : 2) ||
                             (magnifierWasOn_ && !form_.Lens().MagnifierOn);
    switchPresses_ = 0;
    magnifierWasOn_ = form_.Lens().MagnifierOn;
    // Cleared before the new excuses are looked at, so an event that both refreshes the area and
    // opens an excuse ends excused.
    if (event.Refreshed) excused_ = false;
    const bool wideMarkers =
        form_.CheckBox1->isChecked() && form_.State().Pictures.ScreenPicture.Canvas().Pen.Width > 1;
    if (event.StatisticsClicked || switchedOff || wideMarkers) excused_ = true;
    if (excused_) return {};
    const std::string difference = CompareShownPicture(form_);
    if (difference.empty()) return {};
    return {difference};
}

std::string CompareShownPicture(TForm1& form) {
    const QImage& area = form.PaintBox1->Surface().Image();
    const QImage& screen = form.State().Pictures.ScreenPicture.Image();
    // Four bytes per pixel: both images must be 32-bit, and ScreenPicture at least as large as the
    // area, whose size bounds the loops.
    const auto rowBytes = static_cast<std::size_t>(area.width()) * 4;
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < area.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(area.constScanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        // Equal rows are passed over whole; only a row that differs is searched pixel by pixel.
        if (std::memcmp(a, s, rowBytes) == 0) continue;
        for (int x = 0; x < area.width(); ++x) {
            if (a[x] == s[x]) continue;
            if (count++ == 0) {
                first << " (first at " << x << ", " << y << ": " << std::hex
                      << FromQRgb(a[x] & 0xFFFFFFu) << " for " << FromQRgb(s[x] & 0xFFFFFFu)
                      << std::dec << ")";
            }
        }
    }
    if (count == 0) return {};
    std::ostringstream line;
    line << "the drawing area does not show ScreenPicture: " << count << " pixels differ"
         << first.str();
    return line.str();
}

}  // namespace orvandel
