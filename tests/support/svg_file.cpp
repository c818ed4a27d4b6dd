// Parsing an SVG file and drawing it with rsvg-convert.
#include "svg_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>

namespace orvandel {

// Reads an SVG file back for tests and rasterises it with an outside program. The reader runs to
// the end or to the first XML error, since either stops the loop, and only then is the error
// tested.
SvgContents ReadSvg(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    SvgContents contents;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"svg") {
            contents.Root = xml.attributes();
            contents.Namespace = xml.namespaceUri().toString();
        }
        ++contents.Elements[xml.name().toString()];
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return contents;
}

QString DrawSvgWithRsvg(const QString& svgPath, const QString& pngPath) {
    QProcess process;
    // The arguments go as a list without a shell, so paths with spaces need no quoting.
    process.start("rsvg-convert", {"--format", "png", "-o", pngPath, svgPath});
    process.waitForFinished(120000);
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return {};
    // The renderer's own message is preferred; Qt's description of the process error fills in when
    // it printed nothing.
    const QString said = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return said.isEmpty() ? "rsvg-convert did not finish: " + process.errorString() : said;
}

}  // namespace orvandel
