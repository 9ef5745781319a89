#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

struct GridCell {
    int x = 0, y = 0;
    constexpr bool operator==(const GridCell&) const = default;
};

// A walkability grid laid over the world: cell (0, 0) has its lower-left corner at `origin`, cells are
// `cellSize` wide, x grows right and y grows up. Outside the grid nothing is walkable.
class NavGrid {
public:
    NavGrid() = default;
    // All cells walkable.
    NavGrid(int width, int height, float cellSize = 1.0f, Vector2 origin = {});
    // From rows of text, the top row first: '#' marks a blocked cell, any other character a walkable one.
    // Rows shorter than the longest are padded with blocked cells.
    static NavGrid FromRows(const std::vector<std::string>& rows, float cellSize = 1.0f, Vector2 origin = {});

    int width() const { return width_; }
    int height() const { return height_; }
    float cellSize() const { return cellSize_; }
    Vector2 origin() const { return origin_; }

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool IsWalkable(int x, int y) const { return InBounds(x, y) && cells_[Padded(x, y)] != 0; }
    bool IsWalkable(GridCell c) const { return IsWalkable(c.x, c.y); }
    void SetWalkable(int x, int y, bool walkable);
    // Cells x0..x1, y0..y1, both ends included, clipped to the grid.
    void SetRect(int x0, int y0, int x1, int y1, bool walkable);
    // Cells whose centres lie inside the world rectangle.
    void SetWorldRect(Vector2 min, Vector2 max, bool walkable);

    GridCell WorldToCell(Vector2 p) const;
    Vector2 CellCenter(GridCell c) const;
    // World point in cell units (the grid's own coordinates).
    Vector2 ToGrid(Vector2 p) const { return (p - origin_) / cellSize_; }

    // True when a walker can go straight from a to b (world points) through walkable cells only; a line
    // through the shared corner of two cells needs both of them walkable.
    bool LineWalkable(Vector2 a, Vector2 b) const;

    // Whether two walkable cells are joined by some walk (regions are computed again after a change).
    bool Connected(GridCell a, GridCell b) const;

    // The cells with a blocked border one cell wide, row by row from the bottom: cell (x, y) is at
    // Padded(x, y), valid for x in -1..width and y in -1..height. Searches read it without bounds checks.
    const uint8_t* paddedCells() const { return cells_.data(); }
    int stride() const { return width_ + 2; }
    int Padded(int x, int y) const { return (y + 1) * (width_ + 2) + (x + 1); }

    // Changes whenever a cell changes; grids of different contents never share one. Searches key derived
    // tables on it.
    uint64_t revision() const { return revision_; }

private:
    void BuildRegions() const;
    void Changed();

    int width_ = 0, height_ = 0;
    float cellSize_ = 1.0f;
    Vector2 origin_{};
    std::vector<uint8_t> cells_;           // 1 walkable, 0 blocked; padded as above
    mutable std::vector<int32_t> region_;  // connected region per padded cell, -1 for blocked cells
    mutable bool regionsDirty_ = true;
    uint64_t revision_ = 0;
};

}  // namespace Engine
