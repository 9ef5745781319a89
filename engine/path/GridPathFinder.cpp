#include "engine/path/GridPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Engine {

namespace {

uint32_t Octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    const int lo = std::min(dx, dy), hi = std::max(dx, dy);
    return static_cast<uint32_t>(hi) * GridPathFinder::kStraight +
           static_cast<uint32_t>(lo) * (GridPathFinder::kDiagonal - GridPathFinder::kStraight);
}

struct OpenLess {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a.key > b.key;  // std heaps keep the greatest on top; this makes it the least key
    }
};

}  // namespace

bool GridPathFinder::Snap(const NavGrid& grid, Vector2 p, int radius, GridCell& out) const {
    const GridCell c = grid.WorldToCell(p);
    if (grid.IsWalkable(c)) {
        out = c;
        return true;
    }
    float best = std::numeric_limits<float>::infinity();
    bool found = false;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const GridCell n{c.x + dx, c.y + dy};
            if (!grid.IsWalkable(n)) continue;
            const float d = (grid.CellCenter(n) - p).SqrMagnitude();
            if (d < best) {
                best = d;
                out = n;
                found = true;
            }
        }
    return found;
}

// A* over jump points. With no corner cutting, optimal paths can be taken to go diagonally as early as
// possible; a move then only needs to be looked at where such a path may turn:
//  - after a straight step, only onward, unless a side cell is open while the cell behind it is blocked (the
//    side cell and the diagonal towards it could not have been reached any other way as cheaply);
//  - after a diagonal step, onward diagonally and along its two straight parts.
// A straight run stops at such a cell; a diagonal run stops where one of its straight runs would stop. The
// straight runs do not depend on the goal, so they are measured once per grid revision.

namespace {
constexpr int kEast = 0, kWest = 1, kNorth = 2, kSouth = 3;
}  // namespace

void GridPathFinder::BuildRuns(const NavGrid& grid) {
    const int stride = grid.stride();
    const uint8_t* open = grid.paddedCells();
    const int count = stride * (grid.height() + 2);
    runs_.assign(static_cast<size_t>(count) * 4, 0);
    const int steps[4] = {1, -1, stride, -stride};
    for (int dir = 0; dir < 4; ++dir) {
        const int d = steps[dir], side = (dir < 2) ? stride : 1;
        // Each cell needs the value of the cell ahead of it first.
        const int first = d > 0 ? count - 1 - stride - 1 : stride + 1,
                  last = d > 0 ? stride : count - stride - 1;
        const int inc = d > 0 ? -1 : 1;
        for (int i = first; i != last + inc; i += inc) {
            if (!open[i]) continue;
            const int n = i + d;
            int v;
            if (!open[n]) {
                v = 0;
            } else if ((open[n + side] && !open[n + side - d]) || (open[n - side] && !open[n - side - d])) {
                v = 1;
            } else {
                const int ahead = runs_[static_cast<size_t>(n) * 4 + dir];
                v = ahead > 0 ? ahead + 1 : ahead - 1;
            }
            runs_[static_cast<size_t>(i) * 4 + dir] = v;
        }
    }
    runsRevision_ = grid.revision();
}

