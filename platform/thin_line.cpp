#include "platform/thin_line.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <immintrin.h>

#include "platform/canvas_raster.h"
#include "platform/scanline.h"

namespace orvandel {

using canvas_raster::FillPixels;

namespace {

// Step i of a line's run lies floor((Remainder + i * RemainderStep) /
// RemainderWrap) minor steps from its first, as the Bresenham walk below
// counts them. For a numerator N < 2^21 and a divisor d < 2^21 that quotient
// is (N * R) >> 42 with R = ceil(2^42 / d): the product exceeds N / d by
// less than N * d / (d * 2^42) < 1 / d, while N / d falls at least 1 / d
// short of the next integer. N * R (< 2^62) grows by a constant per step.
constexpr int kQuotientShift = 42;
constexpr std::int64_t kQuotientLimit = std::int64_t{1} << 21;

bool QuotientsByProduct(const LineRun& run) {
    return run.RemainderWrap < kQuotientLimit &&
           run.Remainder + (run.Count - 1) * run.RemainderStep < kQuotientLimit;
}

// The run is monotone in both axes, so its ends give its box.
TRect RunBox(const LineRun& run, std::int64_t lastMinorSteps) {
    const std::int64_t majorEnd = run.MajorStep * (run.Count - 1);
    const std::int64_t minorEnd = run.MinorStep * lastMinorSteps;
    const std::int64_t lastX = run.X + (run.XMajor ? majorEnd : minorEnd);
    const std::int64_t lastY = run.Y + (run.XMajor ? minorEnd : majorEnd);
    return {static_cast<std::int32_t>(std::min(run.X, lastX)), static_cast<std::int32_t>(std::min(run.Y, lastY)),
            static_cast<std::int32_t>(std::max(run.X, lastX) + 1),
            static_cast<std::int32_t>(std::max(run.Y, lastY) + 1)};
}

// The figure's 1770 chords at n = 60 touch about a million pixels. With
// quotients by product, four steps at a time find their pixels' offsets
// from the first in SSE2 (64-bit adds and shifts, 32-bit products whose low
// halves are the offsets' two's complement, which fit 32 bits within any
// image), with no branch on an error term; only the stores go one by one,
// their offsets moved out of the lanes two at a time as 64-bit words rather
// than read back from memory.
// Returns the minor steps of the last pixel.
std::int64_t PaintThinLineByProducts(const LineRun& run, std::uint32_t* first, std::int64_t majorStep,
                                     std::int64_t minorStep, std::uint32_t rgb) {
    const auto wrap = static_cast<std::uint64_t>(run.RemainderWrap);
    const std::uint64_t reciprocal = ((std::uint64_t{1} << kQuotientShift) + wrap - 1) / wrap;
    const std::uint64_t scaled = static_cast<std::uint64_t>(run.Remainder) * reciprocal;
    const std::uint64_t scaledStep = static_cast<std::uint64_t>(run.RemainderStep) * reciprocal;
    __m128i scaledLow = _mm_set_epi64x(static_cast<long long>(scaled + scaledStep), static_cast<long long>(scaled));
    __m128i scaledHigh = _mm_add_epi64(scaledLow, _mm_set1_epi64x(static_cast<long long>(2 * scaledStep)));
    const __m128i scaledFour = _mm_set1_epi64x(static_cast<long long>(4 * scaledStep));
    // Multiples of the step are formed wide and wrapped to 32 bits, as the
    // lanes then wrap: the offsets of the run's own pixels come out exact.
    const auto wrapped = [](std::int64_t value) { return static_cast<std::int32_t>(value); };
    __m128i majorOffsets = _mm_set_epi32(wrapped(3 * majorStep), wrapped(2 * majorStep), wrapped(majorStep), 0);
    const __m128i majorFour = _mm_set1_epi32(wrapped(4 * majorStep));
    const __m128i minor = _mm_set1_epi32(static_cast<std::int32_t>(minorStep));
    const auto offsetsOfFour = [&] {
        const __m128i low = _mm_mul_epu32(_mm_srli_epi64(scaledLow, kQuotientShift), minor);
        const __m128i high = _mm_mul_epu32(_mm_srli_epi64(scaledHigh, kQuotientShift), minor);
        // The products' low halves, gathered in one float shuffle rather than three integer ones.
        const __m128i minorOffsets = _mm_castps_si128(
            _mm_shuffle_ps(_mm_castsi128_ps(low), _mm_castsi128_ps(high), _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i offsets = _mm_add_epi32(minorOffsets, majorOffsets);
        scaledLow = _mm_add_epi64(scaledLow, scaledFour);
        scaledHigh = _mm_add_epi64(scaledHigh, scaledFour);
        majorOffsets = _mm_add_epi32(majorOffsets, majorFour);
        return offsets;
    };
    std::int64_t i = 0;
    for (; i + 4 <= run.Count; i += 4) {
        const __m128i offsets = offsetsOfFour();
        const std::int64_t low = _mm_cvtsi128_si64(offsets);
        const std::int64_t high = _mm_cvtsi128_si64(_mm_unpackhi_epi64(offsets, offsets));
        first[static_cast<std::int32_t>(low)] = rgb;
        first[low >> 32] = rgb;
        first[static_cast<std::int32_t>(high)] = rgb;
        first[high >> 32] = rgb;
    }
    if (i < run.Count) {
        alignas(16) std::int32_t last[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(last), offsetsOfFour());
        for (std::int64_t k = 0; i + k < run.Count; ++k) first[last[k]] = rgb;
    }
    return static_cast<std::int64_t>((scaled + static_cast<std::uint64_t>(run.Count - 1) * scaledStep) >>
                                     kQuotientShift);
}

// An x-major line at most a quarter as steep as a diagonal crosses each row
// in a span of q or q + 1 steps, q = Wrap / Step >= 4, which FillPixels
// sets with stores of four pixels or more, faster than one store a pixel;
// lines of shorter spans gain too little on their stores to pay for
// working out the spans. The spans are those of the Bresenham walk: the
// line takes floor((Remainder + i * Step) / Wrap) minor steps in its step
// i, so it enters its row k >= 1 in step i_k = ceil((k * Wrap - Remainder)
// / Step), with the error e_k = i_k * Step - (k * Wrap - Remainder) in
// 0..Step-1.
// With r = Wrap % Step, row k then holds q + 1 steps when e_k < r and q
// otherwise, and e_(k+1) = e_k - r, plus Step after the longer row. The
// first and the last row may hold fewer steps.
bool PaintsBySpans(const LineRun& run) { return run.XMajor && 4 * run.RemainderStep <= run.RemainderWrap; }

// Returns the minor steps of the last pixel.
template <bool Forward>
std::int64_t PaintSpans(const LineRun& run, std::uint32_t* first, std::int64_t minorStep, std::uint32_t rgb) {
    // The span of length steps from `from` on, in the line's direction.
    const auto fillSpan = [&](std::uint32_t* from, std::int64_t length) {
        FillPixels(Forward ? from : from - (length - 1), length, rgb);
    };
    const std::int64_t step = run.RemainderStep;
    const std::int64_t wrap = run.RemainderWrap;
    const std::int64_t toSecondRow = wrap - run.Remainder;
    std::int64_t length = step == 0 ? run.Count : (toSecondRow + step - 1) / step;
    if (length >= run.Count) {
        fillSpan(first, run.Count);
        return 0;
    }
    fillSpan(first, length);
    const std::int64_t shortLength = wrap / step;
    const std::int64_t longBelow = wrap % step;
    const std::int64_t longStep = step - longBelow;
    std::int64_t error = length * step - toSecondRow;
    std::int64_t done = length;
    std::int64_t row = 1;
    std::uint32_t* from = first + (Forward ? length : -length) + minorStep;
    for (; done + shortLength + 1 <= run.Count; ++row) {
        const bool isLong = error < longBelow;
        length = shortLength + isLong;
        fillSpan(from, length);
        error += isLong ? longStep : -longBelow;
        done += length;
        from += (Forward ? length : -length) + minorStep;
    }
    // Fewer than q + 1 steps are left, all in this row.
    if (done == run.Count) return row - 1;
    fillSpan(from, run.Count - done);
    return row;
}

// The vectors of Width lanes of 32 bits, and the same bits as 64-bit pairs.
template <std::size_t Width>
struct LaneVectors;
template <>
struct LaneVectors<4> {
    using Ints = std::int32_t __attribute__((vector_size(16)));
    using Pairs = std::int64_t __attribute__((vector_size(16)));
};
template <>
struct LaneVectors<8> {
    using Ints = std::int32_t __attribute__((vector_size(32)));
    using Pairs = std::int64_t __attribute__((vector_size(32)));
};

// A steep line has a pixel in every row it crosses, each in a cache line
// of its own. Drawn one after another, steep lines spend more on moving
// those cache lines in and out of the first-level cache than on the pixels'
// arithmetic; going down the rows for all of them at once keeps a band of
// rows in cache while every steep line crossing it stores its pixels there.
// The order of the stores does not matter, as all have one colour. The
// lines are walked four (SSE2) or eight (AVX2) at a time with 32-bit
// Bresenham error terms in vector lanes, which stay in registers for the
// rows of a band. The set of lines changes only at the rows where one
// starts or ends; between them it is padded to a multiple of eight with
// copies of its first line, which step as that line does and store its
// pixels again.
class SteepLines {
public:
    // Runs whose error terms, with their step added, fit 31 bits.
    static bool Fits(const LineRun& run) { return run.RemainderWrap < (std::int64_t{1} << 30); }

    // The run's last step is lastMinorSteps minor steps from its first, with
    // the error term lastRemainder.
    void Add(const LineRun& run, std::int64_t lastMinorSteps, std::int64_t lastRemainder) {
        const bool down = run.MajorStep > 0;
        // Walked upwards from its last step, a line's error term e becomes
        // Wrap - 1 - e, which grows by Step and wraps as the forward one does.
        const std::int64_t wrap = run.RemainderWrap;
        const auto narrow = [](std::int64_t value) { return static_cast<std::int32_t>(value); };
        lines_.push_back({narrow(down ? run.Y : run.Y - (run.Count - 1)), narrow(down ? run.Y + (run.Count - 1) : run.Y),
                          narrow(down ? run.Remainder : wrap - 1 - lastRemainder), narrow(run.RemainderStep),
                          narrow(wrap), narrow(down ? run.X : run.X + run.MinorStep * lastMinorSteps),
                          narrow(down ? run.MinorStep : -run.MinorStep)});
    }

    // The lines must lie in the height rows of rows.
    void Paint(const Rows& rows, std::int64_t height, std::uint32_t rgb, bool avx2) {
        if (lines_.empty()) return;
        // The lines by their top rows, and the rows where the set changes.
        std::vector<std::int32_t> byTop(static_cast<std::size_t>(height) + 1);
        std::vector<std::uint8_t> changes(static_cast<std::size_t>(height) + 1);
        for (const Line& line : lines_) {
            ++byTop[static_cast<std::size_t>(line.Top) + 1];
            changes[static_cast<std::size_t>(line.Top)] = 1;
            changes[static_cast<std::size_t>(line.Bottom) + 1] = 1;
        }
        for (std::size_t y = 1; y < byTop.size(); ++y) byTop[y] += byTop[y - 1];
        std::vector<std::int32_t> order(lines_.size());
        std::vector<std::int32_t> placed(byTop.begin(), byTop.end() - 1);
        for (std::size_t k = 0; k < lines_.size(); ++k)
            order[static_cast<std::size_t>(placed[static_cast<std::size_t>(lines_[k].Top)]++)] = static_cast<std::int32_t>(k);
        for (auto* lane : {&remainder_, &step_, &wrap_, &x_, &minor_, &bottom_}) lane->resize(lines_.size() + 7);

        std::int64_t y = 0;
        while (y < height && !changes[static_cast<std::size_t>(y)]) ++y;
        while (y < height) {
            RemoveEndedBefore(y);
            const auto from = static_cast<std::size_t>(byTop[static_cast<std::size_t>(y)]);
            const auto to = static_cast<std::size_t>(byTop[static_cast<std::size_t>(y) + 1]);
            for (std::size_t k = from; k < to; ++k) Start(lines_[static_cast<std::size_t>(order[k])]);
            const std::size_t lanes = Pad();
            std::int64_t until = y + 1;
            while (until < height && !changes[static_cast<std::size_t>(until)]) ++until;
            for (; y < until; y += kBand) {
                std::uint32_t* band[kBand];
                const std::int64_t bandHeight = std::min(kBand, until - y);
                for (std::int64_t j = 0; j < bandHeight; ++j) band[j] = rows[y + j];
                if (avx2)
                    StepRowsAvx2(band, bandHeight, lanes, rgb);
                else
                    StepRows(band, bandHeight, lanes, rgb);
            }
            y = until;
        }
    }

private:
    struct Line {
        std::int32_t Top, Bottom, Remainder, Step, Wrap, X, MinorStep;
    };

    // The rows a set of lanes stores into while its state stays in
    // registers: eight rows of a 1001-pixel picture fill a first-level
    // cache of 32 kB; four or sixteen measured no faster.
    static constexpr std::int64_t kBand = 8;

    void Start(const Line& line) {
        remainder_[count_] = line.Remainder;
        step_[count_] = line.Step;
        wrap_[count_] = line.Wrap;
        x_[count_] = line.X;
        minor_[count_] = line.MinorStep;
        bottom_[count_] = line.Bottom;
        ++count_;
    }

    void Copy(std::size_t from, std::size_t to) {
        for (auto* lane : {&remainder_, &step_, &wrap_, &x_, &minor_, &bottom_}) (*lane)[to] = (*lane)[from];
    }

    void RemoveEndedBefore(std::int64_t y) {
        for (std::size_t k = 0; k < count_;) {
            if (bottom_[k] >= y) {
                ++k;
                continue;
            }
            --count_;
            Copy(count_, k);
        }
    }

    // Returns the lanes to walk.
    std::size_t Pad() {
        const std::size_t lanes = count_ == 0 ? 0 : (count_ + 7) / 8 * 8;
        for (std::size_t k = count_; k < lanes; ++k) Copy(0, k);
        return lanes;
    }

    // Walks the lanes through the band, Width lanes a step: the x of two
    // lanes come out of the vector as one 64-bit word. Inlined into each
    // step below, the one source is built once for SSE2 with four lanes
    // and once for AVX2 with eight.
    template <std::size_t Width>
    [[gnu::always_inline]] void StepRowsBy(std::uint32_t* const* band, std::int64_t bandHeight, std::size_t lanes,
                                           std::uint32_t rgb) {
        using Ints = typename LaneVectors<Width>::Ints;
        using Pairs = typename LaneVectors<Width>::Pairs;
        for (std::size_t k = 0; k < lanes; k += Width) {
            Ints x;
            Ints remainder;
            Ints step;
            Ints wrap;
            Ints minor;
            std::memcpy(&x, x_.data() + k, sizeof x);
            std::memcpy(&remainder, remainder_.data() + k, sizeof remainder);
            std::memcpy(&step, step_.data() + k, sizeof step);
            std::memcpy(&wrap, wrap_.data() + k, sizeof wrap);
            std::memcpy(&minor, minor_.data() + k, sizeof minor);
            for (std::int64_t j = 0; j < bandHeight; ++j) {
                std::uint32_t* row = band[j];
                const auto pairs = reinterpret_cast<Pairs>(x);
                for (std::size_t p = 0; p < Width / 2; ++p) {
                    row[static_cast<std::int32_t>(pairs[p])] = rgb;
                    row[pairs[p] >> 32] = rgb;
                }
                remainder += step;
                const Ints stays = wrap > remainder;
                remainder -= wrap & ~stays;
                x += minor & ~stays;
            }
            std::memcpy(remainder_.data() + k, &remainder, sizeof remainder);
            std::memcpy(x_.data() + k, &x, sizeof x);
        }
    }

    void StepRows(std::uint32_t* const* band, std::int64_t bandHeight, std::size_t lanes, std::uint32_t rgb) {
        StepRowsBy<4>(band, bandHeight, lanes, rgb);
    }

    __attribute__((target("avx2"))) void StepRowsAvx2(std::uint32_t* const* band, std::int64_t bandHeight,
                                                      std::size_t lanes, std::uint32_t rgb) {
        StepRowsBy<8>(band, bandHeight, lanes, rgb);
    }

    std::vector<Line> lines_;
    std::vector<std::int32_t> remainder_, step_, wrap_, x_, minor_, bottom_;
    std::size_t count_ = 0;
};

// A one-pixel line walked with a pixel pointer; stride is the rows' in pixels.
TRect PaintRun(const LineRun& run, const Rows& rows, std::int64_t stride, std::uint32_t rgb) {
    std::uint32_t* pixel = rows[run.Y] + run.X;
    const std::int64_t majorStep = run.XMajor ? run.MajorStep : run.MajorStep * stride;
    const std::int64_t minorStep = run.XMajor ? run.MinorStep * stride : run.MinorStep;
    std::int64_t minorSteps = 0;
    if (PaintsBySpans(run)) {
        minorSteps = run.MajorStep > 0 ? PaintSpans<true>(run, pixel, minorStep, rgb)
                                       : PaintSpans<false>(run, pixel, minorStep, rgb);
    } else if (QuotientsByProduct(run)) {
        minorSteps = PaintThinLineByProducts(run, pixel, majorStep, minorStep, rgb);
    } else {
        std::int64_t remainder = run.Remainder;
        for (std::int64_t i = 1; i < run.Count; ++i) {
            *pixel = rgb;
            pixel += majorStep;
            remainder += run.RemainderStep;
            if (remainder >= run.RemainderWrap) {
                remainder -= run.RemainderWrap;
                pixel += minorStep;
                ++minorSteps;
            }
        }
        *pixel = rgb;
    }
    return RunBox(run, minorSteps);
}

}  // namespace

TRect PaintThinLine(const LineRun& run, QImage& image, std::uint32_t rgb) {
    if (run.Count == 0) return {};
    return PaintRun(run, Rows(image), image.bytesPerLine() / 4, rgb);
}

TRect PaintThinLines(std::span<const LineRun> runs, QImage& image, std::uint32_t rgb, ThinLineLanes lanes) {
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    const Rows rows(image);
    const std::int64_t stride = image.bytesPerLine() / 4;
    TRect painted;
    SteepLines steep;
    for (const LineRun& run : runs) {
        if (run.Count == 0) continue;
        if (run.XMajor || !SteepLines::Fits(run)) {
            painted = Joined(painted, PaintRun(run, rows, stride, rgb));
            continue;
        }
        // Below 2^61: the run lies in the image and its step is below 2^30.
        const std::int64_t last = run.Remainder + (run.Count - 1) * run.RemainderStep;
        const std::int64_t lastMinorSteps = last / run.RemainderWrap;
        painted = Joined(painted, RunBox(run, lastMinorSteps));
        steep.Add(run, lastMinorSteps, last % run.RemainderWrap);
    }
    steep.Paint(rows, image.height(), rgb, lanes == ThinLineLanes::Widest && hasAvx2);
    return painted;
}

}  // namespace orvandel
