#include "geometry/arrangement_faces.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <string>

#include "geometry/census_closed_forms.h"
#include "geometry/census_error.h"
#include "geometry/checked.h"
#include "geometry/polygon_model.h"

namespace orvandel {
namespace {

using Point = std::complex<long double>;

// The chord of span Span rotated by Rotation, that is from vertex Rotation
// to vertex Rotation + Span, and a point on it by its index along it.
struct Passage {
    std::uint16_t Span;
    std::uint16_t Rotation;
    std::uint32_t Index;
};

// The points on the representative chord of one span: index 0 is vertex 0,
// indices 1..Keys.size() the crossings in order, Keys.size() + 1 vertex s.
// The other chords through point i are passages[PassageStart[i - 1]] up to
// passages[PassageStart[i]].
struct ChordPoints {
    std::vector<ParameterKey> Keys;
    std::vector<std::uint32_t> PassageStart{0};
    std::vector<std::uint32_t> PointOf;  // the point of each crossing c-d, by CrossingNumber

    int Count() const { return static_cast<int>(Keys.size()); }

    // The crossings with c-d, 0 < c < s < d < n, numbered c first.
    static std::size_t CrossingNumber(int n, int s, int c, int d) {
        return static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(n - s - 1) +
               static_cast<std::size_t>(d - s - 1);
    }
};

// A directed piece of a chord between neighbouring points: the chord of span
// Span rotated by Rotation, from point Segment to Segment + 1 when Forward,
// else from Segment + 1 to Segment. A diameter is its own rotation by half a
// turn run backwards; its pieces are always named going forward.
struct HalfEdge {
    int Span;
    int Rotation;
    int Segment;
    bool Forward;

    bool operator==(const HalfEdge&) const = default;
};

struct Crossing {
    ParameterKey Key;
    std::uint16_t C;
    std::uint16_t D;
};

[[noreturn]] void Fail(int n, const std::string& what) {
    throw CensusError("regions of the " + std::to_string(n) + "-gon: " + what);
}

// The arrangement of all chords, stored for the representatives only. Every
// direction is in units of pi / (2n): the chord from vertex a to vertex b,
// a < b < a + n, runs at 2(a + b) + n, a quarter turn past the mean angle of
// its ends, so directions at a point compare as integers.
class Arrangement {
public:
    explicit Arrangement(int n, const CensusProgress& progress = {});

    int EdgeCount() const { return n_; }
    const CoincidenceMargin& Margin() const { return margin_; }

    // The pieces that start a walk round each class of regions: every piece
    // of every representative in both directions, except the sides run
    // clockwise (the outside) and diameters run backwards (named forwards).
    template <typename Visit>
    void ForEachStart(Visit visit) const;

    // The next piece round the region on the left of h.
    HalfEdge Next(const HalfEdge& h) const;

    // Where h starts, on the unit circle with vertex k at angle 2 pi k / n.
    Point Start(const HalfEdge& h) const;

    // Numbers h's class under rotation, from 0 to ClassCount() - 1.
    std::size_t ClassOf(const HalfEdge& h) const {
        return classStart_[static_cast<std::size_t>(h.Span)] + 2 * static_cast<std::size_t>(h.Segment) +
               (h.Forward ? 1 : 0);
    }
    std::size_t ClassCount() const { return classStart_.back(); }

    const Point& Vertex(int k) const { return vertices_[static_cast<std::size_t>(k)]; }

private:
    void CollectPoints(int s, std::vector<Crossing>& crossings, std::vector<Crossing>& through);
    Passage Resolve(int s, std::uint32_t point, const Crossing& other) const;
    HalfEdge Named(HalfEdge h) const;
    HalfEdge Leave(int vertex, int towards) const;
    int Direction(int span, int rotation) const { return (2 * (2 * rotation + span) + n_) % (4 * n_); }

