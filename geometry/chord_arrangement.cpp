#include "geometry/chord_arrangement.h"

#include <numbers>
#include <string>

#include "geometry/census_error.h"

namespace orvandel {
namespace {

[[noreturn]] void Fail(int n, const std::string& what) {
    throw CensusError("regions of the " + std::to_string(n) + "-gon: " + what);
}

struct Crossing {
    ParameterKey Key;
    std::uint32_t Number;
};

}  // namespace

// What grouping one chord needs besides the arrangement, kept by each
// thread from chord to chord.
struct ChordArrangement::ChordScratch {
    std::vector<Crossing> Crossings;
    std::vector<Crossing> Sorted;
    std::vector<std::uint32_t> BucketStarts;
    CoincidenceMargin Margin;
};

ChordArrangement::ChordArrangement(int n, int threads, const ProgressStage& progress)
    : n_(n), sines_(n), offset_{0, 0} {
    for (int k = 0; k < n; ++k) {
        vertices_.push_back(std::polar(1.0L, 2 * std::numbers::pi_v<long double> * k / n));
    }
    classStart_.assign(2, 0);
    for (int s = 1; 2 * s <= n; ++s) {
        offset_.push_back(offset_.back() + static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(n - s - 1));
        classStart_.push_back(classStart_.back() + 2 * (static_cast<std::size_t>(Crossings(s)) + 2));
    }
    slots_ = std::make_unique_for_overwrite<std::uint32_t[]>(offset_.back());
    firstSlot_ = std::make_unique_for_overwrite<std::uint32_t[]>(offset_.back());

    // The longest chords go first, so that the threads finish together.
    const auto spans = static_cast<std::size_t>(n / 2);
    const auto spanOfTask = [&](std::size_t task) { return n / 2 - static_cast<int>(task); };
    std::vector<ChordScratch> scratch(static_cast<std::size_t>(std::max(threads, 1)));
    RunTasks(
        spans, threads, [&](std::size_t task, int worker) { GroupChord(spanOfTask(task), scratch[static_cast<std::size_t>(worker)]); },
        progress.Part(0, 0.7));
    for (const ChordScratch& own : scratch) margin_.Include(own.Margin);
    RunTasks(
        spans, threads, [&](std::size_t task, int) { CheckChord(spanOfTask(task)); }, progress.Part(0.7, 1));
}

void ChordArrangement::GroupChord(int s, ChordScratch& scratch) {
    std::vector<Crossing>& crossings = scratch.Crossings;
    crossings.clear();
    for (int c = 1; c < s; ++c) {
        for (int d = s + 1; d < n_; ++d) {
            crossings.push_back({KeyOf(sines_.CrossingParameter(s, c, d)), CrossingNumber(s, c, d)});
        }
    }
    SortByKey(crossings, scratch.Sorted, scratch.BucketStarts, [](const Crossing& c) { return c.Key; });
    std::uint32_t* slots = slots_.get() + Slot(s, 0);
    std::uint32_t* firstSlot = firstSlot_.get() + Slot(s, 0);
    ForEachCoincidentGroup<ExtendedArithmetic, Crossing>(
        crossings, [](const Crossing& c) { return c.Key; }, sines_.ChordLength(s), scratch.Margin,
        [&](std::size_t first, std::size_t end) {
            for (std::size_t i = first; i < end; ++i) {
                slots[i] = crossings[i].Number;
                firstSlot[crossings[i].Number] = static_cast<std::uint32_t>(first);
            }
            slots[end - 1] |= kPointEnd;
        });
}

// Every chord through a point must see as many chords there as this one.
void ChordArrangement::CheckChord(int s) const {
    for (int slot = 0; slot < Crossings(s);) {
        const int size = CrossingsAtPoint(s, slot + 1);
        for (int i = slot; i < slot + size; ++i) {
            const Passage other = Through(s, CrossingAt(s, i));
            if (CrossingsAtPoint(other.Span, other.Position) != size) {
                Fail(n_, "two chords disagree about the diagonals through a point");
            }
        }
        slot += size;
    }
}

int ChordArrangement::NextPosition(int s, int position) const {
    if (position == 0) return 1;
    int slot = position - 1;
    while (!EndsPoint(s, slot)) ++slot;
    return slot + 2;
}

int ChordArrangement::PreviousPosition(int s, int position) const {
    if (position <= 1) return 0;
    return FirstSlot(s, CrossingAt(s, position - 2)) + 1;
}

int ChordArrangement::CrossingsAtPoint(int s, int position) const { return NextPosition(s, position) - position; }

// The chord c-d through a point of the representative of span s, as a
// representative rotated, and the position of the same point on it: there
// it is the crossing with the representative of span s turned back likewise.
ChordArrangement::Passage ChordArrangement::Through(int s, std::uint32_t crossing) const {
    const auto [c, d] = CrossingChord(s, crossing);
    const int length = d - c;
    const int span = 2 * length <= n_ ? length : n_ - length;
    const int rotation = 2 * length <= n_ ? c : d;
    const int first = (n_ - rotation) % n_;
    const int second = (s - rotation + n_) % n_;
    const int inside = first < span ? first : second;
    const int outside = first < span ? second : first;
    return {span, rotation, FirstSlot(span, CrossingNumber(span, inside, outside)) + 1};
}

bool ChordArrangement::IsWalkStart(int span, int position, bool forward) const {
    const int last = Crossings(span) + 1;
    if (forward ? position == last : position == 0) return false;
    if (!forward && (span == 1 || 2 * span == n_)) return false;
    return position <= 1 || position == last || EndsPoint(span, position - 2);
}

HalfEdge ChordArrangement::Named(HalfEdge h) const {
    if (2 * h.Span != n_ || h.Forward) return h;
    const int last = Crossings(h.Span) + 1;
    const int mirrored = h.Position == last ? 0 : last + 1 - h.Position - CrossingsAtPoint(h.Span, h.Position);
    return {h.Span, (h.Rotation + n_ / 2) % n_, mirrored, true};
}

// The piece leaving vertex `vertex` along the chord to the vertex `towards`
// steps further counterclockwise.
HalfEdge ChordArrangement::Leave(int vertex, int towards) const {
    if (towards < 1 || towards >= n_) Fail(n_, "a walk left the polygon");
    if (2 * towards <= n_) return {towards, vertex, 0, true};
    const int span = n_ - towards;
    return Named({span, (vertex + towards) % n_, Crossings(span) + 1, false});
}

HalfEdge ChordArrangement::Next(const HalfEdge& h) const {
    const int end = h.Forward ? NextPosition(h.Span, h.Position) : PreviousPosition(h.Span, h.Position);
    if (end == 0) return Leave(h.Rotation, h.Span - 1);
    if (end == Crossings(h.Span) + 1) return Leave((h.Rotation + h.Span) % n_, n_ - h.Span - 1);

    // Face on the left: leave along the ray that comes first clockwise
    // from the way back.
    const int fullTurn = 4 * n_;
    const int back = (ChordDirection(h.Span, 0) + (h.Forward ? 2 * n_ : 0)) % fullTurn;
    int bestTurn = fullTurn;
    HalfEdge best{};
    const auto consider = [&](int span, int rotation, int position) {
        for (const bool forward : {true, false}) {
            const int ray = (ChordDirection(span, rotation) + (forward ? 0 : 2 * n_)) % fullTurn;
            const int turn = (back - ray + fullTurn) % fullTurn;
            if (turn > 0 && turn < bestTurn) {
                bestTurn = turn;
                best = {span, (h.Rotation + rotation) % n_, position, forward};
            }
        }
    };
    consider(h.Span, 0, end);
    for (int slot = end - 1;; ++slot) {
        const Passage other = Through(h.Span, CrossingAt(h.Span, slot));
        consider(other.Span, other.Rotation, other.Position);
        if (EndsPoint(h.Span, slot)) break;
    }
    return Named(best);
}

std::complex<long double> ChordArrangement::Start(const HalfEdge& h) const {
    long double t = 0;
    if (h.Position == Crossings(h.Span) + 1) {
        t = 1;
    } else if (h.Position > 0) {
        const auto [c, d] = CrossingChord(h.Span, CrossingAt(h.Span, h.Position - 1));
        t = sines_.CrossingParameter(h.Span, c, d);
    }
    return (Vertex(0) + t * (Vertex(h.Span) - Vertex(0))) * Vertex(h.Rotation);
}

}  // namespace orvandel
