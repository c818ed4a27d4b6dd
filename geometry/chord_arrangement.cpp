// The arrangement's slots, grouped chord by chord on several threads and
// resolved into pieces and classes.
#include "geometry/chord_arrangement.h"

#include <numbers>
#include <string>

#include "geometry/census_error.h"
#include "geometry/census_tasks.h"

namespace orvandel {
namespace {

[[noreturn]] void Fail(int n, const std::string& what) {
    throw CensusError("regions of the " + std::to_string(n) + "-gon: " + what);
}

// Sorting by key loses the order in which the crossings were filled in, so each one carries its
// number, from which ResolveChord works out c and d again.
struct Crossing {
    ParameterKey Key;
    std::uint32_t Number;
};

}  // namespace

// What grouping one chord needs besides the arrangement, kept by each
// thread from chord to chord.
struct alignas(kCacheLine) ChordArrangement::ChordScratch {
    std::vector<Crossing> Crossings;
    std::vector<Crossing> Sorted;
    std::vector<std::uint32_t> BucketStarts;
    // Gathers over every chord this thread groups; the constructor merges the threads' margins
    // after the first round.
    CoincidenceMargin Margin;
};

ChordArrangement::ChordArrangement(int n, int threads, const ProgressStage& progress)
    : n_(n), sines_(n), offset_{0, 0} {
    for (int k = 0; k < n; ++k) {
        vertices_.push_back(std::polar(1.0L, 2 * std::numbers::pi_v<long double> * k / n));
    }
    classStart_.assign(2, 0);
    for (int s = 1; 2 * s <= n; ++s) {
        // The two leading zeros let spans index offset_ directly, and this entry must be pushed
        // before Crossings(s) on the next line can read it. For n = 6 the offsets are 0, 0, 0, 3,
        // 7: no slots for span 1, three for span 2, four for span 3.
        offset_.push_back(offset_.back() + static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(n - s - 1));
        // Two directions for each position, with the two end vertices added to the crossings.
        classStart_.push_back(classStart_.back() + 2 * (static_cast<std::size_t>(Crossings(s)) + 2));
    }
    // Both arrays start uninitialised; GroupChord fills them before ResolveChord reads them.
    slots_ = std::make_unique_for_overwrite<std::uint64_t[]>(offset_.back());
    firstSlot_ = std::make_unique_for_overwrite<std::uint32_t[]>(offset_.back());

    // The longest chords go first, so that the threads finish together.
    const auto spans = static_cast<std::size_t>(n / 2);
    const auto spanOfTask = [&](std::size_t task) { return n / 2 - static_cast<int>(task); };
    std::vector<ChordScratch> scratch(static_cast<std::size_t>(std::max(threads, 1)));
    RunTasks(
        spans, threads,
        [&](std::size_t task, int worker) { GroupChord(spanOfTask(task), scratch[static_cast<std::size_t>(worker)]); },
        progress.Part(0, 0.7));
    for (const ChordScratch& own : scratch) margin_.Include(own.Margin);
    // This round needs the first one finished for all spans, since resolving a chord looks up
    // firstSlot_ of other spans. Each task writes only its own chord's slots, so the threads do
    // not meet.
    RunTasks(spans, threads, [&](std::size_t task, int) { ResolveChord(spanOfTask(task)); }, progress.Part(0.7, 1));
    firstSlot_.reset();
}

void ChordArrangement::GroupChord(int s, ChordScratch& scratch) {
    std::vector<Crossing>& crossings = scratch.Crossings;
    crossings.resize(static_cast<std::size_t>(Crossings(s)));
    for (int c = 1; c < s; ++c) {
        for (int d = s + 1; d < n_; ++d) {
            const std::uint32_t number = CrossingNumber(s, c, d);
            crossings[number] = {ExtendedArithmetic::KeyOf(sines_.CrossingParameter(s, c, d)), number};
        }
    }
    SortByKey(crossings, scratch.Sorted, scratch.BucketStarts, [](const Crossing& c) { return c.Key; });
    std::uint64_t* slots = slots_.get() + Slot(s, 0);
    std::uint32_t* firstSlot = firstSlot_.get() + Slot(s, 0);
    ForEachCoincidentGroup<ExtendedArithmetic, Crossing>(
        crossings, [](const Crossing& c) { return c.Key; }, sines_.ChordLength(s), scratch.Margin,
        [&](std::size_t first, std::size_t end) {
            for (std::size_t i = first; i < end; ++i) {
                // With a point in slots 4 to 6, its three crossing numbers all map to slot 4, slot
                // 6 gets the end mark, and the point's position is 5; the next point is at 8.
                slots[i] = crossings[i].Number;
                firstSlot[crossings[i].Number] = static_cast<std::uint32_t>(first);
            }
            slots[end - 1] |= kPointEnd;
        });
}

// The chord c-d through a point of the representative of span s, as a
// representative rotated, and the position of the same point on it: there
// it is the crossing with the representative of span s turned back likewise.
void ChordArrangement::ResolveChord(int s) {
    // Undoes CrossingNumber. For n = 7, s = 2, number 3 gives c = 1, d = 6; that chord is the
    // representative of span 2 rotated by 6. Turned back by 6, the chord 0-2 becomes 1-3, so the
    // point is looked up as crossing (1, 3) of span 2.
    const int choices = n_ - s - 1;
    for (int slot = 0; slot < Crossings(s); ++slot) {
        std::uint64_t& entry = slots_[Slot(s, slot)];
        const auto crossing = static_cast<int>(entry & kFieldMask);
        const int c = crossing / choices + 1;
        const int d = crossing % choices + s + 1;
        const int length = d - c;
        const int span = 2 * length <= n_ ? length : n_ - length;
        const int rotation = 2 * length <= n_ ? c : d;
        const int first = (n_ - rotation) % n_;
        const int second = (s - rotation + n_) % n_;
        // The chords cross, so exactly one of the turned ends lies between 0 and span.
        const int inside = first < span ? first : second;
        const int outside = first < span ? second : first;
        const auto position =
            static_cast<int>(firstSlot_[Slot(span, static_cast<int>(CrossingNumber(span, inside, outside)))]) + 1;
        // Replaces the crossing number for good, so a chord can be resolved only once; the end
        // mark must survive, as the walks find points by it.
        entry = (entry & kPointEnd) | Passage(span, rotation, position);
    }
}

// The position must be before the chord's last one, or the search would run past its slots.
int ChordArrangement::NextPosition(int s, int position) const {
    if (position == 0) return 1;
    int slot = position - 1;
    while (!EndsPoint(s, slot)) ++slot;
    return slot + 2;
}

int ChordArrangement::PreviousPosition(int s, int position) const {
    if (position <= 1) return 0;
    // The slot just before this point is the last of the previous one; going back to that point's
    // first slot gives its position.
    int slot = position - 2;
    while (slot > 0 && !EndsPoint(s, slot - 1)) --slot;
    return slot + 1;
}

bool ChordArrangement::IsWalkStart(int span, int position, bool forward) const {
    const int last = Crossings(span) + 1;
    if (forward ? position == last : position == 0) return false;
    if (!forward && (span == 1 || 2 * span == n_)) return false;
    // A position in the gap after a point's first crossing names no piece: it counts only if the
    // slot before it closes a point.
    return position <= 1 || position == last || EndsPoint(span, position - 2);
}

HalfEdge ChordArrangement::Named(HalfEdge h) const {
    if (2 * h.Span != n_ || h.Forward) return h;
    const int last = Crossings(h.Span) + 1;
    // Seen from the other end, a point's last crossing becomes its first, so its number of
    // crossings is subtracted too. On the hexagon's diameter the points are at 1, 2 and 4 and last
    // is 5: position 4 becomes 6 - 4 - 1 = 1, and the centre, with two crossings, stays at 2.
    const int mirrored = h.Position == last ? 0 : last + 1 - h.Position - CrossingsAtPoint(h.Span, h.Position);
    return {h.Span, Rotated(h.Rotation + n_ / 2), mirrored, true};
}

// The piece leaving vertex `vertex` along the chord to the vertex `towards`
// steps further counterclockwise.
HalfEdge ChordArrangement::Leave(int vertex, int towards) const {
    if (towards < 1 || towards >= n_) Fail(n_, "a walk left the polygon");
    if (2 * towards <= n_) return {towards, vertex, 0, true};
    // More than half way round, the representative starts at the far end, so the piece leaves from
    // its last position and runs backward.
    const int span = n_ - towards;
    return Named({span, Rotated(vertex + towards), Crossings(span) + 1, false});
}

HalfEdge ChordArrangement::Next(const HalfEdge& h) const {
    const int end = h.Forward ? NextPosition(h.Span, h.Position) : PreviousPosition(h.Span, h.Position);
    if (end == 0) return Leave(h.Rotation, h.Span - 1);
    if (end == Crossings(h.Span) + 1) return Leave(Rotated(h.Rotation + h.Span), n_ - h.Span - 1);

    // Face on the left: leave along the ray that comes first clockwise
    // from the way back.
    const int fullTurn = 4 * n_;
    // Worked out as if h had rotation 0, the frame in which the passages are stored; h.Rotation is
    // added only to the piece chosen.
    const int back = Turned(ChordDirection(h.Span, 0) + (h.Forward ? 2 * n_ : 0));
    int bestTurn = fullTurn;
    HalfEdge best{};
    const auto consider = [&](int span, int rotation, int position) {
        for (const bool forward : {true, false}) {
            const int ray = Turned(ChordDirection(span, rotation) + (forward ? 0 : 2 * n_));
            const int turn = Turned(back - ray + fullTurn);
            // A turn of 0 is the way back itself, which is left out.
            if (turn > 0 && turn < bestTurn) {
                bestTurn = turn;
                best = {span, Rotated(h.Rotation + rotation), position, forward};
            }
        }
    };
    consider(h.Span, 0, end);
    int crossings = 0;
    for (int slot = end - 1;; ++slot) {
        const std::uint64_t passage = SlotAt(h.Span, slot);
        consider(PassageSpan(passage), PassageRotation(passage), PassagePosition(passage));
        ++crossings;
        if ((passage & kPointEnd) != 0) break;
    }
    // Each of m chords through a point crosses the other m - 1 there, so the count on the chosen
    // chord must equal the count on this one.
    if (CrossingsAtPoint(best.Span, best.Position) != crossings) {
        Fail(n_, "two chords disagree about the diagonals through a point");
    }
    return Named(best);
}

std::complex<long double> ChordArrangement::Start(const HalfEdge& h) const {
    long double t = 0;
    if (h.Position == Crossings(h.Span) + 1) {
        t = 1;
    } else if (h.Position > 0) {
        // The chord crossed runs from its rotation to rotation + span; in
        // the representative's frame one end lies before vertex s, one after.
        const std::uint64_t passage = SlotAt(h.Span, h.Position - 1);
        const int from = PassageRotation(passage);
        const int to = Rotated(from + PassageSpan(passage));
        t = sines_.CrossingParameter(h.Span, std::min(from, to), std::max(from, to));
    }
    // Multiplying by a vertex of the unit circle turns the representative's point to the chord's
    // own rotation.
    return (Vertex(0) + t * (Vertex(h.Span) - Vertex(0))) * Vertex(h.Rotation);
}

}  // namespace orvandel
