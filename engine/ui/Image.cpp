/*
 * Builds the mesh and the layout sizes of a sprite element. OnPopulateMesh picks a generator by
 * the image type, and the generators combine a rectangle in canvas units with texture coordinates
 * from DataUtility. pixelsPerUnit links the two scales and is shared by the borders, the preferred
 * sizes and SetNativeSize. Setters that can alter size or texture mark everything dirty, while
 * those that only reshape the mesh mark just the vertices.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// fmod keeps the sign of its input, so negative angles need a full turn added: -90 becomes 270.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// Where the ray from `c` at `degrees` leaves the unit square.
Vector2 ExitPoint(Vector2 c, float degrees) {
    const float rad = degrees * Mathf::Deg2Rad;
    const float dx = std::cos(rad), dy = std::sin(rad);
    float t = 1e9f;
    // Each side the ray heads for gives a distance, and the nearest one wins. Directions within
    // 1e-6 of parallel to a side are ignored: from the bottom edge's middle at 180 degrees, the
    // sine may round to a tiny negative number, and testing the bottom side would then give
    // distance 0 and return the centre itself.
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0.0f;
    return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

}  // namespace

Vector4 DataUtility::GetOuterUV(const Sprite* sprite) {
    if (!sprite) return {};
    const Rect uv = sprite->uvRect();  // v down the texture's rows
    // Turns v upside down, so the rectangle's lower edge becomes the smaller v: rows from 0.25 to
    // 0.5 become 0.5 to 0.75.
    return {uv.xMin(), 1.0f - uv.yMax(), uv.xMax(), 1.0f - uv.yMin()};
}

Vector4 DataUtility::GetInnerUV(const Sprite* sprite) {
    if (!sprite || !sprite->texture()) return {};
    const Texture& t = *sprite->texture();
    if (t.width() == 0 || t.height() == 0) return {};
    const Rect r = sprite->rect();  // texture pixels, origin top left
    const SpriteBorder& b = sprite->border();
    const float iw = 1.0f / static_cast<float>(t.width()), ih = 1.0f / static_cast<float>(t.height());
    // Moves each side inwards by its border before scaling to 0..1 and flipping v. In a texture
    // 100 pixels high, a sprite ending at row 40 with a bottom border of 10 gets an inner lower v
    // of 1 - 30 / 100 = 0.7.
    return {(r.x + b.left) * iw, 1.0f - (r.yMax() - b.bottom) * ih, (r.xMax() - b.right) * iw,
            1.0f - (r.y + b.top) * ih};
}

Vector4 DataUtility::GetPadding(const Sprite*) {
    return {};
}

Vector2 DataUtility::GetMinSize(const Sprite* sprite) {
    if (!sprite) return {};
    const SpriteBorder& b = sprite->border();
    return {b.left + b.right, b.bottom + b.top};
}

// Members are listed by hand, so a new field has to be added here or copies will get its default.
// The sprites are shared with the source, not duplicated.
Image::Image(const Image& other)
    : MaskableGraphic(other),
      sprite_(other.sprite_),
      override_(other.override_),
      type_(other.type_),
      preserveAspect_(other.preserveAspect_),
      fillCenter_(other.fillCenter_),
      fillMethod_(other.fillMethod_),
      fillAmount_(other.fillAmount_),
      fillClockwise_(other.fillClockwise_),
      fillOrigin_(other.fillOrigin_),
      ppuMultiplier_(other.ppuMultiplier_) {}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == override_) return;
    override_ = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetAllDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    // The preferred size ignores the aspect setting, so rebuilding the vertices is enough.
    SetVerticesDirty();
}

void Image::SetFillCenter(bool on) {
    if (on == fillCenter_) return;
    fillCenter_ = on;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    // The same number means a different origin for each method, so the old one is dropped. Set the
    // method first and the origin after it.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so that repeated values beyond the range don't trigger
    // rebuilds.
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    if (on == fillClockwise_) return;
    fillClockwise_ = on;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float m) {
    // The lower bound keeps this factor from making pixelsPerUnit zero or negative, since sizes
    // are divided by that result.
    m = std::max(0.01f, m);
    if (m == ppuMultiplier_) return;
    ppuMultiplier_ = m;
    SetAllDirty();
}

float Image::pixelsPerUnit() const {
    const float spritePpu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // With a sprite at 200, a canvas reference of 100 and a multiplier of 1 the result is 2, so 64
    // sprite pixels cover 32 canvas units.
    return spritePpu / reference * ppuMultiplier_;
}

bool Image::hasBorder() const {
    const Sprite* s = overrideSprite().get();
    return s && s->border().any();
}

void Image::SetNativeSize() {
    const Sprite* s = overrideSprite().get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // With both anchors on one point the size delta is the full size; with stretched anchors it
    // would be added to a size taken from the parent.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

const Texture* Image::mainTexture() const {
    const Sprite* s = overrideSprite().get();
    return s ? s->texture().get() : nullptr;
}

float Image::preferredWidth() const {
    const Sprite* s = overrideSprite().get();
    if (!s) return 0.0f;
    // Bordered types prefer only the room their borders need, as the middle can stretch from
    // nothing.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return DataUtility::GetMinSize(s).x / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const Sprite* s = overrideSprite().get();
    if (!s) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return DataUtility::GetMinSize(s).y / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

Rect Image::GetDrawingRect(bool keepAspect) const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = overrideSprite().get();
    // The height checks also protect the two divisions below from zero.
    if (!keepAspect || !s || s->rect().height <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = s->rect().width / s->rect().height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    // The side that would overflow is reduced, and the pivot decides how the spare space is split.
    // A sprite of ratio 4 in a 200 by 100 rectangle becomes 50 high, and a pivot of 0.5 moves it
    // up by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

Vector4 Image::GetAdjustedBorders(Vector4 border, const Rect& r) const {
    // x left, y bottom, z right, w top
    const float sx = border.x + border.z, sy = border.y + border.w;
    // Opposite borders shrink by one factor, so they keep their proportion and meet without
    // overlapping: 30 and 10 in a width of 20 become 15 and 5. Each axis is handled separately.
    if (sx > r.width && sx != 0.0f) {
        const float k = r.width / sx;
        border.x *= k;
        border.z *= k;
    }
    if (sy > r.height && sy != 0.0f) {
        const float k = r.height / sy;
        border.y *= k;
        border.w *= k;
    }
    return border;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (!overrideSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type_) {
        case Type::Simple:
            GenerateSimple(vh);
            break;
        case Type::Sliced:
        case Type::Tiled:
            // Without borders there is nothing to slice, so the sprite is drawn as one quad. That
            // path honours preserveAspect, which GenerateSliced doesn't use.
            if (hasBorder())
                GenerateSliced(vh);
            else
                GenerateSimple(vh);
            break;
        case Type::Filled:
            GenerateFilled(vh);
            break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) {
    const Rect r = GetDrawingRect(preserveAspect_);
    const Vector4 uv = DataUtility::GetOuterUV(overrideSprite().get());
    vh.AddQuad(r.min(), r.max(), color(), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSliced(VertexHelper& vh) {
    const Sprite* s = overrideSprite().get();
    const Rect r = GetPixelAdjustedRect();
    const Vector4 outer = DataUtility::GetOuterUV(s);
    const Vector4 inner = DataUtility::GetInnerUV(s);
    const SpriteBorder& b = s->border();
    const float ppu = pixelsPerUnit();
    const Vector4 border = GetAdjustedBorders({b.left / ppu, b.bottom / ppu, b.right / ppu, b.top / ppu}, r);
    // Four cut positions per axis pair up by index with four texture coordinates, so cell (x, y)
    // lies between entries x and x + 1, and y and y + 1.
    const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // A missing border, or borders that use up the whole rectangle, leave cells without
            // area; these add no quad.
            if (xs[x + 1] - xs[x] <= 0.0f || ys[y + 1] - ys[y] <= 0.0f) continue;
            vh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color(), {us[x], vs[y]},
                       {us[x + 1], vs[y + 1]});
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) {
    // Almost nothing to show, so the mesh stays empty as OnPopulateMesh cleared it.
    if (fillAmount_ <= 0.001f) return;
    const Rect r = GetDrawingRect(preserveAspect_);
    const Vector4 uv = DataUtility::GetOuterUV(overrideSprite().get());
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        const bool fromRight = fillOrigin_ == static_cast<int>(OriginHorizontal::Right);
        // The texture range is cut by the same fraction as the rectangle, so the sprite is
        // uncovered instead of squeezed. At 0.25 a width of 200 shows 50 units and a quarter of
        // the u range.
        const float w = r.width * f, du = (uv.z - uv.x) * f;
        if (fromRight)
            vh.AddQuad({r.xMax() - w, r.yMin()}, r.max(), color(), {uv.z - du, uv.y}, {uv.z, uv.w});
        else
            vh.AddQuad(r.min(), {r.xMin() + w, r.yMax()}, color(), {uv.x, uv.y}, {uv.x + du, uv.w});
        return;
    }
    if (fillMethod_ == FillMethod::Vertical) {
        const bool fromTop = fillOrigin_ == static_cast<int>(OriginVertical::Top);
        const float h = r.height * f, dv = (uv.w - uv.y) * f;
        if (fromTop)
            vh.AddQuad({r.xMin(), r.yMax() - h}, r.max(), color(), {uv.x, uv.w - dv}, {uv.z, uv.w});
        else
            vh.AddQuad(r.min(), {r.xMax(), r.yMin() + h}, color(), {uv.x, uv.y}, {uv.z, uv.y + dv});
        return;
    }
    GenerateRadial(vh, r, uv);
}

// A pie cut of the rectangle, worked out in its unit square (so a quarter turn always reaches a corner
// or an edge's middle, as the sprite is drawn), then mapped onto the rectangle.
void Image::GenerateRadial(VertexHelper& vh, const Rect& r, const Vector4& uv) {
    Vector2 centre{0.5f, 0.5f};
    float sweep = 360.0f;
    float ccwStart = 0.0f;  // where a counter-clockwise fill starts, degrees from +x
    // SetFillOrigin stores any integer, so it is limited here before it indexes the four-entry
    // tables. Their order must match the origin enums.
    const int o = std::clamp(fillOrigin_, 0, 3);
    if (fillMethod_ == FillMethod::Radial360) {
        static const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        ccwStart = starts[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        // The centre is an edge's middle, and the start is chosen so that a counter-clockwise half
        // turn sweeps the square: from the bottom edge it runs from 0 to 180 degrees.
        static const Vector2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static const float starts[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        centre = centres[o];
        ccwStart = starts[o];
        sweep = 180.0f;
    } else {
        // Here the centre is a corner, and the quarter turn from the start angle covers the whole
        // square: at the top left it runs from 270 to 360.
        static const Vector2 centres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        static const float starts[4] = {0.0f, 270.0f, 180.0f, 90.0f};
        centre = centres[o];
        ccwStart = starts[o];
        sweep = 90.0f;
    }
    const bool full360 = fillMethod_ == FillMethod::Radial360;
    // A clockwise half or quarter fill begins at the far end of its sector, or it would sweep
    // outside the square: at the bottom left it goes from 90 down to 0. A full turn starts and
    // ends at the same angle, so it needs no shift.
    const float start = fillClockwise_ && !full360 ? ccwStart + sweep : ccwStart;
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const float span = sweep * fillAmount_;

    std::vector<Vector2> ring;
    // The ring is the outline of the cut: the point where the start ray leaves the square, the
    // corners passed on the way, then the point for the end ray.
    ring.push_back(ExitPoint(centre, start));
    struct Corner {
        float along;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (const Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        // A corner that is itself the centre has no direction and is already the fan's first
        // vertex.
        if ((p - centre).SqrMagnitude() < 1e-8f) continue;
        const float ang = std::atan2(p.y - centre.y, p.x - centre.x) * Mathf::Rad2Deg;
        // The angle travelled from the start in the fill direction, which serves both as the test
        // for being inside the cut and as the sort key. Going clockwise from 270, the corner at
        // 225 degrees is at 45 and the one at 315 is at 315.
        const float along = Wrap360((ang - start) * dir);
        // Corners on the start or end ray are left out, because the exit points already cover them
        // and a repeat would add a triangle without area.
        if (along > 1e-3f && along < span - 1e-3f) corners.push_back({along, p});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });
    for (const Corner& c : corners) ring.push_back(c.p);
    ring.push_back(ExitPoint(centre, start + dir * span));

    // Maps a unit square point to both position and texture coordinate with the same fractions, so
    // the cut hides parts of the sprite without distorting it.
    auto vertex = [&](Vector2 n) {
        return UIVertex{{r.x + n.x * r.width, r.y + n.y * r.height, 0.0f},
                        color(),
                        {uv.x + n.x * (uv.z - uv.x), uv.y + n.y * (uv.w - uv.y)}};
    };
    // Indices are relative to the vertices already in the helper, so this has to be read before
    // the first vertex is added.
    const int base = vh.currentVertCount();
    vh.AddVert(vertex(centre));
    for (const Vector2& p : ring) vh.AddVert(vertex(p));
    // A fan around the centre, with one triangle for each pair of neighbouring ring points. A
    // Radial360 half fill from the bottom passes two corners, so 4 ring points make 3 triangles.
    for (int i = 0; i + 1 < static_cast<int>(ring.size()); ++i)
        vh.AddTriangle(base, base + 1 + i, base + 2 + i);
}

}  // namespace Engine::UI
