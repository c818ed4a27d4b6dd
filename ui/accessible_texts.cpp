// The window's names and descriptions for screen readers, apart from the
// window's making so that the texts stand together for translators.
#include <array>

#include <QtGlobal>

#include "ui/main_window.h"

namespace orvandel {
namespace {

// What a screen reader says for each pen colour, in palette order.
constexpr std::array<const char*, 12> kPaletteNames = {
    QT_TRANSLATE_NOOP("orvandel::TForm1", "black"),   QT_TRANSLATE_NOOP("orvandel::TForm1", "maroon"),
    QT_TRANSLATE_NOOP("orvandel::TForm1", "red"),     QT_TRANSLATE_NOOP("orvandel::TForm1", "lime green"),
    QT_TRANSLATE_NOOP("orvandel::TForm1", "orange"),  QT_TRANSLATE_NOOP("orvandel::TForm1", "yellow"),
    QT_TRANSLATE_NOOP("orvandel::TForm1", "blue"),    QT_TRANSLATE_NOOP("orvandel::TForm1", "violet"),
    QT_TRANSLATE_NOOP("orvandel::TForm1", "fuchsia"), QT_TRANSLATE_NOOP("orvandel::TForm1", "grey"),
    QT_TRANSLATE_NOOP("orvandel::TForm1", "silver"),  QT_TRANSLATE_NOOP("orvandel::TForm1", "white"),
};

constexpr std::array<const char*, 3> kWidthNames = {
    QT_TRANSLATE_NOOP("orvandel::TForm1", "thin"),
    QT_TRANSLATE_NOOP("orvandel::TForm1", "medium"),
    QT_TRANSLATE_NOOP("orvandel::TForm1", "thick"),
};

// A value outside the table is said as its number; describing must not fail.
template <std::size_t N>
QString NameAt(const std::array<const char*, N>& names, int index) {
    if (index < 0 || index >= int(N)) return QString::number(index);
    return TForm1::tr(names[std::size_t(index)]);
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
    QString area = tr("a regular polygon with %1 edges and all its diagonals").arg(scene.Model.EdgeCount);
    if (!scene.Base.Lines.empty()) area += tr(", lines of your own: %1").arg(scene.Base.Lines.size());
    if (scene.CrossingsShown) area += tr(", crossing points marked");
    if (lens_.MagnifierOn) area += tr(", magnifier lens at %1, %2").arg(lens_.LensX).arg(lens_.LensY);
    //: What the pointer rests on in the drawing area: a crossing point or a region, as its tooltip says.
    if (!pointHover_.Text().isEmpty()) area += tr("; under the pointer: %1").arg(QString(pointHover_.Text()).replace('\n', "; "));
    Describe(*PaintBox1, tr("drawing area"), area);
    //: The digits typed in for the number of edges, before Enter.
    const QString typing = tr("typing %1: Enter goes there, Escape cancels");
    Describe(*Label1, tr("edges"), typed_->Active() ? typing.arg(typed_->Digits()) : Label1->text());
    Describe(*Label3, tr("angle"), tr("%1 degrees").arg(Label3->text()));
    Describe(*PaintBox2, tr("pen color"), NameAt(kPaletteNames, scene.Pen.PenColorIndex));
    Describe(*PaintBox3, tr("pen width"), NameAt(kWidthNames, scene.Pen.PenWidthChoice - 1));
    Describe(*EnlBox, tr("magnifier zoom"), QString("x%1").arg(ZoomFactor(lens_)));
    //: The magnifier is on (and the next text, off).
    const QString magnifierState = lens_.MagnifierOn ? tr("on") : tr("off");
    Describe(*magnBox, tr("magnifier"), magnifierState);
}

}  // namespace orvandel
