// The chords' crossings gathered up to the middle, sorted, grouped into
// points with their margin, and weighted.
#include "geometry/census_tally.h"

#include <algorithm>
#include <optional>

#include "geometry/census_tasks.h"

namespace orvandel {
namespace {

// The reflection in the perpendicular bisector of the chord 0-s maps the
// figure onto itself and the parameter t onto 1 - t, so the points past the
// middle are mirror images of those before it. Only parameters up to a
// little past 1/2 are collected: the slack keeps the points near the middle
// and their mirror images in view, so that the margin sees the gaps
// between them.
template <typename Arithmetic>
typename Arithmetic::Real HalfAndSlack() {
    using Real = typename Arithmetic::Real;
    return Real{0.5} + static_cast<Real>(0x1p-20L);
}

// What one chord holds, in the arithmetic it was counted in, and the
// scratch its sorting reuses.
template <typename Arithmetic>
struct ChordWork {
    ChordSines<Arithmetic> Sines;
    std::vector<typename Arithmetic::Key> Keys;
    std::vector<typename Arithmetic::Key> Scratch;
    std::vector<std::uint32_t> BucketStarts;

    explicit ChordWork(int n) : Sines(n) {}
};

// For each c the crossing runs from vertex 0 towards vertex s as d falls
// from n - 1, so each run stops at the first parameter past the slack. The
// keys go straight into room for all the chord's crossings, which a check
// of the vector's capacity at each would slow by a sixth.
template <typename Arithmetic>
void CountChord(ChordWork<Arithmetic>& work, int s, ChordTally& count) {
    using Key = typename Arithmetic::Key;
    const int n = work.Sines.EdgeCount();
    const auto limit = HalfAndSlack<Arithmetic>();
    work.Keys.resize(static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(n - s - 1));
    Key* next = work.Keys.data();
    for (int c = 1; c < s; ++c) {
        for (int d = n - 1; d > s; --d) {
            const auto t = work.Sines.CrossingParameter(s, c, d);
            if (t > limit) break;
            *next++ = Arithmetic::KeyOf(t);
        }
    }
    work.Keys.resize(static_cast<std::size_t>(next - work.Keys.data()));
    SortByKey(work.Keys, work.Scratch, work.BucketStarts, [](Key key) { return key; });

    const bool diameter = 2 * s == n;
    const std::int64_t classSize = diameter ? n / 2 : n;
    const long double length = work.Sines.ChordLength(s);
    const Key half = Key{1} << (Arithmetic::kFractionBits - 1);
    const Key tolerance = ToleranceKey<Arithmetic>(length);
    count.Incidences.assign(static_cast<std::size_t>(n), 0);
    count.PointsOnChords = 0;
    count.CentreMultiplicity = 0;
    count.Margin = {};
    const std::vector<Key>& keys = work.Keys;
    ForEachCoincidentGroup<Arithmetic, Key>(
        keys, [](Key key) { return key; }, length, count.Margin, [&](std::size_t first, std::size_t end) {
            if (keys[first] > half + tolerance) return;  // the mirror image of one counted
            const bool middle = keys[end - 1] + tolerance >= half;
            const auto multiplicity = static_cast<int>(end - first) + 1;
            const std::int64_t copies = classSize * (middle ? 1 : 2);
            count.Incidences.at(static_cast<std::size_t>(multiplicity)) += copies;
            count.PointsOnChords += copies;
            if (diameter && middle) count.CentreMultiplicity = multiplicity;
        });
}

// Each thread's own chord work and sums; the quadruple precision's sines
// are worked out only where a chord needs them.
struct alignas(kCacheLine) WorkerTally {
    ChordWork<ExtendedArithmetic> Extended;
    std::optional<ChordWork<QuadArithmetic>> Quad;
    ChordTally Chord;
    ChordTally Sum;

    explicit WorkerTally(int n) : Extended(n) { Sum.Incidences.assign(static_cast<std::size_t>(n), 0); }
};

// Adds the counts of a chord, or of a thread's chords, into sum. Only the
// diameter's middle point is the centre, so one part at most has a centre.
void AddTally(ChordTally& sum, const ChordTally& part) {
    for (std::size_t k = 0; k < sum.Incidences.size(); ++k) sum.Incidences[k] += part.Incidences[k];
    sum.PointsOnChords += part.PointsOnChords;
    sum.CentreMultiplicity = std::max(sum.CentreMultiplicity, part.CentreMultiplicity);
    sum.Margin.Include(part.Margin);
    sum.RefinedChords += part.RefinedChords;
}

}  // namespace

ChordTally TallyChords(int n, int threads, const ProgressStage& progress) {
    std::vector<WorkerTally> workers;
    for (int worker = 0; worker < std::max(threads, 1); ++worker) workers.emplace_back(n);
    // The longest chords hold the most crossings; they go first so that
    // the threads finish together.
    const int spans = n / 2 - 1;
    RunTasks(
        static_cast<std::size_t>(std::max(spans, 0)), threads,
        [&](std::size_t task, int worker) {
            const int s = n / 2 - static_cast<int>(task);
            WorkerTally& tally = workers[static_cast<std::size_t>(worker)];
            CountChord(tally.Extended, s, tally.Chord);
            if (!tally.Chord.Margin.IsClear()) {
                if (!tally.Quad) tally.Quad.emplace(n);
                CountChord(*tally.Quad, s, tally.Chord);
                ++tally.Sum.RefinedChords;
            }
            AddTally(tally.Sum, tally.Chord);
        },
        progress);

    ChordTally total;
    total.Incidences.assign(static_cast<std::size_t>(n), 0);
    for (const WorkerTally& worker : workers) AddTally(total, worker.Sum);
    return total;
}

}  // namespace orvandel
