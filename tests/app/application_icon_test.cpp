// Tests of the icon: the same figure at every size, every chord and crossing
// in its SVG, and the drawn icon outside a theme.
#include <gtest/gtest.h>

#include <QColor>
#include <QXmlStreamReader>

#include "app/application_icon.h"

namespace orvandel {
namespace {

TEST(ApplicationIcon, IsTheSameFigureAtEverySize) {
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(pixels);
        const QImage icon = DrawApplicationIcon(pixels);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        // Rounded corners are clear (antialiasing leaves a trace at 16
        // pixels); the centre, where three diagonals cross, is red; the
        // background between the lines is opaque.
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 16);
        EXPECT_LT(qAlpha(icon.pixel(pixels - 1, pixels - 1)), 16);
        const QColor centre = icon.pixelColor(pixels / 2, pixels / 2);
        EXPECT_GT(centre.red(), 200);
        EXPECT_GT(centre.red() - centre.green(), 80);
        EXPECT_EQ(qAlpha(icon.pixel(pixels / 2, pixels / 16)), 255);
    }
}

TEST(ApplicationIcon, SvgHasEveryChordAndCrossingOfTheHexagon) {
    QXmlStreamReader svg(ApplicationIconSvg());
    int lines = 0, dots = 0, red = 0;
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QStringLiteral("svg"));
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        lines += svg.name() == QStringLiteral("line");
        if (svg.name() == QStringLiteral("circle")) {
            ++dots;
            red += svg.attributes().value("fill") == QStringLiteral("#f0463c");
        }
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(lines, 15);  // 6 edges and 9 diagonals
    // 12 points where two diagonals cross and the centre, where three do.
    EXPECT_EQ(dots, 13);
    EXPECT_EQ(red, 1);
}

TEST(ApplicationIcon, FallsBackToTheDrawnIconOutsideAnInstalledTheme) {
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_GE(icon.availableSizes().size(), 1);
    EXPECT_FALSE(icon.pixmap(48, 48).isNull());
}

}  // namespace
}  // namespace orvandel
