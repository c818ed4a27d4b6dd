// The checks of the pictures after each command.
#include "command_checks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <sstream>

#include "image_file_reader.h"

namespace orvandel {
namespace {

// Compares the window's pictures pixel by pixel and words each mismatch as one finding. Compare
// gives an empty string when nothing differs, and Keep drops those, so an empty list means the
// check passed. Some differences are let through by a predicate, which mostly asks whether a pixel
// has one of these marker colours.
constexpr std::array<TColor, 8> kMarkerColours{0x808080, 0x0000FF, 0x00B000, 0xFF8000,
                                               0xFFFF00, 0x00C0FF, 0xFF00FF, 0x000000};

// Reads the row as 32-bit pixels, so the image must have such a format. The mask drops the top
// byte, and alpha never counts as a difference.
TColor PixelOf(const QImage& image, int x, int y) {
    return FromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) & 0xFFFFFFu;
}

bool Never(int, int, TColor) { return false; }

// Counts the pixels where two pictures of the same size differ and may not,
// and describes the first.
template <typename Allowed = decltype(&Never)>
std::string Compare(const char* what, const QImage& shown, const QImage& expected,
                    Allowed allowed = &Never) {
    // The loops follow the size of the expected picture, so the shown one must be at least as
    // large; the clipboard and file checks compare sizes beforehand.
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const TColor a = PixelOf(shown, x, y);
            const TColor b = PixelOf(expected, x, y);
            // The predicate receives the colour of the shown picture, not the expected one.
            if (a == b || allowed(x, y, a)) continue;
            if (count++ == 0) {
                first << " (first at " << x << ", " << y << ": " << std::hex << a << " for " << b
                      << std::dec << ")";
            }
        }
    }
    if (count == 0) return {};
    std::ostringstream line;
    line << what << ": " << count << " pixels differ" << first.str();
    return line.str();
}

// Gives the decoded file the 32-bit format PixelOf needs.
QImage ToImage(const DecodedImage& decoded) {
    QImage image(decoded.Width, decoded.Height, QImage::Format_RGB32);
    for (int y = 0; y < decoded.Height; ++y) {
        for (int x = 0; x < decoded.Width; ++x) image.setPixel(x, y, ToQRgb(decoded.Pixel(x, y)));
    }
    return image;
}

void Keep(std::vector<std::string>& findings, std::string finding) {
    if (!finding.empty()) findings.push_back(std::move(finding));
}

bool IsMarkerColour(TColor colour) {
    return std::find(kMarkerColours.begin(), kMarkerColours.end(), colour) != kMarkerColours.end();
}

}  // namespace

std::vector<std::string> CheckRepaintedPictures(TForm1& form) {
    const PictureSet& pictures = form.State().Pictures;
    const QImage& area = form.PaintBox1->Surface().Image();
    const QImage& screen = pictures.ScreenPicture.Image();
    const QImage& base = pictures.BasePicture.Image();
    std::vector<std::string> findings;
    // A rubber band drawn with a wider pen leaves that width on ScreenPicture's
    // canvas; the markers' outlines then reach past the 5 x 5 boxes that alone
    // go to the drawing area, which there still shows the figure or an earlier dot.
    const bool wideMarkers = pictures.ScreenPicture.Canvas().Pen.Width > 1;
    Keep(findings,
         Compare("drawing area vs ScreenPicture", area, screen, [&](int x, int y, TColor shown) {
             // All of it must hold: a wide pen, a marker colour on ScreenPicture, and on the area
             // either a marker colour or the figure's own pixel. Any other stray pixel remains a
             // finding.
             return wideMarkers && (IsMarkerColour(shown) || shown == PixelOf(base, x, y)) &&
                    IsMarkerColour(PixelOf(screen, x, y));
         }));
    // With the box checked a marker-coloured pixel passes wherever it lies, as positions are not
    // checked; with it unchecked the pictures must be identical.
    if (form.CheckBox1->isChecked()) {
        Keep(findings, Compare("ScreenPicture vs BasePicture outside the markers", screen, base,
                               [](int, int, TColor shown) { return IsMarkerColour(shown); }));
    } else {
        Keep(findings, Compare("ScreenPicture vs BasePicture without intersections", screen, base));
    }
    return findings;
}

std::vector<std::string> CheckClipboard(TForm1& form) {
    // The clipboard may deliver another pixel format, which PixelOf could not read.
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage& base = form.State().Pictures.BasePicture.Image();
    // An empty clipboard gives a null image of size 0 x 0, which ends here too.
    if (copied.size() != base.size())
        return {"the clipboard holds no picture of the drawing area's size"};
    std::vector<std::string> findings;
    Keep(findings, Compare("clipboard vs BasePicture", copied, base));
    return findings;
}

std::vector<std::string> CheckSavedFile(TForm1& form, const QString& path) {
    const auto decoded = ReadImageFile(path.toStdString());
    const QImage& base = form.State().Pictures.BasePicture.Image();
    // The test for a failed decode stands first, since the sizes exist only after a successful
    // one.
    if (!decoded || decoded->Width != base.width() || decoded->Height != base.height()) {
        return {"\"" + path.toStdString() + "\" holds no picture of the drawing area's size"};
    }
    std::vector<std::string> findings;
    Keep(findings, Compare("saved file vs BasePicture", ToImage(*decoded), base));
    return findings;
}

}  // namespace orvandel
