/*
 * Describes rectangles by minimum corner and size, in floats and in whole pixels, and derives the
 * far edges on demand. The minimum edges belong to a rectangle and the maximum edges do not, so
 * neighbours sharing an edge neither overlap nor both contain a point on it. Sizes are stored as
 * given, without reordering corners or rejecting negatives.
 */
#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // Expects min <= max on both axes; swapped arguments give a negative size, and Contains is
    // then false for every point.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: [0, 4) and [4, 8) only touch, so they do not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // Grows the rectangle to hold `p`.
    constexpr void Encapsulate(Vector2 p) {
        // The present corner always counts, so a default Rect grown to (5, 5) also covers the
        // origin. Start from the first point to bound a set of points.
        const float x0 = std::min(x, p.x), y0 = std::min(y, p.y);
        const float x1 = std::max(xMax(), p.x), y1 = std::max(yMax(), p.y);
        *this = MinMaxRect(x0, y0, x1, y1);
    }
};

// A rectangle of whole pixels.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    // The sum must fit an int, as signed overflow is undefined.
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const RectInt&) const = default;
    constexpr RectInt Intersect(const RectInt& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        // Disjoint inputs would give negative sizes, so these stop at 0: x ranges 0..4 and 6..10
        // give x = 6, width = 0, and empty() reports it.
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

}  // namespace Engine
