// The SVG document's numbers, colours, groups and text, written the same in
// every locale.
#include "platform/files/svg_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>

#include "platform/files/progress_counter.h"

namespace orvandel {
namespace {

// Three decimals are a thousandth of a drawing-area pixel, below a
// sixteenth of a pixel at the largest size, and keep the file short.
// std::to_chars writes the same text in every locale.
void AppendNumber(std::string& out, double value) {
    std::array<char, 64> buffer{};
    // Rounding comes before the test for zero because a small negative value rounds to negative
    // zero, which would print with a minus sign: -0.0002 becomes -0.0, equals 0 and is written as
    // "0".
    const double rounded = std::round(value * 1000.0) / 1000.0;
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded == 0 ? 0.0 : rounded,
                      std::chars_format::fixed, 3);
    // The point that the three decimals bring stops the trimming, so zeros of the whole part stay:
    // 120 goes from "120.000" to "120." and then "120", and 2.5 ends as "2.5".
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    while (text.back() == '0') text.remove_suffix(1);
    if (text.back() == '.') text.remove_suffix(1);
    out += text;
}

// TColor keeps red in its lowest byte, while SVG wants red first, so the bytes are taken from the
// bottom up: 0x00FF80 is written as "#80FF00". The masks hold each part to two digits, so the text
// and its closing null fill the eight bytes exactly.
void AppendColour(std::string& out, TColor colour) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "#%02X%02X%02X", colour & 0xFFu, (colour >> 8) & 0xFFu,
                  (colour >> 16) & 0xFFu);
    out += buffer.data();
}

void AppendAttribute(std::string& out, const char* name, double value) {
    out += ' ';
    out += name;
    out += "=\"";
    AppendNumber(out, value);
    out += '"';
}

// An unset colour is spelled out as "none", since SVG fills a shape in black when no fill is
// given.
void AppendPaint(std::string& out, const char* name, const std::optional<TColor>& colour) {
    out += ' ';
    out += name;
    out += "=\"";
    if (colour) {
        AppendColour(out, *colour);
    } else {
        out += "none";
    }
    out += '"';
}

// Works byte by byte and still leaves UTF-8 whole, because the bytes of a multi-byte character are
// never equal to one of these ASCII signs.
void AppendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

// What a group of neighbouring shapes shares; shapes that are drawn alone
// (rectangles, texts) have none.
using GroupStyle = std::tuple<int, TColor, double, std::optional<TColor>, std::optional<TColor>>;

// The leading number keeps the kinds apart, so a line and a circle of one colour never compare
// equal. Whatever OpenGroup writes for a shape must also be in its tuple: a shape with an equal
// style goes under the first one's header, and a difference left out here would be lost.
std::optional<GroupStyle> GroupStyleOf(const VectorShape& shape) {
    if (const auto* line = std::get_if<VectorLine>(&shape)) {
        return GroupStyle{0, line->Color, line->Width, std::nullopt, std::nullopt};
    }
    if (const auto* circle = std::get_if<VectorCircle>(&shape)) {
        // Without a stroke the width counts as 0, so that circles differing only in an unused
        // width still share a group.
        return GroupStyle{1, 0, circle->Stroke ? circle->StrokeWidth : 0.0, circle->Fill, circle->Stroke};
    }
    if (const auto* polygon = std::get_if<VectorPolygon>(&shape)) {
        return GroupStyle{2, polygon->Fill, 0.0, std::nullopt, std::nullopt};
    }
    return std::nullopt;
}

void OpenGroup(std::string& out, const VectorShape& shape) {
    out += "<g";
    if (const auto* line = std::get_if<VectorLine>(&shape)) {
        out += " fill=\"none\"";
        AppendPaint(out, "stroke", line->Color);
        AppendAttribute(out, "stroke-width", line->Width);
        out += " stroke-linecap=\"round\"";
    } else if (const auto* circle = std::get_if<VectorCircle>(&shape)) {
        AppendPaint(out, "fill", circle->Fill);
        AppendPaint(out, "stroke", circle->Stroke);
        if (circle->Stroke) AppendAttribute(out, "stroke-width", circle->StrokeWidth);
    } else if (const auto* polygon = std::get_if<VectorPolygon>(&shape)) {
        AppendPaint(out, "fill", polygon->Fill);
        out += " stroke=\"none\"";
    }
    out += ">\n";
}

// Lines, circles and single polygons are written as bare geometry and take their paint from the
// group around them, so OpenGroup must have run first. Outside a group a line would have no stroke
// and not show.
struct ShapeWriter {
    std::string& out;
    ProgressCounter& counter;

