/*
 * Turns shapes described by distance functions into pixels. The Sdf functions return closures that
 * hold copies of their inputs, so they can be nested freely and outlive the call that built them.
 * Canvas asks such a closure for the distance at each pixel centre, turns it into coverage and
 * blends the colour over what is already there. Because later paint covers earlier paint, callers
 * draw from back to front and call ToImage at the end.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ArtGen {

namespace Sdf {

Distance Circle(Vector2 c, float r) {
    return [=](Vector2 p) { return (p - c).Magnitude() - r; };
}

// The distance is exact on the edge but scaled by the smaller radius elsewhere. With radii 10 and
// 4, a point one pixel beyond the long end gives 0.4, so outlines come out wider there. Both radii
// must be above zero.
Distance Ellipse(Vector2 c, Vector2 radii) {
    return [=](Vector2 p) {
        const Vector2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
        return (q.Magnitude() - 1.0f) * std::min(radii.x, radii.y);
    };
}

Distance RoundBox(Vector2 c, Vector2 half, float r) {
    // A radius larger than a half side would turn the inner box inside out. Half size 10 by 4 with
    // radius 6 is cut to 4, which gives fully round ends.
    r = std::min({r, half.x, half.y});
    return [=](Vector2 p) {
        const float qx = std::fabs(p.x - c.x) - (half.x - r), qy = std::fabs(p.y - c.y) - (half.y - r);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

Distance Capsule(Vector2 a, Vector2 b, float r) {
    return [=](Vector2 p) {
        const Vector2 pa = p - a, ba = b - a;
        const float len = Vector2::Dot(ba, ba);
        // h is the nearest point along the segment, from 0 at a to 1 at b. Equal ends have no
        // direction, so h stays 0 and the shape is a circle.
        const float h = len > 0 ? std::clamp(Vector2::Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
        return (pa - ba * h).Magnitude() - r;
    };
}

Distance Polygon(std::vector<Vector2> pts) {
    return [pts = std::move(pts)](Vector2 p) {
        float best = 1e30f;
        bool inside = false;
        // j trails i and starts at the last point, which closes the outline. Points may run in
        // either direction, since the sign comes from counting crossings.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vector2 a = pts[j], b = pts[i];
            const Vector2 pa = p - a, ba = b - a;
            const float len = Vector2::Dot(ba, ba);
            const float h = len > 0 ? std::clamp(Vector2::Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, (pa - ba * h).Magnitude());
            // An edge counts when its ends lie on different sides of the point's row. That also
            // rules out level edges, whose height would make the division by zero.
            if (((a.y > p.y) != (b.y > p.y)) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Distance Union(Distance a, Distance b) {
    return [=](Vector2 p) { return std::min(a(p), b(p)); };
}

Distance Subtract(Distance a, Distance cut) {
    return [=](Vector2 p) { return std::max(a(p), -cut(p)); };
}

Distance Intersect(Distance a, Distance b) {
    return [=](Vector2 p) { return std::max(a(p), b(p)); };
}

}  // namespace Sdf

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::Paint(const Distance& shape, const Color& color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // The edge is spread over one pixel: distance -0.5 gives full coverage, 0 gives half,
            // 0.5 gives none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const float a = color.a * coverage;
            float* px = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
            px[0] = color.r * a + px[0] * (1.0f - a);
            px[1] = color.g * a + px[1] * (1.0f - a);
            px[2] = color.b * a + px[2] * (1.0f - a);
            px[3] = a + px[3] * (1.0f - a);
        }
    }
}

void Canvas::PaintOutlined(const Distance& shape, const Color& fill, const Color& outline, float thickness) {
    Paint(shape, outline);
    // Adding the thickness moves the edge inwards, and the rim is what the fill leaves uncovered.
    // A part thinner than twice the thickness shows hardly any fill.
    Paint([&](Vector2 p) { return shape(p) + thickness; }, fill);
}

void Canvas::PaintCoverage(const std::vector<uint8_t>& coverage, int w, int h, int x0, int y0,
                           const Color& color) {
    for (int y = 0; y < h; ++y) {
        const int ty = y0 + y;
        // Rows and columns outside the canvas are dropped, so glyphs may hang over its edge.
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= width_) continue;
            const float a = color.a * static_cast<float>(coverage[static_cast<size_t>(y) * w + x]) / 255.0f;
            if (a <= 0.0f) continue;
            float* px = &rgba_[(static_cast<size_t>(ty) * width_ + tx) * 4];
            px[0] = color.r * a + px[0] * (1.0f - a);
            px[1] = color.g * a + px[1] * (1.0f - a);
            px[2] = color.b * a + px[2] * (1.0f - a);
            px[3] = a + px[3] * (1.0f - a);
        }
    }
}

Engine::Image Canvas::ToImage() const {
    Engine::Image img(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float* px = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
            // Colour is divided by alpha to undo the premultiplying, and an empty pixel gives 0 in
            // place of a division by zero. White at half coverage holds 0.5 and becomes 255 with
            // alpha 128.
            const float a = std::clamp(px[3], 0.0f, 1.0f);
            auto channel = [a](float c) {
                return static_cast<uint32_t>(
                    std::lround(std::clamp(a > 0 ? c / a : 0.0f, 0.0f, 1.0f) * 255.0f));
            };
            img.Set(x, y,
                    Engine::PackRGBA(channel(px[0]), channel(px[1]), channel(px[2]),
                                     static_cast<uint32_t>(std::lround(a * 255.0f))));
        }
    }
    return img;
}

}  // namespace ArtGen
