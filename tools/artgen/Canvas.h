#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace ArtGen {

using Engine::Color;
using Engine::Vector2;

// Signed distance in pixels from a point to a shape's edge: negative inside.
using Distance = std::function<float(Vector2)>;

namespace Sdf {
Distance Circle(Vector2 centre, float radius);
Distance Ellipse(Vector2 centre, Vector2 radii);
// A box with rounded corners, given by its centre and half size.
Distance RoundBox(Vector2 centre, Vector2 half, float radius);
// A segment with round ends.
Distance Capsule(Vector2 a, Vector2 b, float radius);
// Any simple polygon, convex or not.
Distance Polygon(std::vector<Vector2> points);
Distance Union(Distance a, Distance b);
Distance Subtract(Distance a, Distance cut);
Distance Intersect(Distance a, Distance b);
}  // namespace Sdf

// A sprite being drawn: premultiplied float colour, painted shape over shape with smooth edges.
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void Paint(const Distance& shape, const Color& color);
    // The shape in `outline`, then its inside shrunk by `thickness` in `fill`.
    void PaintOutlined(const Distance& shape, const Color& fill, const Color& outline, float thickness);
    // Pastes straight-alpha coverage (glyphs) in `color` with its top-left at (x, y).
    void PaintCoverage(const std::vector<uint8_t>& coverage, int w, int h, int x, int y, const Color& color);

    // Straight-alpha 8-bit pixels.
    Engine::Image ToImage() const;

private:
    int width_, height_;
    std::vector<float> rgba_;  // premultiplied
};

}  // namespace ArtGen
