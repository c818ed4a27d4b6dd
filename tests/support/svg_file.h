// SVG files read independently of the writer: their elements, and their
// pixels as another renderer draws them.
#pragma once

#include <map>

#include <QString>
#include <QXmlStreamAttributes>

namespace orvandel {

// The elements of an SVG file by name, and its root's attributes, as Qt's
// XML reader parses them; a file that is no well-formed XML fails the test.
struct SvgContents {
    std::map<QString, int> Elements;
    QXmlStreamAttributes Root;
    QString Namespace;
};

SvgContents ReadSvg(const QString& path);

// Draws the SVG file into a PNG file with rsvg-convert at the size the SVG
// asks for; the result is what rsvg-convert said when it failed, else empty.
QString DrawSvgWithRsvg(const QString& svgPath, const QString& pngPath);

}  // namespace orvandel
