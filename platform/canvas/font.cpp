// Fonts sized by cell height, found by search and kept, since text is drawn
// in few fonts.
#include "platform/canvas/font.h"

#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <tuple>

#include <QFontMetrics>
#include <QString>

namespace orvandel {

namespace {

// TFont's own default character height, for a Height of 0.
constexpr int kDefaultPixelSize = 11;

// The cell grows with the pixel size, so the closest match lies where the
// cell first reaches the wanted height or just before; a tie keeps the
// smaller font, whose cell fits.
int SearchPixelSizeForCell(QFont font, int cellHeight) {
    int best = 1;
    int bestMiss = std::numeric_limits<int>::max();
    for (int size = 1; size <= 4 * cellHeight; ++size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const int cell = metrics.ascent() + metrics.descent();
        const int miss = std::abs(cell - cellHeight);
        if (miss < bestMiss) {
            best = size;
            bestMiss = miss;
        }
        if (cell >= cellHeight) break;
    }
    return best;
}

// The search asks the font engine for metrics many times over; text is drawn
// with few distinct fonts, so each answer is kept.
int PixelSizeForCell(const QFont& font, int cellHeight) {
    static std::mutex mutex;
    static std::map<std::tuple<QString, bool, int>, int> sizes;
    const std::lock_guard lock(mutex);
    const auto key = std::make_tuple(font.family(), font.bold(), cellHeight);
    const auto found = sizes.find(key);
    if (found != sizes.end()) return found->second;
    const int size = SearchPixelSizeForCell(font, cellHeight);
    sizes.emplace(key, size);
    return size;
}

}  // namespace

QFont ToQFont(const TFont& font) {
    QFont result(QString::fromStdString(font.Name));
    result.setBold(font.Bold);
    if (font.Height > 0)
        result.setPixelSize(PixelSizeForCell(result, font.Height));
    else
        result.setPixelSize(font.Height < 0 ? -font.Height : kDefaultPixelSize);
    return result;
}

int TextWidth(const TFont& font, const std::string& text) {
    return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdString(text));
}

FontSizing SizingOf(const TFont& font) {
    const QFont qtFont = ToQFont(font);
    return {qtFont.pixelSize(), QFontMetrics(qtFont).ascent()};
}

}  // namespace orvandel
