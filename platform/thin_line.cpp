#include "platform/thin_line.h"

#include <algorithm>
#include <vector>

#include <immintrin.h>

#include "platform/scanline.h"

namespace orvandel {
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

    void StepRows(std::uint32_t* const* band, std::int64_t bandHeight, std::size_t lanes, std::uint32_t rgb) {
        const auto at = [](std::vector<std::int32_t>& lane, std::size_t k) {
            return reinterpret_cast<__m128i*>(lane.data() + k);
        };
        for (std::size_t k = 0; k < lanes; k += 4) {
            __m128i x = _mm_loadu_si128(at(x_, k));
            __m128i remainder = _mm_loadu_si128(at(remainder_, k));
            const __m128i step = _mm_loadu_si128(at(step_, k));
            const __m128i wrap = _mm_loadu_si128(at(wrap_, k));
            const __m128i minor = _mm_loadu_si128(at(minor_, k));
            for (std::int64_t j = 0; j < bandHeight; ++j) {
                std::uint32_t* row = band[j];
                const std::int64_t low = _mm_cvtsi128_si64(x);
                const std::int64_t high = _mm_cvtsi128_si64(_mm_unpackhi_epi64(x, x));
                row[static_cast<std::int32_t>(low)] = rgb;
                row[low >> 32] = rgb;
                row[static_cast<std::int32_t>(high)] = rgb;
                row[high >> 32] = rgb;
                remainder = _mm_add_epi32(remainder, step);
                const __m128i stays = _mm_cmpgt_epi32(wrap, remainder);
                remainder = _mm_sub_epi32(remainder, _mm_andnot_si128(stays, wrap));
                x = _mm_add_epi32(x, _mm_andnot_si128(stays, minor));
            }
            _mm_storeu_si128(at(remainder_, k), remainder);
            _mm_storeu_si128(at(x_, k), x);
        }
    }

    // StepRows eight lanes at a time.
    __attribute__((target("avx2"))) void StepRowsAvx2(std::uint32_t* const* band, std::int64_t bandHeight,
                                                      std::size_t lanes, std::uint32_t rgb) {
        const auto at = [](std::vector<std::int32_t>& lane, std::size_t k) {
            return reinterpret_cast<__m256i*>(lane.data() + k);
        };
        for (std::size_t k = 0; k < lanes; k += 8) {
            __m256i x = _mm256_loadu_si256(at(x_, k));
            __m256i remainder = _mm256_loadu_si256(at(remainder_, k));
            const __m256i step = _mm256_loadu_si256(at(step_, k));
            const __m256i wrap = _mm256_loadu_si256(at(wrap_, k));
            const __m256i minor = _mm256_loadu_si256(at(minor_, k));
            for (std::int64_t j = 0; j < bandHeight; ++j) {
                std::uint32_t* row = band[j];
                const __m128i low = _mm256_castsi256_si128(x);
                const __m128i high = _mm256_extracti128_si256(x, 1);
                const std::int64_t pairs[4] = {_mm_cvtsi128_si64(low), _mm_extract_epi64(low, 1),
                                               _mm_cvtsi128_si64(high), _mm_extract_epi64(high, 1)};
                row[static_cast<std::int32_t>(pairs[0])] = rgb;
                row[pairs[0] >> 32] = rgb;
                row[static_cast<std::int32_t>(pairs[1])] = rgb;
                row[pairs[1] >> 32] = rgb;
                row[static_cast<std::int32_t>(pairs[2])] = rgb;
                row[pairs[2] >> 32] = rgb;
                row[static_cast<std::int32_t>(pairs[3])] = rgb;
                row[pairs[3] >> 32] = rgb;
                remainder = _mm256_add_epi32(remainder, step);
                const __m256i stays = _mm256_cmpgt_epi32(wrap, remainder);
                remainder = _mm256_sub_epi32(remainder, _mm256_andnot_si256(stays, wrap));
                x = _mm256_add_epi32(x, _mm256_andnot_si256(stays, minor));
            }
            _mm256_storeu_si256(at(remainder_, k), remainder);
            _mm256_storeu_si256(at(x_, k), x);
        }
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
    if (QuotientsByProduct(run)) {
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
