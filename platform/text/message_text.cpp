// The escaping of control characters and of bytes that are not UTF-8.
#include "platform/text/message_text.h"

#include <cstdio>

namespace orvandel {
namespace {

void AppendHex(std::string& out, unsigned value, int digits) {
    char text[12];
    std::snprintf(text, sizeof text, digits == 2 ? "\\x%02X" : "\\u%04X", value);
    out += text;
}

// The length of the UTF-8 sequence starting at text[at], or 0 when the
// bytes there are none (a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate or a value past U+10FFFF).
std::size_t SequenceLength(std::string_view text, std::size_t at, unsigned& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        codePoint = codePoint << 6 | (byte(at + i) & 0x3F);
    }
    constexpr unsigned kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kShortest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string EscapedForMessage(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        unsigned codePoint = 0;
        const std::size_t length = SequenceLength(text, at, codePoint);
        if (length == 0) {
            AppendHex(out, static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        if (codePoint == '\n') {
            out += "\\n";
        } else if (codePoint == '\t') {
            out += "\\t";
        } else if (codePoint == '\r') {
            out += "\\r";
        } else if (codePoint < 0x20 || codePoint == 0x7F) {
            AppendHex(out, codePoint, 2);
        } else if (codePoint >= 0x80 && codePoint < 0xA0) {
            // The C1 controls: some terminals act on them as on an escape.
            AppendHex(out, codePoint, 4);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

}  // namespace orvandel
