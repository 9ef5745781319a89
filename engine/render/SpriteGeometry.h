#pragma once

#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after `inner`.
    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    // No rotation or shear: rectangles stay axis-aligned.
    bool AxisAligned() const;
    // The x/y plane of a transform matrix.
    static Affine2D FromMatrix(const Matrix4x4& m) {
        return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[3][0], m.m[3][1]};
    }
};

// Texture coordinates of a quad: (u0, v0) at its top-left corner, (u1, v1) at its bottom-right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    static UvRect Of(const Sprite& s) {
        const Rect r = s.uvRect();
        return {r.x, r.y, r.xMax(), r.yMax()};
    }
};

// How a quad is tinted and clipped.
struct QuadStyle {
    uint32_t color = 0xFFFFFFFFu;  // premultiplied
    uint8_t grey = 0;
    RectInt clip;
};

// Geometry shared by sprite renderers and UI images. `local` rectangles are y-up; `toPixels` maps them
// into target pixels (y down).
struct SpriteGeometry {
    // A textured quad; an axis-aligned rectangle item when the map allows one, else two triangles.
    static void Quad(DrawList& list, const Texture* texture, const Affine2D& toPixels, const Rect& local,
                     UvRect uv, const QuadStyle& style);
    // Nine-slice: the corners keep their size (the sprite's border pixels times `borderScale`, local units
    // per texture pixel), edges and centre stretch to fill `local`.
    static void Sliced(DrawList& list, const Sprite& sprite, const Affine2D& toPixels, const Rect& local,
                       float borderScale, bool flipX, bool flipY, const QuadStyle& style);
    // The part of a quad from its left edge to `amount` of its width.
    static void HorizontalFill(DrawList& list, const Texture* texture, const Affine2D& toPixels,
                               const Rect& local, UvRect uv, float amount, const QuadStyle& style);
    // The part of a quad from its bottom edge to `amount` of its height.
    static void VerticalFill(DrawList& list, const Texture* texture, const Affine2D& toPixels,
                             const Rect& local, UvRect uv, float amount, const QuadStyle& style);
    // A pie of a quad: `amount` of a full turn around the centre, from twelve o'clock, clockwise or not
    // (a fan from the centre, so pies past half a turn draw right too).
    static void RadialFill(DrawList& list, const Texture* texture, const Affine2D& toPixels,
                           const Rect& local, UvRect uv, float amount, bool clockwise,
                           const QuadStyle& style);
};

}  // namespace Engine
