#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/path/NavGrid.h"

namespace Engine {

struct PathQuery {
    // A start or end point on a blocked cell (or off the grid) moves to the nearest walkable cell at most
    // this many cells away; farther means no path.
    int snapRadius = 2;
    // Straightens the cell path into the fewest legs that stay on walkable cells.
    bool smooth = true;
};

struct PathResult {
    bool found = false;
    // From the start point to the end point. The first and last points are the given ones (z kept) when
    // they lie on walkable cells, else the centres of the cells they were moved to; corners take the start's
    // z.
    std::vector<Vector3> points;
    int expanded = 0;  // jump points the search closed
};

// Shortest paths over a NavGrid with eight neighbours and no corner cutting (a diagonal step needs both
// side cells open), found by A* over jump points. Keeps its working memory between searches; one finder
// serves one thread.
class GridPathFinder {
public:
    PathResult FindPath(const NavGrid& grid, Vector3 start, Vector3 end, const PathQuery& query = {});
    // The cell path from start to goal, both included; false when the goal cannot be reached.
    bool FindCells(const NavGrid& grid, GridCell start, GridCell goal, std::vector<GridCell>& out);
    int lastExpanded() const { return expanded_; }  // jump points the last search closed

    // Step costs: 1000 straight, 1414 diagonal.
    static constexpr uint32_t kStraight = 1000, kDiagonal = 1414;

private:
    struct Node {
        uint32_t g = 0;
        int32_t parent = -1;
        uint32_t stamp = 0;  // search that last touched the node
        bool closed = false;
    };
    struct Open {
        uint64_t key;  // f in the high half, h in the low half: lower f first, then nearer the goal
        int32_t index;
    };
    // Fills jumps_ with the turning cells of a shortest path, start and goal included.
    bool Search(const NavGrid& grid, GridCell start, GridCell goal);
    void BuildRuns(const NavGrid& grid);
    bool Snap(const NavGrid& grid, Vector2 p, int radius, GridCell& out) const;
    void Smooth(const NavGrid& grid, std::vector<Vector3>& pts) const;

    std::vector<Node> nodes_;
    std::vector<Open> open_;
    std::vector<GridCell> jumps_;
    // Per padded cell and straight direction (east, west, north, south): n > 0, the run from the cell stops
    // to look around after n steps; n <= 0, it ends against a wall after -n open steps.
    std::vector<int32_t> runs_;
    uint64_t runsRevision_ = 0;
    uint32_t stamp_ = 0;
    int expanded_ = 0;
};

}  // namespace Engine