bool GridPathFinder::Search(const NavGrid& grid, GridCell start, GridCell goal) {
    jumps_.clear();
    expanded_ = 0;
    if (!grid.Connected(start, goal)) return false;
    const int stride = grid.stride();
    const size_t count = static_cast<size_t>(stride) * static_cast<size_t>(grid.height() + 2);
    if (nodes_.size() != count) {
        nodes_.assign(count, Node{});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // the stamp wrapped: forget every old mark
        for (auto& n : nodes_) n.stamp = 0;
        stamp_ = 1;
    }
    if (runs_.size() != count * 4 || runsRevision_ != grid.revision()) BuildRuns(grid);
    open_.clear();

    const uint8_t* open = grid.paddedCells();
    const int32_t* runs = runs_.data();
    const int startIndex = grid.Padded(start.x, start.y), goalIndex = grid.Padded(goal.x, goal.y);
    const int goalX = goalIndex % stride, goalY = goalIndex / stride;
    const int steps[4] = {1, -1, stride, -stride};

    // The straight run from cell i at (x, y): the cell where it must stop and look around (the goal when
    // it lies on the way), or -1 when it ends against a wall.
    auto straight = [&](int i, int x, int y, int dir) -> int {
        const int v = runs[static_cast<size_t>(i) * 4 + dir];
        const int reach = v > 0 ? v : -v;
        int toGoal = -1;
        if (dir < 2) {
            if (goalY == y) toGoal = dir == kEast ? goalX - x : x - goalX;
        } else if (goalX == x) {
            toGoal = dir == kNorth ? goalY - y : y - goalY;
        }
        if (toGoal > 0 && toGoal <= reach) return goalIndex;
        return v > 0 ? i + v * steps[dir] : -1;
    };
    // The diagonal run from cell i at (x, y) by (sx, sy), each +-1.
    auto diagonal = [&](int i, int x, int y, int sx, int sy) -> int {
        const int dx = sx, dy = sy * stride, dirX = sx > 0 ? kEast : kWest, dirY = sy > 0 ? kNorth : kSouth;
        for (;;) {
            if (!open[i + dx] || !open[i + dy]) return -1;  // no corner cutting
            i += dx + dy;
            x += sx;
            y += sy;
            if (!open[i]) return -1;
            if (i == goalIndex) return i;
            if (straight(i, x, y, dirX) >= 0 || straight(i, x, y, dirY) >= 0) return i;
        }
    };

    auto push = [&](int index, uint32_t g) {
        const uint32_t hh = Octile(goalX - index % stride, goalY - index / stride);
        open_.push_back({(static_cast<uint64_t>(g + hh) << 32) | hh, index});
        std::push_heap(open_.begin(), open_.end(), OpenLess{});
    };
    auto reach = [&](int from, int to) {
        if (to < 0) return;
        const uint32_t g = nodes_[from].g + Octile(to % stride - from % stride, to / stride - from / stride);
        Node& n = nodes_[to];
        if (n.stamp != stamp_) {
            n = Node{g, from, stamp_, false};
            push(to, g);
        } else if (!n.closed && g < n.g) {
            n.g = g;
            n.parent = from;
            push(to, g);
        }
    };

    nodes_[startIndex] = Node{0, -1, stamp_, false};
    push(startIndex, 0);
    bool reached = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), OpenLess{});
        const Open top = open_.back();
        open_.pop_back();
        Node& cur = nodes_[top.index];
        if (cur.closed) continue;  // a stale entry of a node reached more cheaply since
        cur.closed = true;
        ++expanded_;
        const int i = top.index, x = i % stride, y = i / stride;
        if (i == goalIndex) {
            reached = true;
            break;
        }
        if (cur.parent < 0) {
            for (int dir = 0; dir < 4; ++dir) reach(i, straight(i, x, y, dir));
            for (int sy : {1, -1})
                for (int sx : {1, -1}) reach(i, diagonal(i, x, y, sx, sy));
            continue;
        }
        const int px = cur.parent % stride, py = cur.parent / stride;
        const int sx = (x > px) - (x < px), sy = (y > py) - (y < py);
        if (sx != 0 && sy != 0) {
            reach(i, straight(i, x, y, sx > 0 ? kEast : kWest));
            reach(i, straight(i, x, y, sy > 0 ? kNorth : kSouth));
            reach(i, diagonal(i, x, y, sx, sy));
        } else if (sx != 0) {
            reach(i, straight(i, x, y, sx > 0 ? kEast : kWest));
            for (int s : {1, -1}) {
                // A side cell is forced when the cell behind it is blocked.
                if (!open[i + s * stride] || open[i + s * stride - sx]) continue;
                reach(i, straight(i, x, y, s > 0 ? kNorth : kSouth));
                reach(i, diagonal(i, x, y, sx, s));
            }
        } else {
            reach(i, straight(i, x, y, sy > 0 ? kNorth : kSouth));
            for (int s : {1, -1}) {
                if (!open[i + s] || open[i + s - sy * stride]) continue;
                reach(i, straight(i, x, y, s > 0 ? kEast : kWest));
                reach(i, diagonal(i, x, y, s, sy));
            }
        }
    }
    if (!reached) return false;
    for (int i = goalIndex; i >= 0; i = nodes_[i].parent) jumps_.push_back({i % stride - 1, i / stride - 1});
    std::reverse(jumps_.begin(), jumps_.end());
    return true;
}