    void operator()(const VectorLine& line) const {
        out += "<line";
        AppendAttribute(out, "x1", line.From.X);
        AppendAttribute(out, "y1", line.From.Y);
        AppendAttribute(out, "x2", line.To.X);
        AppendAttribute(out, "y2", line.To.Y);
        out += "/>\n";
    }
    void operator()(const VectorCircle& circle) const {
        out += "<circle";
        AppendAttribute(out, "cx", circle.Centre.X);
        AppendAttribute(out, "cy", circle.Centre.Y);
        AppendAttribute(out, "r", circle.Radius);
        out += "/>\n";
    }
    void operator()(const VectorPolygon& polygon) const { AppendPolygon(polygon, false); }
    // Polygons from a source come in no order of colour, so each names its own.
    void operator()(const VectorPolygonSource& source) const {
        // Each polygon is counted here as it comes, matching the source's Count in ShapeUnits; the
        // loop in SvgDocument therefore leaves sources out.
        source.ForEach([this](const VectorPolygon& polygon) {
            AppendPolygon(polygon, true);
            counter.Add();
        });
    }
    void AppendPolygon(const VectorPolygon& polygon, bool withFill) const {
        out += "<polygon";
        if (withFill) AppendPaint(out, "fill", polygon.Fill);
        out += " points=\"";
        bool first = true;
        for (const VectorPoint& corner : polygon.Corners) {
            if (!first) out += ' ';
            first = false;
            AppendNumber(out, corner.X);
            out += ',';
            AppendNumber(out, corner.Y);
        }
        out += "\"/>\n";
    }
    void operator()(const VectorRect& rect) const {
        out += "<rect";
        AppendAttribute(out, "x", rect.Left);
        AppendAttribute(out, "y", rect.Top);
        AppendAttribute(out, "width", rect.Right - rect.Left);
        AppendAttribute(out, "height", rect.Bottom - rect.Top);
        AppendPaint(out, "fill", rect.Fill);
        AppendPaint(out, "stroke", rect.Stroke);
        if (rect.Stroke) AppendAttribute(out, "stroke-width", rect.StrokeWidth);
        out += "/>\n";
    }
    void operator()(const VectorText& text) const {
        out += "<text";
        AppendAttribute(out, "x", text.Anchor.X);
        AppendAttribute(out, "y", text.Anchor.Y);
        out += " font-family=\"Arial, 'Liberation Sans', Helvetica, sans-serif\"";
        AppendAttribute(out, "font-size", text.PixelSize);
        AppendPaint(out, "fill", text.Color);
        if (text.AnchorAtEnd) out += " text-anchor=\"end\"";
        // Keeps leading and repeated spaces, which SVG would otherwise collapse. Nothing may be
        // put between the tag and the text, as added blanks would show too.
        out += " xml:space=\"preserve\">";
        AppendEscaped(out, text.Text);
        out += "</text>\n";
    }
};

}  // namespace

std::string SvgDocument(const VectorPicture& picture, int pixels, const std::function<void(double done)>& progress) {
    // Both sizes below are divided by this, so the picture needs a side above zero. A picture of
    // 400 x 200 units at 1000 pixels gets width 1000 and height 500, while the view box stays "0 0
    // 400 200" and the shapes need no scaling.
    const double longer = std::max(picture.Width, picture.Height);
    std::string out;
    // Only a first guess that saves reallocations; the string grows past it, as it will for a
    // source, which counts as one shape here however many polygons it makes.
    out.reserve(256 + picture.Shapes.size() * 48);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
           "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    AppendAttribute(out, "width", picture.Width * pixels / longer);
    AppendAttribute(out, "height", picture.Height * pixels / longer);
    out += " viewBox=\"0 0 ";
    AppendNumber(out, picture.Width);
    out += ' ';
    AppendNumber(out, picture.Height);
    out += "\">\n";
    if (!picture.Title.empty()) {
        out += "<title>";
        AppendEscaped(out, picture.Title);
        out += "</title>\n";
    }

    // A flag beside a style rather than an optional style: GCC 12 takes
    // the comparison of an optional tuple for a read of its unset payload.
    bool groupOpen = false;
    // Holds a meaningful style only while groupOpen is true.
    GroupStyle openStyle{};
    ProgressCounter counter(ShapeUnits(picture), progress);
    for (const VectorShape& shape : picture.Shapes) {
        const std::optional<GroupStyle> style = GroupStyleOf(shape);
        // Closing comes before opening, so groups never nest. Shapes are not reordered to share a
        // group, as that would change what covers what: two red lines, a rectangle and a third red
        // line give a group of two, the bare rectangle and a second group of one.
        if (groupOpen && (!style || *style != openStyle)) {
            out += "</g>\n";
            groupOpen = false;
        }
        if (style && !groupOpen) {
            OpenGroup(out, shape);
            openStyle = *style;
            groupOpen = true;
        }
        std::visit(ShapeWriter{out, counter}, shape);
        if (!std::holds_alternative<VectorPolygonSource>(shape)) counter.Add();
    }
    // The loop closes a group only when a later shape needs it closed, so the last one may still
    // be open here.
    if (groupOpen) out += "</g>\n";
    out += "</svg>\n";
    return out;
}

}  // namespace orvandel
