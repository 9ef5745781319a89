/*
 * Stores walkability as one byte per cell inside a blocked border and answers line and
 * connectivity questions on it. Edits end in Changed, which marks the regions stale and takes a
 * new revision; the regions are flooded again only when Connected next needs them. World points
 * enter through ToGrid, so the lookups and the line walk work in cell units.
 */
#include "engine/path/NavGrid.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {

namespace {
// One counter for all grids, so two grids edited separately cannot arrive at the same number. The
// first value handed out is 1, which leaves 0 to default-made grids.
std::atomic<uint64_t> g_revisions{0};
}  // namespace

void NavGrid::Changed() {
    regionsDirty_ = true;
    revision_ = ++g_revisions;
}

NavGrid::NavGrid(int width, int height, float cellSize, Vector2 origin)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      cellSize_(cellSize > 0.0f ? cellSize : 1.0f),
      origin_(origin),
      cells_(static_cast<size_t>(width_ + 2) * static_cast<size_t>(height_ + 2), 0) {
    // The vector starts all blocked, border included, and only the inner cells are opened: a 3 x 2
    // grid holds 5 x 4 = 20 bytes, 6 of them set to 1.
    for (int y = 0; y < height_; ++y) std::fill_n(cells_.begin() + Padded(0, y), width_, uint8_t{1});
    Changed();
}

NavGrid NavGrid::FromRows(const std::vector<std::string>& rows, float cellSize, Vector2 origin) {
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    NavGrid g(static_cast<int>(w), static_cast<int>(rows.size()), cellSize, origin);
    for (size_t row = 0; row < rows.size(); ++row) {
        // Text runs downwards while y grows upwards: of 3 rows, row 0 lands at y = 2 and row 2 at
        // y = 0.
        const int y = g.height_ - 1 - static_cast<int>(row);
        for (int x = 0; x < g.width_; ++x) {
            // The length test comes first, so a short row is not indexed past its end.
            const bool open = static_cast<size_t>(x) < rows[row].size() && rows[row][x] != '#';
            g.cells_[g.Padded(x, y)] = open ? 1 : 0;
        }
    }
    // The cells were written directly after the constructor took its revision, so a new one is
    // needed.
    g.Changed();
    return g;
}

void NavGrid::SetWalkable(int x, int y, bool walkable) {
    if (!InBounds(x, y)) return;
    cells_[Padded(x, y)] = walkable ? 1 : 0;
    Changed();
}

