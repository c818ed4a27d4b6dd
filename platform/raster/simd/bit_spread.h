// The word loops of a pixel mask's union of shapes: every word of a whole
// mask ORed with copies of itself moved by a few bits, and the OR of many
// rows. They run over whole masks, long enough to pay for AVX2's vectors.
#pragma once

#include <cstdint>
#include <span>

namespace orvandel {

// The moves of one span of a shape: those toward higher bit numbers, those
// toward lower ones (both as bit counts 1..63), and whether it keeps the
// bits where they are.
struct BitMoves {
    std::span<const int> Up;
    std::span<const int> Down;
    bool Stays = false;
};

// Sets out[i], for i below n rounded up to a multiple of four, to base[i]
// (none if null) ORed with in[i] moved by each of the moves; a move up
// takes the bits that leave in[i - 1] across, a move down those of
// in[i + 1]. in[-1] and in[n + 3] must be readable, base[n + 3] too. Each
// word is read once and moved in registers as often as the span needs,
// rather than the whole mask passed over once per move.
void SpreadWords(std::uint64_t* __restrict out, const std::uint64_t* __restrict base,
                 const std::uint64_t* __restrict in, std::int64_t n, const BitMoves& moves);

// Sets out[i], for i < n, to the OR of every source's word i: each output
// word is written once, however many rows it takes.
void OrOfWords(std::uint64_t* __restrict out, std::span<const std::uint64_t* const> sources, std::int64_t n);

}  // namespace orvandel
