// The pairs of diagonals whose crossing may lie in the first sector, visited
// in runs without testing the others.
#pragma once

#include <algorithm>

namespace orvandel {

// Calls visit(a, b, c, firstD, lastD) for the runs of pairs of diagonals
// a-b and c-d, d = firstD..lastD (a run may be empty), with a < c < b < d,
// so the two cross, whose crossing may lie in the first sector, the wedge
// from the ray through vertex 1 to the ray through vertex 2. Since vertices
// 1 and 2 are neighbours, a diagonal that enters the sector either starts at
// vertex 1 or crosses the ray through vertex 1. Block 1 pairs each diagonal
// from vertex 1 that turns into the sector with every diagonal crossing both
// it and that ray; block 2 pairs two diagonals that both cross the ray. No
// pair visited crosses at the centre. The runs of one diagonal a-b come
// one after the other, and enter(a, b) is called before them.
template <typename EnterChord, typename VisitRun>
void ForEachSectorRun(int n, EnterChord&& enter, VisitRun&& visit) {
    for (int b = 3; b <= n / 2 + 1; ++b) {
        enter(1, b);
        for (int c = 2; c <= b - 1; ++c) visit(1, b, c, c + (n + 2) / 2, n);
    }
    if (n < 7) return;
    for (int a = 2; a <= (n + 1) / 2 - 2; ++a) {
        for (int b = a + n / 2 + 1; b <= n - 1; ++b) {
            enter(a, b);
            for (int c = a + 1; c <= (n - 1) / 2; ++c) visit(a, b, c, std::max(b + 1, c + n / 2 + 1), n);
        }
    }
}

// Calls visit(a, b, c, d) for every pair of the runs above, in their order.
template <typename Visit>
void ForEachSectorPair(int n, Visit&& visit) {
    ForEachSectorRun(n, [](int, int) {}, [&](int a, int b, int c, int firstD, int lastD) {
        for (int d = firstD; d <= lastD; ++d) visit(a, b, c, d);
    });
}

}  // namespace orvandel