    int n_;
    ChordSines sines_;
    std::vector<ChordPoints> chords_;  // by span, 0 unused
    std::vector<Passage> passages_;
    std::vector<std::size_t> classStart_;
    std::vector<Point> vertices_;
    CoincidenceMargin margin_;
};

Arrangement::Arrangement(int n, const CensusProgress& progress)
    : n_(n), sines_(n), chords_(static_cast<std::size_t>(n / 2 + 1)) {
    for (int k = 0; k < n; ++k) {
        vertices_.push_back(std::polar(1.0L, 2 * std::numbers::pi_v<long double> * k / n));
    }
    std::vector<Crossing> crossings;
    std::vector<Crossing> through;  // the chord met at each passage, until resolved
    for (int s = 1; 2 * s <= n; ++s) {
        CollectPoints(s, crossings, through);
        if (progress) progress(SpansDone(n, s));
    }

    passages_.resize(through.size());
    for (int s = 1; 2 * s <= n; ++s) {
        const ChordPoints& chord = chords_[static_cast<std::size_t>(s)];
        for (int i = 1; i <= chord.Count(); ++i) {
            for (std::uint32_t p = chord.PassageStart[static_cast<std::size_t>(i - 1)];
                 p < chord.PassageStart[static_cast<std::size_t>(i)]; ++p) {
                passages_[p] = Resolve(s, static_cast<std::uint32_t>(i), through[p]);
            }
        }
    }

    classStart_.push_back(0);
    classStart_.push_back(0);
    for (int s = 1; 2 * s <= n; ++s) {
        const auto pieces = static_cast<std::size_t>(chords_[static_cast<std::size_t>(s)].Count() + 1);
        classStart_.push_back(classStart_.back() + 2 * pieces);
    }
}

void Arrangement::CollectPoints(int s, std::vector<Crossing>& crossings, std::vector<Crossing>& through) {
    crossings.clear();
    for (int c = 1; c < s; ++c) {
        for (int d = s + 1; d < n_; ++d) {
            crossings.push_back({KeyOf(sines_.CrossingParameter(s, c, d)), static_cast<std::uint16_t>(c),
                                 static_cast<std::uint16_t>(d)});
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.Key < b.Key; });
    ChordPoints& chord = chords_[static_cast<std::size_t>(s)];
    chord.PassageStart.assign(1, static_cast<std::uint32_t>(through.size()));
    chord.PointOf.resize(crossings.size());
    ForEachCoincidentGroup<Crossing>(
        crossings, [](const Crossing& c) { return c.Key; }, sines_.ChordLength(s), margin_,
        [&](std::size_t first, std::size_t end) {
            chord.Keys.push_back(crossings[first].Key);
            for (std::size_t i = first; i < end; ++i) {
                chord.PointOf[ChordPoints::CrossingNumber(n_, s, crossings[i].C, crossings[i].D)] =
                    static_cast<std::uint32_t>(chord.Keys.size());
            }
            through.insert(through.end(), crossings.begin() + static_cast<std::ptrdiff_t>(first),
                           crossings.begin() + static_cast<std::ptrdiff_t>(end));
            chord.PassageStart.push_back(CheckedNarrow<std::uint32_t>(through.size(), "passage count"));
        });
}

// The chord c-d through point `point` of the representative of span s, as
// a representative rotated, and the index of the same point on it: there it
// is the crossing with the representative of span s turned back likewise.
Passage Arrangement::Resolve(int s, std::uint32_t point, const Crossing& other) const {
    const int length = other.D - other.C;
    const int span = 2 * length <= n_ ? length : n_ - length;
    const int rotation = 2 * length <= n_ ? other.C : other.D;
    const int first = (n_ - rotation) % n_;
    const int second = (s - rotation + n_) % n_;
    const int inside = first < span ? first : second;
    const int outside = first < span ? second : first;
    const ChordPoints& there = chords_[static_cast<std::size_t>(span)];
    const std::uint32_t index = there.PointOf[ChordPoints::CrossingNumber(n_, span, inside, outside)];

    const ChordPoints& here = chords_[static_cast<std::size_t>(s)];
    if (here.PassageStart[point] - here.PassageStart[point - 1] !=
        there.PassageStart[index] - there.PassageStart[index - 1]) {
        Fail(n_, "two chords disagree about the diagonals through a point");
    }
    return {static_cast<std::uint16_t>(span), static_cast<std::uint16_t>(rotation), index};
}

HalfEdge Arrangement::Named(HalfEdge h) const {
    if (2 * h.Span != n_ || h.Forward) return h;
    const int count = chords_[static_cast<std::size_t>(h.Span)].Count();
    return {h.Span, (h.Rotation + n_ / 2) % n_, count - h.Segment, true};
}

// The piece leaving vertex `vertex` along the chord to the vertex `towards`
// steps further counterclockwise.
HalfEdge Arrangement::Leave(int vertex, int towards) const {
    if (towards < 1 || towards >= n_) Fail(n_, "a walk left the polygon");
    if (2 * towards <= n_) return {towards, vertex, 0, true};
    const int span = n_ - towards;
    return Named({span, (vertex + towards) % n_, chords_[static_cast<std::size_t>(span)].Count(), false});
}

HalfEdge Arrangement::Next(const HalfEdge& h) const {
    const ChordPoints& chord = chords_[static_cast<std::size_t>(h.Span)];
    const int end = h.Forward ? h.Segment + 1 : h.Segment;
    if (end == 0) return Leave(h.Rotation, h.Span - 1);
    if (end == chord.Count() + 1) return Leave((h.Rotation + h.Span) % n_, n_ - h.Span - 1);

    // Face on the left: leave along the ray that comes first clockwise
    // from the way back.
    const int fullTurn = 4 * n_;
    const int back = (Direction(h.Span, 0) + (h.Forward ? 2 * n_ : 0)) % fullTurn;
    int bestTurn = fullTurn;
    HalfEdge best{};
    const auto consider = [&](int span, int rotation, int index) {
        for (const bool forward : {true, false}) {
            const int ray = (Direction(span, rotation) + (forward ? 0 : 2 * n_)) % fullTurn;
            const int turn = (back - ray + fullTurn) % fullTurn;
            if (turn > 0 && turn < bestTurn) {
                bestTurn = turn;
                best = {span, (h.Rotation + rotation) % n_, forward ? index : index - 1, forward};
            }
        }
    };
    consider(h.Span, 0, end);
    for (std::uint32_t p = chord.PassageStart[static_cast<std::size_t>(end - 1)];
         p < chord.PassageStart[static_cast<std::size_t>(end)]; ++p) {
        consider(passages_[p].Span, passages_[p].Rotation, static_cast<int>(passages_[p].Index));
    }
    return Named(best);
}

Point Arrangement::Start(const HalfEdge& h) const {
    const ChordPoints& chord = chords_[static_cast<std::size_t>(h.Span)];
    const int index = h.Forward ? h.Segment : h.Segment + 1;
    const long double t = index == 0                   ? 0.0L
                          : index == chord.Count() + 1 ? 1.0L
                                                       : ParameterOf(chord.Keys[static_cast<std::size_t>(index - 1)]);
    const Point onRepresentative = Vertex(0) + t * (Vertex(h.Span) - Vertex(0));
    return onRepresentative * Vertex(h.Rotation);
}

template <typename Visit>
void Arrangement::ForEachStart(Visit visit) const {
    for (int s = 1; 2 * s <= n_; ++s) {
        const bool onlyForward = s == 1 || 2 * s == n_;
        for (int segment = 0; segment <= chords_[static_cast<std::size_t>(s)].Count(); ++segment) {
            visit(HalfEdge{s, 0, segment, true});
            if (!onlyForward) visit(HalfEdge{s, 0, segment, false});
        }
    }
}

// One region of each rotation class: the pieces round it, one per side,
// and how many regions the class holds (n, or fewer for a region that
// rotations map onto itself: the centre region of an odd n-gon).
struct FaceClass {
    std::vector<HalfEdge> Edges;
    int Size = 0;
};

// Walks every class of regions once; a class is done when one of its
// pieces has been walked, and no piece may turn up in two walks.
template <typename OnFace>
void WalkFaces(const Arrangement& arrangement, OnFace onFace) {
    const int n = arrangement.EdgeCount();
    std::vector<std::uint32_t> walkOf(arrangement.ClassCount(), 0);
    std::uint32_t walk = 0;
    FaceClass face;
    arrangement.ForEachStart([&](const HalfEdge& start) {
        const std::size_t startClass = arrangement.ClassOf(start);
        if (walkOf[startClass] != 0) return;
        ++walk;
        face.Edges.clear();
        int selfMaps = 0;
        HalfEdge h = start;
        do {
            const std::size_t hClass = arrangement.ClassOf(h);
            if (walkOf[hClass] != 0 && walkOf[hClass] != walk) Fail(n, "two regions share an edge the same way");
            walkOf[hClass] = walk;
            if (hClass == startClass) ++selfMaps;
            face.Edges.push_back(h);
            if (face.Edges.size() > static_cast<std::size_t>(n)) Fail(n, "a region does not close");
            h = arrangement.Next(h);
        } while (!(h == start));
        if (n % selfMaps != 0) Fail(n, "a region maps onto itself under an impossible rotation");
        face.Size = n / selfMaps;
        onFace(face);
    });
}

void CheckFaceEdgeCount(int n) { CheckIndex(n, kMinEdgeCount, kMaxFaceEdgeCount, "region edge count"); }

// The unit circle's x runs up the picture and its y to the right.
PrecisePoint OnPicture(const Point& p) {
    return {static_cast<double>(kRadius * p.imag()), static_cast<double>(kRadius * p.real())};
}

}  // namespace

// Building the arrangement takes about two fifths of the time, walking its
// regions the rest; the walk tells its progress by the regions it has
// counted, every thousand classes or so.
FaceCensus CountFaces(int n, const CensusProgress& progress) {
    CheckFaceEdgeCount(n);
    constexpr double kBuildShare = 0.4;
    constexpr int kClassesBetweenReports = 1024;
    const Arrangement arrangement(n, StageOf(progress, 0, kBuildShare));
    const CensusProgress walking = StageOf(progress, kBuildShare, 1);
    const auto regions = static_cast<double>(ClosedFormRegions(n));
    FaceCensus census;
    census.Margin = arrangement.Margin();
    std::int64_t sideTotal = 0;
    std::int64_t regionsWalked = 0;
    int classes = 0;
    WalkFaces(arrangement, [&](const FaceClass& face) {
        const auto sides = static_cast<int>(face.Edges.size());
        census.RegionsBySides[sides] += face.Size;
        sideTotal += std::int64_t{sides} * face.Size;
        regionsWalked += face.Size;
        if (walking && ++classes % kClassesBetweenReports == 0) walking(std::min(1.0, regionsWalked / regions));
    });
    // Every segment inside borders two regions, every side of the polygon one.
    census.Segments = (sideTotal + n) / 2;
    return census;
}

void ForEachArrangementFace(int n, const std::function<void(const ArrangementFace&)>& visit) {
    CheckFaceEdgeCount(n);
    const Arrangement arrangement(n);
    ArrangementFace face;
    std::vector<Point> corners;
    WalkFaces(arrangement, [&](const FaceClass& faceClass) {
        corners.clear();
        for (const HalfEdge& edge : faceClass.Edges) corners.push_back(arrangement.Start(edge));
        face.Sides = static_cast<int>(corners.size());
        face.Corners.resize(corners.size());
        for (int turn = 0; turn < faceClass.Size; ++turn) {
            std::transform(corners.begin(), corners.end(), face.Corners.begin(),
                           [&](const Point& corner) { return OnPicture(corner * arrangement.Vertex(turn)); });
            visit(face);
        }
    });
}

void ForEachArrangementFaceClass(int n, const std::function<void(const ArrangementFace&, int copies)>& visit) {
    CheckFaceEdgeCount(n);
    const Arrangement arrangement(n);
    ArrangementFace face;
    WalkFaces(arrangement, [&](const FaceClass& faceClass) {
        face.Sides = static_cast<int>(faceClass.Edges.size());
        face.Corners.clear();
        for (const HalfEdge& edge : faceClass.Edges) face.Corners.push_back(OnPicture(arrangement.Start(edge)));
        visit(face, faceClass.Size);
    });
}

}  // namespace orvandel
