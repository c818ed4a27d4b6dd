// The walk of every class of regions over the chord arrangement, on several
// threads, each class counted once.
#include "geometry/arrangement_faces.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "base/checked.h"
#include "geometry/census_error.h"
#include "geometry/census_tasks.h"
#include "geometry/chord_arrangement.h"
#include "geometry/polygon_model.h"

namespace orvandel {
namespace {

[[noreturn]] void Fail(int n, const std::string& what) {
    throw CensusError("regions of the " + std::to_string(n) + "-gon: " + what);
}

// One class of regions under rotation, as its walk found it: the pieces
// round one of them, one a side, their classes, and how many regions the
// class holds (n, or fewer for a region that rotations map onto itself:
// the centre region of an odd n-gon).
struct alignas(kCacheLine) FaceClass {
    std::vector<HalfEdge> Edges;
    std::vector<std::size_t> Classes;
    int Size = 0;
};

// The starts of walks along one stretch of one representative: a task.
struct WalkStretch {
    int Span;
    int FirstPosition;
    int EndPosition;
};

constexpr int kPositionsPerStretch = 1 << 12;

// Walks every class of regions once, from the piece of the smallest class
// round it: a walk that meets a smaller class gives way to the walk from
// there. The walk that counts a class marks its pieces, so that later
// starts on them are skipped and no piece may turn up in two classes.
class FaceWalker {
public:
    explicit FaceWalker(const ChordArrangement& arrangement)
        : arrangement_(arrangement), walked_((arrangement.ClassCount() + 63) / 64) {
        const int n = arrangement.EdgeCount();
        for (int s = 1; 2 * s <= n; ++s) {
            const int positions = arrangement.Crossings(s) + 2;
            for (int first = 0; first < positions; first += kPositionsPerStretch) {
                stretches_.push_back({s, first, std::min(positions, first + kPositionsPerStretch)});
            }
        }
    }

    // Calls onFace(face, worker) for every class of regions, on up to
    // `threads` threads.
    template <typename OnFace>
    void WalkAll(int threads, const ProgressStage& progress, OnFace onFace) {
        std::vector<FaceClass> faces(static_cast<std::size_t>(std::max(threads, 1)));
        RunTasks(
            stretches_.size(), threads,
            [&](std::size_t task, int worker) {
                const WalkStretch& stretch = stretches_[task];
                FaceClass& face = faces[static_cast<std::size_t>(worker)];
                for (int position = stretch.FirstPosition; position < stretch.EndPosition; ++position) {
                    for (const bool forward : {false, true}) {
                        if (!arrangement_.IsWalkStart(stretch.Span, position, forward)) continue;
                        const HalfEdge start{stretch.Span, 0, position, forward};
                        if (IsWalked(arrangement_.ClassOf(start))) continue;
                        if (Walk(start, face)) onFace(face, worker);
                    }
                }
            },
            progress);
    }

private:
    bool IsWalked(std::size_t walkClass) {
        return (std::atomic_ref(walked_[walkClass / 64]).load(std::memory_order_relaxed) >> (walkClass % 64) & 1) != 0;
    }

    bool MarkWalked(std::size_t walkClass) {
        const std::uint64_t bit = std::uint64_t{1} << (walkClass % 64);
        return (std::atomic_ref(walked_[walkClass / 64]).fetch_or(bit, std::memory_order_relaxed) & bit) != 0;
    }

    // Walks round the region on the left of start; false when a smaller
    // class turns up on the way.
    bool Walk(const HalfEdge& start, FaceClass& face) {
        const int n = arrangement_.EdgeCount();
        const std::size_t startClass = arrangement_.ClassOf(start);
        face.Edges.clear();
        face.Classes.clear();
        int selfMaps = 0;
        HalfEdge h = start;
        do {
            const std::size_t hClass = arrangement_.ClassOf(h);
            if (hClass < startClass) return false;
            if (hClass == startClass) ++selfMaps;
            face.Edges.push_back(h);
            face.Classes.push_back(hClass);
            if (face.Edges.size() > static_cast<std::size_t>(n)) Fail(n, "a region does not close");
            h = arrangement_.Next(h);
        } while (!(h == start));
        if (n % selfMaps != 0) Fail(n, "a region maps onto itself under an impossible rotation");
        face.Size = n / selfMaps;
        // A region that rotations map onto itself repeats its first classes.
        for (std::size_t i = 0; i < face.Classes.size() / static_cast<std::size_t>(selfMaps); ++i) {
            if (MarkWalked(face.Classes[i])) Fail(n, "two regions share an edge the same way");
        }
        return true;
    }

