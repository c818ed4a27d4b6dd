#include <array>

#include "ui/main_window.h"

namespace orvandel {
namespace {

// What a screen reader says for each pen colour, in palette order.
constexpr std::array<const char*, 12> kPaletteNames = {
    "black", "maroon", "red", "lime green", "orange", "yellow",
    "blue",  "violet", "fuchsia", "grey", "silver", "white",
};

constexpr std::array<const char*, 3> kWidthNames = {"thin", "medium", "thick"};

// A value outside the table is said as its number; describing must not fail.
template <std::size_t N>
QString NameAt(const std::array<const char*, N>& names, int index) {
    if (index < 0 || index >= int(N)) return QString::number(index);
    return names[std::size_t(index)];
}

void Describe(QWidget& control, const QString& name, const QString& description) {
    if (control.accessibleName() != name) control.setAccessibleName(name);
    if (control.accessibleDescription() != description) control.setAccessibleDescription(description);
}

}  // namespace

// The painted controls have no text a screen reader could find, and the two
// value labels show a bare number; each gets a name saying what it is and a
// description saying what it holds now. Handlers change that state, so the
// descriptions are renewed after each.
void TForm1::DescribeControls() {
    const Scene& scene = *scene_;
    QString area = QString("a regular polygon with %1 edges and all its diagonals")
                       .arg(scene.Model.EdgeCount);
    if (!scene.Base.Lines.empty()) area += QString(", lines of your own: %1").arg(scene.Base.Lines.size());
    if (scene.CrossingsShown) area += ", crossing points marked";
    if (lens_.MagnifierOn) area += QString(", magnifier lens at %1, %2").arg(lens_.LensX).arg(lens_.LensY);
    Describe(*PaintBox1, "drawing area", area);
    Describe(*Label1, "edges", Label1->text());
    Describe(*Label3, "angle", Label3->text() + " degrees");
    Describe(*PaintBox2, "pen color", NameAt(kPaletteNames, scene.Pen.PenColorIndex));
    Describe(*PaintBox3, "pen width", NameAt(kWidthNames, scene.Pen.PenWidthChoice - 1));
    Describe(*EnlBox, "magnifier zoom", QString("x%1").arg(ZoomFactor(lens_)));
    Describe(*magnBox, "magnifier", lens_.MagnifierOn ? "on" : "off");
}

}  // namespace orvandel