bool GridPathFinder::FindCells(const NavGrid& grid, GridCell start, GridCell goal,
                               std::vector<GridCell>& out) {
    out.clear();
    if (!Search(grid, start, goal)) return false;
    out.push_back(jumps_.front());
    for (size_t k = 1; k < jumps_.size(); ++k) {
        GridCell c = jumps_[k - 1];
        const GridCell to = jumps_[k];
        const int sx = (to.x > c.x) - (to.x < c.x), sy = (to.y > c.y) - (to.y < c.y);
        while (!(c == to)) {
            c.x += sx;
            c.y += sy;
            out.push_back(c);
        }
    }
    return true;
}

void GridPathFinder::Smooth(const NavGrid& grid, std::vector<Vector3>& pts) const {
    // In place: from each kept point, go straight to the farthest point the line of sight reaches in turn.
    if (pts.size() < 3) return;
    size_t kept = 1, anchor = 0;
    while (anchor + 1 < pts.size()) {
        size_t j = anchor + 1;
        const Vector2 a = pts[anchor].XY();
        while (j + 1 < pts.size() && grid.LineWalkable(a, pts[j + 1].XY())) ++j;
        pts[kept++] = pts[j];
        anchor = j;
    }
    pts.resize(kept);
}

PathResult GridPathFinder::FindPath(const NavGrid& grid, Vector3 start, Vector3 end, const PathQuery& query) {
    PathResult r;
    GridCell s, e;
    if (!Snap(grid, start.XY(), query.snapRadius, s) || !Snap(grid, end.XY(), query.snapRadius, e)) return r;
    if (!Search(grid, s, e)) {
        r.expanded = expanded_;
        return r;
    }
    r.found = true;
    r.expanded = expanded_;
    const bool startOnGrid = grid.WorldToCell(start.XY()) == s;
    const bool endOnGrid = grid.WorldToCell(end.XY()) == e;
    std::vector<Vector3>& pts = r.points;
    auto at = [&](GridCell c) {
        const Vector2 p = grid.CellCenter(c);
        return Vector3(p.x, p.y, start.z);
    };
    if (jumps_.size() == 1) {
        pts.push_back(startOnGrid ? start : at(s));
        pts.push_back(endOnGrid ? end : at(e));
        return r;
    }
    // The turning cells, then the fewest straight legs between them.
    pts.reserve(jumps_.size() + 2);
    for (const GridCell& c : jumps_) pts.push_back(at(c));
    if (query.smooth) Smooth(grid, pts);
    // The exact end points replace their cell centres where the first and last legs stay walkable from them.
    if (startOnGrid) {
        if (grid.LineWalkable(start.XY(), pts[1].XY())) {
            pts.front() = start;
        } else {
            std::vector<Vector3> withStart;
            withStart.reserve(pts.size() + 2);
            withStart.push_back(start);
            withStart.insert(withStart.end(), pts.begin(), pts.end());
            pts.swap(withStart);
        }
    }
    if (endOnGrid) {
        if (grid.LineWalkable(pts[pts.size() - 2].XY(), end.XY()))
            pts.back() = end;
        else
            pts.push_back(end);
    }
    return r;
}

}  // namespace Engine