    const ChordArrangement& arrangement_;
    std::vector<std::uint64_t> walked_;  // a bit for each class
    std::vector<WalkStretch> stretches_;
};

void CheckFaceEdgeCount(int n) { CheckIndex(n, kMinEdgeCount, kMaxFaceEdgeCount, "region edge count"); }

// The unit circle's x runs up the picture and its y to the right.
PrecisePoint OnPicture(const std::complex<long double>& p) {
    return {static_cast<double>(kRadius * p.imag()), static_cast<double>(kRadius * p.real())};
}

// Each thread's own counts.
struct alignas(kCacheLine) FaceTally {
    std::vector<std::int64_t> RegionsBySides;
    std::int64_t SideTotal = 0;
    RegionOutlines Outlines;
    std::vector<std::complex<long double>> Corners;
    std::vector<int> Directions;
};

}  // namespace

FaceCensus CountFaces(int n, const FaceCensusOptions& options) {
    CheckFaceEdgeCount(n);
    if (options.Shapes) CheckIndex(n, kMinEdgeCount, kMaxShapeEdgeCount, "region shape edge count");
    // Of the time on one thread, building the arrangement takes a quarter
    // and walking its regions the rest; with the shapes, the arrangement
    // takes a twentieth, walking and outlining the regions half and
    // grouping their outlines the rest.
    const double built = options.Shapes ? 0.05 : 0.25;
    const double walked = options.Shapes ? 0.5 : 1;
    const ChordArrangement arrangement(n, options.Threads, options.Progress.Part(0, built));
    std::vector<FaceTally> tallies(static_cast<std::size_t>(std::max(options.Threads, 1)));
    for (FaceTally& tally : tallies) tally.RegionsBySides.assign(static_cast<std::size_t>(n) + 1, 0);
    FaceWalker walker(arrangement);
    walker.WalkAll(options.Threads, options.Progress.Part(built, walked), [&](const FaceClass& face, int worker) {
        FaceTally& tally = tallies[static_cast<std::size_t>(worker)];
        const auto sides = static_cast<int>(face.Edges.size());
        tally.RegionsBySides[static_cast<std::size_t>(sides)] += face.Size;
        tally.SideTotal += std::int64_t{sides} * face.Size;
        if (!options.Shapes) return;
        tally.Corners.clear();
        tally.Directions.clear();
        for (const HalfEdge& edge : face.Edges) {
            tally.Corners.push_back(arrangement.Start(edge));
            tally.Directions.push_back(arrangement.Direction(edge));
        }
        tally.Outlines.Add(n, tally.Corners, tally.Directions, face.Classes.front(), face.Size);
    });

    FaceCensus census;
    census.Margin = arrangement.Margin();
    std::int64_t sideTotal = 0;
    for (const FaceTally& tally : tallies) {
        for (int sides = 3; sides <= n; ++sides) {
            if (tally.RegionsBySides[static_cast<std::size_t>(sides)] != 0) {
                census.RegionsBySides[sides] += tally.RegionsBySides[static_cast<std::size_t>(sides)];
            }
        }
        sideTotal += tally.SideTotal;
    }
    // Every segment inside borders two regions, every side of the polygon one.
    census.Segments = (sideTotal + n) / 2;
    if (options.Shapes) {
        std::vector<RegionOutlines> parts;
        for (FaceTally& tally : tallies) parts.push_back(std::move(tally.Outlines));
        census.Shapes = GroupShapes(parts, options.Threads, census.ShapeMargin, options.Progress.Part(walked, 1));
    }
    options.Progress.Finish();
    return census;
}

void ForEachArrangementFace(int n, const std::function<void(const ArrangementFace&)>& visit) {
    CheckFaceEdgeCount(n);
    const ChordArrangement arrangement(n, 1, {});
    ArrangementFace face;
    std::vector<std::complex<long double>> corners;
    FaceWalker(arrangement).WalkAll(1, {}, [&](const FaceClass& faceClass, int) {
        corners.clear();
        for (const HalfEdge& edge : faceClass.Edges) corners.push_back(arrangement.Start(edge));
        face.Sides = static_cast<int>(corners.size());
        face.Corners.resize(corners.size());
        for (int turn = 0; turn < faceClass.Size; ++turn) {
            std::transform(corners.begin(), corners.end(), face.Corners.begin(),
                           [&](const std::complex<long double>& corner) { return OnPicture(corner * arrangement.Vertex(turn)); });
            visit(face);
        }
    });
}

void ForEachArrangementFaceClass(int n, const std::function<void(const ArrangementFace&, int copies)>& visit) {
    CheckFaceEdgeCount(n);
    const ChordArrangement arrangement(n, 1, {});
    ArrangementFace face;
    FaceWalker(arrangement).WalkAll(1, {}, [&](const FaceClass& faceClass, int) {
        face.Sides = static_cast<int>(faceClass.Edges.size());
        face.Corners.clear();
        for (const HalfEdge& edge : faceClass.Edges) face.Corners.push_back(OnPicture(arrangement.Start(edge)));
        visit(face, faceClass.Size);
    });
}

}  // namespace orvandel
