// The program's icon, drawn from its shapes at any size.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace orvandel {

// Orvandel's icon: a regular hexagon with all its diagonals on a dark
// rounded square, the points where diagonals cross marked with dots, the
// centre, where three meet, in red. The SVG and every bitmap are drawn from
// the same shapes, so the sizes agree.

// The icon as an SVG document of 256 x 256 units.
QString ApplicationIconSvg();

// The icon as a transparent bitmap of pixels x pixels, antialiased.
QImage DrawApplicationIcon(int pixels);

// The icon the desktop theme has under the application id, and the drawn
// icon where no theme has it (a program run from its build folder).
QIcon ApplicationIcon();

}  // namespace orvandel
