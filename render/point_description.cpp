// The texts of a crossing point and of a region under the pointer.
#include "render/point_description.h"

#include <cmath>
#include <numbers>

#include <QCoreApplication>
#include <QStringList>

#include "platform/text/format.h"

namespace orvandel {
namespace {

QString Number(long double value) { return QString::fromStdString(FormatFloat("0.##", value)); }

}  // namespace

QString CrossingText(const CrossingPoint& point) {
    QStringList diagonals;
    for (const auto& [from, to] : point.Diagonals) diagonals << QString("%1–%2").arg(from).arg(to);
    const long double distance = std::hypot(point.Position.X, point.Position.Y);
    long double angle = std::atan2(point.Position.X, point.Position.Y) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    const int count = static_cast<int>(point.Diagonals.size());
    //: Tooltip over a crossing point: how many diagonals pass through it, then which, as pairs of vertex numbers.
    return QCoreApplication::translate("PointDescription", "%n diagonals cross here: %1", nullptr, count)
               .arg(diagonals.join(", ")) +
           "\n" +
           //: Where the crossing point lies: its distance from the centre, and its angle clockwise from the top.
           QCoreApplication::translate("PointDescription", "%1 pixels from the centre, at %2° from the top")
               .arg(Number(distance), Number(angle));
}

QString RegionText(int sides, std::int64_t alike) {
    const int count = static_cast<int>(alike);
    //: Tooltip over a region of the figure (a polygon the diagonals cut out): its number of sides.
    const QString region = QCoreApplication::translate("PointDescription", "a region of %n sides", nullptr, sides);
    //: How many regions of the figure have that many sides.
    const QString many = QCoreApplication::translate("PointDescription", "regions with as many sides: %n", nullptr, count);
    return region + "\n" + many;
}

}  // namespace orvandel
