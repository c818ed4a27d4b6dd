// The vector routines at each level this machine has, each against its
// contract worked out the plain way, so that the portable twins and the
// SSE2 versions that machines without AVX2 run are tested here too.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/raster/simd/bit_spread.h"
#include "platform/raster/simd/lines_near_origin.h"
#include "platform/raster/simd/set_bits.h"
#include "platform/raster/simd/turned_bit_numbers.h"
#include "simd_test_levels.h"

namespace orvandel {
namespace {

using test::ScopedSimdLevel;
using test::SimdLevelsOfThisMachine;

// Runs each vector routine at the levels SimdLevelsOfThisMachine lists and compares the results
// with a plain bit by bit or point by point calculation. A ScopedSimdLevel sets the level for as
// long as it lives, so it has to exist before the routine is called. Rows of bits are 64-bit words
// with the lowest bit first. Marker values in the output show writes that stray or are left out,
// and fixed seeds repeat the same input on every run.
std::string LevelName(SimdLevel level) { return std::string(SimdLevelName(level)); }

// Bits before the first word or past the last read as unset, so callers may ask for p - d or p + d
// without a check of their own. The range is tested first because the index would otherwise leave
// the vector. Bit 70 is bit 6 of word 1.
bool Bit(const std::vector<std::uint64_t>& words, std::int64_t bit) {
    return bit >= 0 && bit < static_cast<std::int64_t>(words.size()) * 64 &&
           ((words[static_cast<std::size_t>(bit / 64)] >> (bit % 64)) & 1) != 0;
}

// Words with a pad before and after, as a mask's rows lie.
struct PaddedRow {
    // Four 64-bit words are 256 bits, one AVX2 register, so a full vector just before or after the
    // row still lies inside Words.
    static constexpr std::int64_t kPad = 4;
    std::vector<std::uint64_t> Words;
    // The pointer holds only while Words keeps its storage, and Words must be longer than the pad.
    std::uint64_t* Data() { return Words.data() + kPad; }
};

TEST(SimdLevels, ThePortableLevelIsAlwaysThereAndTheCurrentOneIsAmongThem) {
    const auto levels = SimdLevelsOfThisMachine();
    ASSERT_FALSE(levels.empty());
    // Portable first is more than a convention: the LinesNearOrigin test takes its reference from
    // the first level it runs.
    EXPECT_EQ(levels.front(), SimdLevel::Portable);
    EXPECT_EQ(levels.back(), ProcessorSimdLevel());
    EXPECT_LE(CurrentSimdLevel(), ProcessorSimdLevel());
    for (const SimdLevel level : levels) EXPECT_EQ(SimdLevelNamed(SimdLevelName(level)), level);
    EXPECT_FALSE(SimdLevelNamed("sse3"));
}

TEST(SimdLevels, ALevelAboveTheProcessorsGivesTheProcessors) {
    // On a processor without AVX2 the request is cut down to what it has, so asking for the
    // highest level is allowed anywhere.
    const ScopedSimdLevel highest(SimdLevel::Avx2);
    EXPECT_EQ(CurrentSimdLevel(), ProcessorSimdLevel());
    {
        const ScopedSimdLevel portable(SimdLevel::Portable);
        EXPECT_EQ(CurrentSimdLevel(), SimdLevel::Portable);
    }
    // The end of the inner scope must bring back the level the outer one had set.
    EXPECT_EQ(CurrentSimdLevel(), ProcessorSimdLevel());
}

// Random words with runs of every length, across word edges, for every
// width up to three words: each pixel whose bit is set is painted and no
// other, and the first and last painted are reported.
TEST(PaintSetBits, PaintsExactlyThePixelsOfTheSetBitsAtEveryLevel) {
    constexpr std::uint32_t kAround = 0x01020304;
    constexpr std::uint32_t kRgb = 0xFF3366CC;
    std::mt19937_64 random(21);
    for (const SimdLevel level : SimdLevelsOfThisMachine()) {
        const ScopedSimdLevel scope(level);
        for (std::int64_t width = 1; width <= 192; ++width) {
            SCOPED_TRACE(LevelName(level) + ", width " + std::to_string(width));
            // Rounded up to whole words: width 64 takes one word, width 65 two.
            const std::int64_t words = (width + 63) / 64;
            std::vector<std::uint64_t> bits(static_cast<std::size_t>(words));
            for (auto& word : bits) {
                // About a quarter of the words are empty and a quarter full, which makes long runs
                // that cross word edges; the rest have some quarter of their bits set, which makes
                // short ones.
                const int kind = static_cast<int>(random() % 4);
                word = kind == 0 ? 0 : kind == 1 ? ~std::uint64_t{0} : random() & random();
            }
            // Clears the bits past the width: 70 keeps the low 6 bits of the second word. At a
            // multiple of 64 the mask would come out as 0 and wipe a full word, hence the
            // condition.
            if (width % 64 != 0) bits.back() &= (std::uint64_t{1} << (width % 64)) - 1;
            // The row is as long as the words, not the width, so that paint past the width shows:
            // at width 70 pixels 70 to 127 must keep their colour.
            std::vector<std::uint32_t> row(static_cast<std::size_t>(words * 64), kAround);
            const PaintedColumns painted = PaintSetBits(row.data(), bits.data(), words, width, kRgb);
            // A negative First stands for nothing painted yet. If no bit is set, the routine has
            // to return the same values as a fresh PaintedColumns.
            PaintedColumns expected;
            for (std::int64_t x = 0; x < words * 64; ++x) {
                const bool set = Bit(bits, x);
                EXPECT_EQ(row[static_cast<std::size_t>(x)], set ? kRgb : kAround) << "pixel " << x;
                if (set && expected.First < 0) expected.First = x;
                if (set) expected.Last = x;
            }
            EXPECT_EQ(painted.First, expected.First);
            EXPECT_EQ(painted.Last, expected.Last);
            if (HasFailure()) return;
        }
    }
}

// The rows as one string of bits: a move up by d takes bit p to p + d.
TEST(SpreadWords, MovesEveryBitAsTheMovesSayAtEveryLevel) {
    std::mt19937_64 random(4);
    // Taken in pairs by index, ups[k] with downs[k]. The first pair has no moves at all, and 63
    // and 60 carry nearly every bit into a neighbouring word.
    const std::vector<int> ups[] = {{}, {1}, {5, 63}, {2, 3, 4}};
    const std::vector<int> downs[] = {{}, {1}, {7}, {1, 2, 60}};
    for (const SimdLevel level : SimdLevelsOfThisMachine()) {
        const ScopedSimdLevel scope(level);
        for (std::int64_t n = 1; n <= 9; ++n) {
            for (std::size_t k = 0; k < std::size(ups); ++k) {
                for (const bool stays : {false, true}) {
                    for (const bool withBase : {false, true}) {
                        SCOPED_TRACE(LevelName(level) + ", " + std::to_string(n) + " words, moves " +
                                     std::to_string(k) + (stays ? ", staying" : "") + (withBase ? ", on a base" : ""));
                        // The row's length is rounded up to a multiple of four words and a pad
                        // added on both sides: n = 5 gives 8 + 8 = 16 words.
                        const std::size_t size = static_cast<std::size_t>(n + 3) / 4 * 4 + 2 * PaddedRow::kPad;
                        PaddedRow in{std::vector<std::uint64_t>(size)};
                        PaddedRow base{std::vector<std::uint64_t>(size)};
                        // Old contents that have to be overwritten; a routine that merged into
                        // them would leave stray bits.
                        PaddedRow out{std::vector<std::uint64_t>(size, 0x5555)};
                        for (std::int64_t i = 0; i < n; ++i) {
                            // Only the row's n words are filled. The pads stay zero, so nothing
                            // moves in from outside, in agreement with Bit.
                            in.Data()[i] = random();
                            // About one bit in eight is set, few enough that the base does not
                            // hide whether a moved bit arrived.
                            base.Data()[i] = random() & random() & random();
                        }
                        SpreadWords(out.Data(), withBase ? base.Data() : nullptr, in.Data(), n,
                                    {ups[k], downs[k], stays});
                        const std::vector<std::uint64_t> inWords(in.Data(), in.Data() + n + 1);
                        const std::vector<std::uint64_t> baseWords(base.Data(), base.Data() + n);
                        for (std::int64_t p = 0; p < n * 64; ++p) {
                            bool expected = withBase && Bit(baseWords, p);
                            if (stays) expected = expected || Bit(inWords, p);
                            // Looked at from the target, a move up by d comes from p - d: with d =
                            // 5, bit 64 is taken from bit 59, in the word before. A move down
                            // comes from p + d.
                            for (const int d : ups[k]) expected = expected || Bit(inWords, p - d);
                            for (const int d : downs[k]) expected = expected || Bit(inWords, p + d);
                            EXPECT_EQ(((out.Data()[p / 64] >> (p % 64)) & 1) != 0, expected) << "bit " << p;
                        }
                        if (HasFailure()) return;
                    }
                }
            }
        }
    }
}

TEST(OrOfWords, OrsEverySourcesWordAtEveryLevel) {
    std::mt19937_64 random(8);
    for (const SimdLevel level : SimdLevelsOfThisMachine()) {
        const ScopedSimdLevel scope(level);
        // Includes no words at all, full groups of four and each length of tail.
        for (std::int64_t n = 0; n <= 11; ++n) {
            // With no sources the result must be all zero, not the values out started with.
            for (std::size_t count = 0; count <= 3; ++count) {
                std::vector<std::vector<std::uint64_t>> rows(count,
                                                             std::vector<std::uint64_t>(static_cast<std::size_t>(n)));
                std::vector<const std::uint64_t*> sources;
                for (auto& row : rows) {
                    for (auto& word : row) word = random() & random();
                    sources.push_back(row.data());
                }
                // One word more than asked for, whose marker must survive the call.
                std::vector<std::uint64_t> out(static_cast<std::size_t>(n) + 1, 0x77);
                OrOfWords(out.data(), sources, n);
                for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
                    std::uint64_t expected = 0;
                    for (const auto& row : rows) expected |= row[i];
                    EXPECT_EQ(out[i], expected) << LevelName(level) << ", word " << i << " of " << n;
                }
                EXPECT_EQ(out.back(), 0x77u) << LevelName(level) << ": a word past the end changed";
            }
        }
    }
}

// Lines through points scattered far and near, at every count so that
// every group of four and every tail is taken, with values past the count
// that must not matter: every level sets the bits the portable one sets,
// and those the distance in double decides beyond any rounding.
TEST(LinesNearOrigin, EveryLevelKeepsTheLinesThePortableOneKeeps) {
    std::mt19937 random(6);
    std::uniform_real_distribution<float> exponent(0, 16);
    std::uniform_real_distribution<float> unit(-1, 1);
    constexpr float kReach = 30;
    for (int count = 1; count <= 64; ++count) {
        std::vector<float> xs;
        std::vector<float> ys;
        for (int k = 0; k < count; ++k) {
            // The scale runs from 1 to 65536, evenly in its exponent, so there are points well
            // inside the reach of 30 and points far outside it.
            const float scale = std::exp2(exponent(random));
            xs.push_back(scale * unit(random));
            ys.push_back(scale * unit(random));
        }
        // A line through (0, 1) passes within one pixel of the origin and would be kept, so a
        // routine that takes in values past the count sets bits that the checks below catch.
        for (int k = 0; k < 3; ++k) {
            xs.push_back(0);
            ys.push_back(1);
        }
        std::vector<std::uint64_t> portable;
        for (const SimdLevel level : SimdLevelsOfThisMachine()) {
            const ScopedSimdLevel scope(level);
            // One word for each starting point i, with bit j for the line on to point j, which is
            // why the count stops at 64.
            std::vector<std::uint64_t> near(static_cast<std::size_t>(count));
            LinesNearOrigin(xs.data(), ys.data(), count, kReach, near.data());
            // Relies on the portable level coming first; the levels after it are compared with
            // this copy.
            if (level == SimdLevel::Portable) portable = near;
            EXPECT_EQ(near, portable) << LevelName(level) << ", " << count << " points";
        }
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < 64; ++j) {
                const bool kept = ((portable[static_cast<std::size_t>(i)] >> j) & 1) != 0;
                // Each pair is reported once, from its lower index, so bits at or below i must be
                // clear, as must those past the count.
                if (j <= i || j >= count) {
                    EXPECT_FALSE(kept) << "line to " << j << " from " << i << " of " << count;
                    continue;
                }
                const double dx = double{xs[j]} - xs[i];
                const double dy = double{ys[j]} - ys[i];
                // The cross product divided by the length of the line. From (0, 40) to (30, 0)
                // that is 1200 / 50 = 24, below 29, so the line must be kept.
                const double distance = std::fabs(double{xs[i]} * dy - double{ys[i]} * dx) / std::hypot(dx, dy);
                // Within a pixel of the reach, rounding in single precision may decide either way,
                // so there only agreement with the portable level is asked for.
                if (distance < kReach - 1 || distance > kReach + 1) {
                    EXPECT_EQ(kept, distance < kReach)
                        << "line to " << j << " from " << i << ", " << distance << " px out";
                }
            }
        }
    }
}