void NavGrid::SetRect(int x0, int y0, int x1, int y1, bool walkable) {
    // Clipping lets the loops write without bounds checks. A rectangle wholly outside ends up with
    // its low end above its high end and writes nothing, though the revision still moves on.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_ - 1);
    y1 = std::min(y1, height_ - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cells_[Padded(x, y)] = walkable ? 1 : 0;
    Changed();
}

void NavGrid::SetWorldRect(Vector2 min, Vector2 max, bool walkable) {
    // With a.x = 1.2 and b.x = 3.6 the columns are ceil(0.7) = 1 to floor(3.1) = 3, whose centres
    // 1.5, 2.5 and 3.5 all lie inside.
    const Vector2 a = ToGrid(min), b = ToGrid(max);
    // A centre (i + 0.5) lies inside [a, b] for i from ceil(a - 0.5) to floor(b - 0.5).
    SetRect(static_cast<int>(std::ceil(a.x - 0.5f)), static_cast<int>(std::ceil(a.y - 0.5f)),
            static_cast<int>(std::floor(b.x - 0.5f)), static_cast<int>(std::floor(b.y - 0.5f)), walkable);
}

GridCell NavGrid::WorldToCell(Vector2 p) const {
    // A plain cast would round towards zero and put -0.2 into cell 0; floor gives -1, which is
    // outside the grid.
    const Vector2 g = ToGrid(p);
    return {static_cast<int>(std::floor(g.x)), static_cast<int>(std::floor(g.y))};
}

Vector2 NavGrid::CellCenter(GridCell c) const {
    return {origin_.x + (static_cast<float>(c.x) + 0.5f) * cellSize_,
            origin_.y + (static_cast<float>(c.y) + 0.5f) * cellSize_};
}

// Walks from cell to cell along the line, crossing whichever border comes first, and fails at the
// first blocked cell.
bool NavGrid::LineWalkable(Vector2 wa, Vector2 wb) const {
    const Vector2 a = ToGrid(wa), b = ToGrid(wb);
    int x = static_cast<int>(std::floor(a.x)), y = static_cast<int>(std::floor(a.y));
    const int xEnd = static_cast<int>(std::floor(b.x)), yEnd = static_cast<int>(std::floor(b.y));
    if (!IsWalkable(x, y)) return false;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    constexpr float inf = 1e30f;
    // Ray parameter at which the line crosses the next vertical / horizontal cell border, and per cell.
    const float tdx = sx != 0 ? 1.0f / std::fabs(dx) : inf, tdy = sy != 0 ? 1.0f / std::fabs(dy) : inf;
    // From a.x = 0.25 with dx = 2, tdx is 0.5, so the first border is met at 0.75 * 0.5 = 0.375
    // and the next at 0.875. An axis without movement stays at inf and is not chosen while the
    // other still has borders to cross.
    float tx = sx > 0 ? (std::floor(a.x) + 1.0f - a.x) * tdx : (sx < 0 ? (a.x - std::floor(a.x)) * tdx : inf);
    float ty = sy > 0 ? (std::floor(a.y) + 1.0f - a.y) * tdy : (sy < 0 ? (a.y - std::floor(a.y)) * tdy : inf);
    // Every step moves one cell closer in x or y; a rounding slip ends the walk early, which reads as
    // blocked.
    int steps = std::abs(xEnd - x) + std::abs(yEnd - y);
    // A corner step moves in both x and y but uses one count, so the count is an upper limit on
    // the steps.
    while ((x != xEnd || y != yEnd) && steps-- > 0) {
        constexpr float tie = 1e-6f;
        if (std::fabs(tx - ty) < tie) {
            // Through a corner: both side cells must be open, then the diagonal one.
            if (!IsWalkable(x + sx, y) || !IsWalkable(x, y + sy)) return false;
            x += sx;
            y += sy;
            tx += tdx;
            ty += tdy;
        } else if (tx < ty) {
            x += sx;
            tx += tdx;
        } else {
            y += sy;
            ty += tdy;
        }
        if (!IsWalkable(x, y)) return false;
    }
    return x == xEnd && y == yEnd;
}

// Fills a cache through a const grid, so the first Connected call after an edit writes to the
// object.
void NavGrid::BuildRegions() const {
    region_.assign(cells_.size(), -1);
    std::vector<int> stack;
    // Neighbours in the padded array: right, left, the row above, the row below.
    const int offsets[4] = {1, -1, stride(), -stride()};
    int next = 0;
    for (int start = 0; start < static_cast<int>(cells_.size()); ++start) {
        if (!cells_[start] || region_[start] >= 0) continue;
        // Without corner cutting, every diagonal step has an open side cell, so four-way regions are the
        // regions of eight-way walking. The blocked border keeps the walk inside.
        region_[start] = next;
        // A cell gets its number when it is pushed, not when it is popped, so it enters the stack
        // only once.
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            for (int o : offsets) {
                const int j = i + o;
                if (cells_[j] && region_[j] < 0) {
                    region_[j] = next;
                    stack.push_back(j);
                }
            }
        }
        ++next;
    }
    regionsDirty_ = false;
}

bool NavGrid::Connected(GridCell a, GridCell b) const {
    // Blocked cells all carry region -1 and would compare as connected, so they are turned away
    // first.
    if (!IsWalkable(a) || !IsWalkable(b)) return false;
    if (regionsDirty_) BuildRegions();
    return region_[Padded(a.x, a.y)] == region_[Padded(b.x, b.y)];
}

}  // namespace Engine
