/*
 * Turns sprite quads, nine-slices and partial fills into DrawList items. Sliced and the straight
 * fills cut the local rectangle and its texture coordinates in step, then go through Quad, which
 * picks a rectangle item or a polygon from the map. RadialFill builds its own fan unless the turn
 * is complete. Local space is y-up while pixels and texture rows run down, so the top edge (yMax)
 * pairs with v0 throughout.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

bool Affine2D::AxisAligned() const {
    // The tolerance follows the larger of the two axis scales: at scale 100, b and c may reach
    // 0.001. A quarter turn has a and d near zero, so it fails the test and is drawn as a polygon.
    const float scale = std::max({std::fabs(a), std::fabs(d), 1e-6f});
    return std::fabs(b) <= scale * 1e-5f && std::fabs(c) <= scale * 1e-5f;
}

namespace {
DrawItem ItemOf(const Texture* texture, const QuadStyle& style) {
    DrawItem item;
    item.texture = texture;
    item.color = style.color;
    item.grey = style.grey;
    item.clip = style.clip;
    return item;
}

// Texture coordinate of a local point inside `local`.
DrawVertex VertexAt(const Affine2D& toPixels, const Rect& local, const UvRect& uv, Vector2 p) {
    // A flat rectangle would divide by zero, so its fraction is 0. The y fraction is measured down
    // from yMax to match v.
    const float fx = local.width != 0 ? (p.x - local.x) / local.width : 0.0f;
    const float fy = local.height != 0 ? (local.yMax() - p.y) / local.height : 0.0f;
    const Vector2 q = toPixels.Apply(p);
    return {q.x, q.y, uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy};
}
}  // namespace

void SpriteGeometry::Quad(DrawList& list, const Texture* texture, const Affine2D& toPixels, const Rect& local,
                          UvRect uv, const QuadStyle& style) {
    // The colour is premultiplied, so 0 means fully transparent and nothing needs to be queued.
    if (local.width == 0 || local.height == 0 || style.color == 0) return;
    if (toPixels.AxisAligned()) {
        Vector2 p0 = toPixels.Apply({local.x, local.yMax()});  // top left
        Vector2 p1 = toPixels.Apply({local.xMax(), local.y});  // bottom right
        // A mirroring map can put the corners in reverse order. Swapping them gives the item x0 <=
        // x1, and swapping u along with them keeps the picture mirrored; y and v get the same
        // treatment.
        if (p0.x > p1.x) {
            std::swap(p0.x, p1.x);
            std::swap(uv.u0, uv.u1);
        }
        if (p0.y > p1.y) {
            std::swap(p0.y, p1.y);
            std::swap(uv.v0, uv.v1);
        }
        DrawItem item = ItemOf(texture, style);
        item.kind = DrawKind::Rect;
        item.x0 = p0.x;
        item.y0 = p0.y;
        item.x1 = p1.x;
        item.y1 = p1.y;
        item.u0 = uv.u0;
        item.v0 = uv.v0;
        item.u1 = uv.u1;
        item.v1 = uv.v1;
        list.AddRect(item);
        return;
    }
    // Clockwise from the top left as seen in local space; the corners must stay in outline order
    // to form a polygon.
    const DrawVertex v[4] = {
        VertexAt(toPixels, local, uv, {local.x, local.yMax()}),
        VertexAt(toPixels, local, uv, {local.xMax(), local.yMax()}),
        VertexAt(toPixels, local, uv, {local.xMax(), local.y}),
        VertexAt(toPixels, local, uv, {local.x, local.y}),
    };
    list.AddPolygon(ItemOf(texture, style), v, 4);
}

void SpriteGeometry::Sliced(DrawList& list, const Sprite& sprite, const Affine2D& toPixels, const Rect& local,
                            float borderScale, bool flipX, bool flipY, const QuadStyle& style) {
    const Texture* texture = sprite.texture().get();
    const SpriteBorder& b = sprite.border();
    UvRect uv = UvRect::Of(sprite);
    if (!b.any() || !texture) {
        if (flipX) std::swap(uv.u0, uv.u1);
        if (flipY) std::swap(uv.v0, uv.v1);
        Quad(list, texture, toPixels, local, uv, style);
        return;
    }
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const Rect& r = sprite.rect();
    // Borders in local units, shrunk evenly when the quad is smaller than both borders together.
    float left = b.left * borderScale, right = b.right * borderScale;
    float bottom = b.bottom * borderScale, top = b.top * borderScale;
    // A mirrored sprite shows its right border on the left, so the widths trade places here and
    // the texture columns are reversed below to match.
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
    const float w = std::fabs(local.width), h = std::fabs(local.height);
    // With borders 30 and 10 on a width of 20, k is 0.5 and they become 15 and 5, meeting exactly
    // with no centre column.
    if (left + right > w && left + right > 0) {
        const float k = w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > h && top + bottom > 0) {
        const float k = h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float xs[4] = {local.x, local.x + left, local.xMax() - right, local.xMax()};
    const float ys[4] = {local.yMax(), local.yMax() - top, local.y + bottom, local.y};  // top to bottom
    // Texture cuts use the unscaled border pixels, so a shrunken corner still shows its whole
    // border, only smaller.
    float us[4] = {r.x / tw, (r.x + b.left) / tw, (r.xMax() - b.right) / tw, r.xMax() / tw};
    float vs[4] = {r.y / th, (r.y + b.top) / th, (r.yMax() - b.bottom) / th, r.yMax() / th};
    if (flipX) std::reverse(us, us + 4);
    if (flipY) std::reverse(vs, vs + 4);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float x0 = xs[col], x1 = xs[col + 1], yTop = ys[row], yBottom = ys[row + 1];
            // A zero border or a squeezed-out centre leaves a strip without size, which is
            // skipped.
            if (x1 - x0 <= 0 || yTop - yBottom <= 0) continue;
            Quad(list, texture, toPixels, Rect::MinMaxRect(x0, yBottom, x1, yTop),
                 {us[col], vs[row], us[col + 1], vs[row + 1]}, style);
        }
    }
}

void SpriteGeometry::HorizontalFill(DrawList& list, const Texture* texture, const Affine2D& toPixels,
                                    const Rect& local, UvRect uv, float amount, const QuadStyle& style) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return;
    Rect part = local;
    part.width *= amount;
    // u is cut by the same share as the width, so the image is cropped, not squashed: u 0.2 to 0.6
    // at amount 0.25 ends at 0.3.
    uv.u1 = uv.u0 + (uv.u1 - uv.u0) * amount;
    Quad(list, texture, toPixels, part, uv, style);
}

void SpriteGeometry::VerticalFill(DrawList& list, const Texture* texture, const Affine2D& toPixels,
                                  const Rect& local, UvRect uv, float amount, const QuadStyle& style) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return;
    Rect part = local;
    part.height *= amount;
    // Less height keeps the bottom edge, because local y grows upwards, so v0 at the top is what
    // moves: v 0 to 1 at amount 0.25 starts at 0.75.
    uv.v0 = uv.v1 + (uv.v0 - uv.v1) * amount;
    Quad(list, texture, toPixels, part, uv, style);
}

void SpriteGeometry::RadialFill(DrawList& list, const Texture* texture, const Affine2D& toPixels,
                                const Rect& local, UvRect uv, float amount, bool clockwise,
                                const QuadStyle& style) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return;
    // A full turn is the plain quad, which can still become a rectangle item.
    if (amount >= 1.0f) {
        Quad(list, texture, toPixels, local, uv, style);
        return;
    }
    // Walk the rectangle's outline from twelve o'clock; the pie is the centre plus the outline points
    // passed, cut at the end angle. Angles run clockwise from the top when `clockwise`.
    const Vector2 c = local.center();
    const float hw = local.width * 0.5f, hh = local.height * 0.5f;
    auto pointAt = [&](float turn) {  // on the outline at a share of a full turn
        const float angle = turn * 2.0f * Mathf::PI;
        const float dx = std::sin(angle) * (clockwise ? 1.0f : -1.0f), dy = std::cos(angle);
        const float sx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
        const float sy = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
        const float s = std::min(sx, sy);
        return Vector2{c.x + dx * s, c.y + dy * s};
    };
    // Turns at which the outline passes a corner, for this rectangle's proportions.
    const float cornerTurn = std::atan2(hw, hh) / (2.0f * Mathf::PI);
    const float corners[4] = {cornerTurn, 0.5f - cornerTurn, 0.5f + cornerTurn, 1.0f - cornerTurn};
    // At most seven are used: the centre, the start, four corners and the end.
    DrawVertex v[8];
    size_t n = 0;
    v[n++] = VertexAt(toPixels, local, uv, c);
    v[n++] = VertexAt(toPixels, local, uv, pointAt(0.0f));
    // Corners are in rising order, so the fan's outline stays ordered. On a square, amount 0.25
    // passes one corner and yields four vertices.
    for (float corner : corners)
        if (corner < amount) v[n++] = VertexAt(toPixels, local, uv, pointAt(corner));
    v[n++] = VertexAt(toPixels, local, uv, pointAt(amount));
    list.AddPolygon(ItemOf(texture, style), v, n);
}

}  // namespace Engine
