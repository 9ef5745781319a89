/*
 * Checks the walkability grid and the path finder that runs on it. Cell paths are compared by cost
 * with an independent Dijkstra search, since several different paths can be equally short. World
 * paths are smoothed, so they are judged by walkable legs, by their end points and by length.
 * Costs are integers, 1000 for a straight step and 1414 for a diagonal one, which lets the
 * comparison be exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "engine/io/Random.h"
#include "engine/path/GridPathFinder.h"
#include "engine/path/NavGrid.h"

using namespace Engine;

namespace {

// Every leg of a path stays on walkable cells.
void ExpectWalkable(const NavGrid& g, const PathResult& r) {
    // A failed ASSERT leaves only this helper, so the calling test goes on, but the loop below
    // never runs on a missing path.
    ASSERT_TRUE(r.found);
    ASSERT_GE(r.points.size(), 2u);
    for (size_t i = 1; i < r.points.size(); ++i)
        EXPECT_TRUE(g.LineWalkable(r.points[i - 1].XY(), r.points[i].XY())) << "leg " << i;
}

// Measures in the XY plane only, so a difference in z between start and end adds nothing.
float Length(const PathResult& r) {
    float len = 0.0f;
    for (size_t i = 1; i < r.points.size(); ++i)
        len += Vector2::Distance(r.points[i - 1].XY(), r.points[i].XY());
    return len;
}

// Reference: Dijkstra over the same moves and costs.
int64_t ReferenceCost(const NavGrid& g, GridCell s, GridCell e) {
    const int w = g.width(), h = g.height();
    auto index = [w](int x, int y) { return y * w + x; };
    // -1 marks a cell not reached yet, because 0 is the real cost of the start.
    std::vector<int64_t> dist(static_cast<size_t>(w * h), -1);
    using Item = std::pair<int64_t, int>;
    // std::greater turns the queue into a min-heap, so the cheapest entry comes out first.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> pq;
    dist[index(s.x, s.y)] = 0;
    pq.push({0, index(s.x, s.y)});
    while (!pq.empty()) {
        auto [d, i] = pq.top();
        pq.pop();
        // A cell is pushed again when a cheaper way to it is found. The older entry stays in the
        // queue and is dropped here, as its cost no longer matches.
        if (d != dist[i]) continue;
        const int x = i % w, y = i / w;
        // Step costs are positive, so the first current entry popped for the goal already holds
        // its lowest cost.
        if (x == e.x && y == e.y) return d;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                if (!g.IsWalkable(x + dx, y + dy)) continue;
                // A diagonal step needs both cells beside it open. The finder must follow the same
                // rule, or the costs would differ.
                if (dx && dy && (!g.IsWalkable(x + dx, y) || !g.IsWalkable(x, y + dy))) continue;
                const int j = index(x + dx, y + dy);
                const int64_t nd = d + ((dx && dy) ? 1414 : 1000);
                if (dist[j] < 0 || nd < dist[j]) {
                    dist[j] = nd;
                    pq.push({nd, j});
                }
            }
    }
    return -1;
}

// Prices a cell path with the same step costs as ReferenceCost. It expects neighbouring cells,
// since a longer jump would still count as one step.
int64_t CellCost(const std::vector<GridCell>& cells) {
    int64_t c = 0;
    for (size_t i = 1; i < cells.size(); ++i)
        c += (cells[i].x != cells[i - 1].x && cells[i].y != cells[i - 1].y) ? 1414 : 1000;
    return c;
}

}  // namespace

TEST(NavGrid, RowsReadTopFirstAndWorldMapping) {
    const NavGrid g = NavGrid::FromRows({"..#", "..."}, 2.0f, {10.0f, 20.0f});
    EXPECT_EQ(g.width(), 3);
    EXPECT_EQ(g.height(), 2);
    EXPECT_FALSE(g.IsWalkable(2, 1));  // top row
    EXPECT_TRUE(g.IsWalkable(2, 0));
    EXPECT_FALSE(g.IsWalkable(-1, 0));
    // x: (14.5 - 10) / 2 = 2.25, cell 2. y: (22.1 - 20) / 2 = 1.05, cell 1.
    EXPECT_EQ(g.WorldToCell({14.5f, 22.1f}), (GridCell{2, 1}));
    // x: 10 + 1.5 * 2 = 13. y: 20 + 0.5 * 2 = 21.
    EXPECT_EQ(g.CellCenter({1, 0}), (Vector2{13.0f, 21.0f}));
}

TEST(NavGrid, LineOfSightNeedsBothCellsAtACorner) {
    // Two blocked cells touching at a corner: a line through that corner is blocked.
    const NavGrid g = NavGrid::FromRows({".#", "#."});
    EXPECT_FALSE(g.LineWalkable({0.5f, 0.5f}, {1.5f, 1.5f}));
    const NavGrid open = NavGrid::FromRows({"..", ".."});
    EXPECT_TRUE(open.LineWalkable({0.5f, 0.5f}, {1.5f, 1.5f}));
    const NavGrid wall = NavGrid::FromRows({"....", ".#..", "...."});
    EXPECT_FALSE(wall.LineWalkable({0.5f, 1.5f}, {3.5f, 1.5f}));
    EXPECT_TRUE(wall.LineWalkable({0.5f, 0.5f}, {3.5f, 0.5f}));
}

TEST(PathFinder, WalksAroundAWallThroughItsGap) {
    const NavGrid g = NavGrid::FromRows({
        "..........",
        "..........",
        "#########.",
        "..........",
        "..........",
    });
    GridPathFinder finder;
    // The two z values differ so that the checks on the end points show each one is kept.
    const Vector3 start{0.5f, 0.5f, 3.0f}, end{0.5f, 4.5f, 7.0f};
    const PathResult r = finder.FindPath(g, start, end);
    ExpectWalkable(g, r);
    EXPECT_EQ(r.points.front(), start);
    EXPECT_EQ(r.points.back(), end);
    // It must pass the gap at x = 9 and cannot be shorter than going there and back.
    bool throughGap = false;
    for (size_t i = 1; i < r.points.size(); ++i) {
        const Vector2 a = r.points[i - 1].XY(), b = r.points[i].XY();
        // The product is zero or negative when the leg's ends are not on the same side of y = 2.5,
        // the middle of the wall row. t is then the fraction of the leg at which it crosses that
        // line.
        if ((a.y - 2.5f) * (b.y - 2.5f) <= 0.0f) {
            const float t = (2.5f - a.y) / (b.y - a.y);
            throughGap = a.x + (b.x - a.x) * t >= 9.0f;
        }
    }
    EXPECT_TRUE(throughGap);
    // Smoothed: near the 18.3 of hugging the wall's end, far below the 26 of the raw cell steps.
    EXPECT_GT(Length(r), 18.2f);
    // The lower bound comes from two slanted legs of sqrt(8.5^2 + 1.5^2), about 8.63 each, plus 1
    // along the wall's end: about 18.26.
    EXPECT_LT(Length(r), 20.5f);
}

TEST(PathFinder, OpenGroundIsOneStraightLeg) {
    const NavGrid g(20, 20);
    GridPathFinder finder;
    const PathResult r = finder.FindPath(g, {1.2f, 1.7f}, {17.3f, 11.1f});
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.points.size(), 2u);
}

TEST(PathFinder, NoPathIntoAWalledCell) {
    const NavGrid g = NavGrid::FromRows({
        ".......",
        "..###..",
        "..#.#..",
        "..###..",
        ".......",
    });
    GridPathFinder finder;
    // The enclosed cell (3, 2) is walkable but cut off.
    EXPECT_FALSE(finder.FindPath(g, {0.5f, 0.5f}, {3.5f, 2.5f}).found);
    EXPECT_EQ(finder.lastExpanded(), 0) << "a cut-off goal is known without a search";
    // A goal on the wall itself, with no snapping, has no path either.
    PathQuery exact;
    exact.snapRadius = 0;
    EXPECT_FALSE(finder.FindPath(g, {0.5f, 0.5f}, {2.5f, 2.5f}, exact).found);
    // With snapping, the nearest open cell outside the wall is the end.
    const PathResult snapped = finder.FindPath(g, {0.5f, 0.5f}, {2.2f, 2.5f});
    ExpectWalkable(g, snapped);
    // The path ends at the centre of the snapped cell, not at the requested point. Cell (1, 2) is
    // 0.7 away, while the enclosed cell (3, 2) is 1.3 away.
    EXPECT_EQ(snapped.points.back(), Vector3(1.5f, 2.5f, 0.0f));
    // Off the grid beyond the snap radius.
    EXPECT_FALSE(finder.FindPath(g, {0.5f, 0.5f}, {40.0f, 2.5f}).found);
}

TEST(PathFinder, NeverCutsACorner) {
    const NavGrid g = NavGrid::FromRows({
        "...",
        ".#.",
        "...",
    });
    GridPathFinder finder;
    std::vector<GridCell> cells;
    ASSERT_TRUE(finder.FindCells(g, {0, 0}, {2, 2}, cells));
    for (size_t i = 1; i < cells.size(); ++i) {
        const GridCell a = cells[i - 1], b = cells[i];
        if (a.x != b.x && a.y != b.y) {
            // These are the two cells that share the corner crossed by the diagonal from a to b.
            EXPECT_TRUE(g.IsWalkable(b.x, a.y));
            EXPECT_TRUE(g.IsWalkable(a.x, b.y));
        }
    }
    EXPECT_EQ(CellCost(cells), 4000);  // round the block on straight steps: no diagonal passes its corners
}

TEST(PathFinder, CostMatchesDijkstraOnRandomGrids) {
    Random::InitState(77);
    // One finder serves all the rounds, so state left over from an earlier search would show up as
    // a wrong cost.
    GridPathFinder finder;
    const float densities[] = {0.1f, 0.25f, 0.4f};
    for (int round = 0; round < 150; ++round) {
        NavGrid g(24, 18);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (Random::Value() < densities[round % 3]) g.SetWalkable(x, y, false);
        // Braced initialisers are evaluated from left to right, so the draws keep their order and
        // the seed gives the same cells with each compiler.
        const GridCell s{Random::Range(0, 24), Random::Range(0, 18)},
            e{Random::Range(0, 24), Random::Range(0, 18)};
        // Opened after the random fill, which may have blocked either cell.
        g.SetWalkable(s.x, s.y, true);
        g.SetWalkable(e.x, e.y, true);
        std::vector<GridCell> cells;
        const bool found = finder.FindCells(g, s, e, cells);
        const int64_t ref = ReferenceCost(g, s, e);
        ASSERT_EQ(found, ref >= 0) << "round " << round;
        if (found) {
            EXPECT_EQ(CellCost(cells), ref) << "round " << round;
            // Both draws can give the same cell. The cost is then 0, but ExpectWalkable still asks
            // for two points.
            const PathResult r = finder.FindPath(g, Vector3(g.CellCenter(s)), Vector3(g.CellCenter(e)));
            ExpectWalkable(g, r);
        }
    }
}

TEST(PathFinder, GridChangesAreSeenByTheNextSearch) {
    NavGrid g(8, 3);
    GridPathFinder finder;
    EXPECT_TRUE(finder.FindPath(g, {0.5f, 1.5f}, {7.5f, 1.5f}).found);
    // Both corners are inclusive, so this blocks column 4 in all three rows and splits the grid.
    g.SetRect(4, 0, 4, 2, false);
    EXPECT_FALSE(finder.FindPath(g, {0.5f, 1.5f}, {7.5f, 1.5f}).found);
    g.SetWalkable(4, 0, true);
    ExpectWalkable(g, finder.FindPath(g, {0.5f, 1.5f}, {7.5f, 1.5f}));
}