// Every count of points up to a few groups of four, under one to four
// turns: the numbers come out in the order the contract gives, each the
// point turned, rounded once to single and then to a pixel.
TEST(TurnedBitNumbers, NumbersEveryPointUnderEveryTurnAtEveryLevel) {
    std::mt19937 random(2);
    std::uniform_real_distribution<float> coordinate(-497, 497);
    const BitNumbering numbering{503, 498, 10};
    std::vector<Turn> turns;
    for (int d = 0; d < 4; ++d) {
        const auto phi = static_cast<float>(d * 0.3);
        turns.push_back({static_cast<float>(std::sin(double{phi})), static_cast<float>(std::cos(double{phi}))});
    }
    std::vector<double> xs;
    std::vector<double> ys;
    // Halves of a pixel, where rounding to even decides.
    xs.push_back(0.5);
    ys.push_back(-1.5);
    // Three points more than the largest count, so that values lie past the end which must not be
    // numbered.
    while (xs.size() < 13 + 3) {
        xs.push_back(coordinate(random));
        ys.push_back(coordinate(random));
    }
    for (const SimdLevel level : SimdLevelsOfThisMachine()) {
        const ScopedSimdLevel scope(level);
        for (std::size_t count = 0; count <= 13; ++count) {
            for (std::size_t used = 1; used <= 4; ++used) {
                SCOPED_TRACE(LevelName(level) + ", " + std::to_string(count) + " points, " + std::to_string(used) +
                             " turns");
                // With three spare places, a store of four numbers that begins at the last one
                // still fits.
                std::vector<std::uint32_t> out(count * used + 3);
                const auto some = std::span(turns).first(used);
                ASSERT_EQ(TurnedBitNumbers(xs.data(), ys.data(), count, some, numbering, out.data()), count * used);
                std::size_t at = 0;
                // Points go in groups of four, and each group runs through all turns before the
                // next begins. Six points under two turns give points 0 to 3 turned once, then
                // again, then points 4 and 5 the same way.
                for (std::size_t i = 0; i < count; i += 4) {
                    for (const Turn& turn : some) {
                        for (std::size_t k = i; k < std::min(count, i + 4); ++k) {
                            // The sum is formed in double and rounded to single just once;
                            // rounding the products first could tip a value near a half to another
                            // pixel.
                            const auto rx = static_cast<float>(xs[k] * turn.Cos + ys[k] * turn.Sin);
                            const auto ry = static_cast<float>(ys[k] * turn.Cos - xs[k] * turn.Sin);
                            // llrint takes halves to the even number in the default rounding mode.
                            // Under the first turn, of angle 0, the point (0.5, -1.5) rounds to 0
                            // and -2, which gives ColumnOffset and RowOffset + 2.
                            const std::int64_t column = numbering.ColumnOffset + std::llrint(rx);
                            const std::int64_t row = numbering.RowOffset - std::llrint(ry);
                            EXPECT_EQ(out[at++], static_cast<std::uint32_t>((row << numbering.PitchShift) + column))
                                << "point " << k;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace orvandel
