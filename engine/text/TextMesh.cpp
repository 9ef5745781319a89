/*
 * Keeps a label's text settings, lays the text out on demand and emits its glyph quads, with an
 * optional outline. The setters only mark the cached layout stale, so several changes in a row
 * cost one layout at the next query or draw. Bounds and rendering both start from layout(), then
 * map its y-down layout units through the y-up local rectangle to world or pixels. Colour, pivot,
 * outline and pixels per unit are applied after layout and so leave the cache valid.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

// The cached layout, its quads, the stale flag and the layout count are not copied: they take
// their member defaults, so the copy lays itself out on first use.
TextMesh::TextMesh(const TextMesh& other)
    : Renderer(other),
      settings_(other.settings_),
      color_(other.color_),
      pivot_(other.pivot_),
      pixelsPerUnit_(other.pixelsPerUnit_),
      outlineColor_(other.outlineColor_),
      outlineWidth_(other.outlineWidth_) {}

namespace {
template <class T>
bool Assign(T& field, const T& value) {
    // An equal value must not report a change, or setting the same text every frame would redo the
    // layout every frame.
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void TextMesh::SetText(const std::string& text) {
    if (Assign(settings_.text, text)) Changed();
}
// The corrected size is what gets compared: from 14, a size of 0 stores 1 and marks the layout
// stale, and a following -5 also becomes 1 and changes nothing.
void TextMesh::SetFontSize(float size) {
    if (Assign(settings_.fontSize, size > 0.0f ? size : 1.0f)) Changed();
}
void TextMesh::SetFontStyle(FontStyle style) {
    if (Assign(settings_.fontStyle, style)) Changed();
}
void TextMesh::SetAlignment(TextAnchor anchor) {
    if (Assign(settings_.alignment, anchor)) Changed();
}
void TextMesh::SetSupportRichText(bool on) {
    if (Assign(settings_.richText, on)) Changed();
}
void TextMesh::SetLineSpacing(float spacing) {
    if (Assign(settings_.lineSpacing, spacing)) Changed();
}
void TextMesh::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (Assign(settings_.horizontalOverflow, mode)) Changed();
}
void TextMesh::SetVerticalOverflow(VerticalWrapMode mode) {
    if (Assign(settings_.verticalOverflow, mode)) Changed();
}
void TextMesh::SetResizeTextForBestFit(bool on) {
    if (Assign(settings_.bestFit, on)) Changed();
}
void TextMesh::SetResizeTextMinSize(int size) {
    if (Assign(settings_.minSize, size)) Changed();
}
void TextMesh::SetResizeTextMaxSize(int size) {
    if (Assign(settings_.maxSize, size)) Changed();
}
void TextMesh::SetLanguage(const std::string& language) {
    if (Assign(settings_.language, language)) Changed();
}
// Negative sides become 0, which sizes that side to the text.
void TextMesh::SetSize(Vector2 size) {
    if (Assign(settings_.extents, Vector2{std::max(size.x, 0.0f), std::max(size.y, 0.0f)})) Changed();
}

const TextLayoutResult& TextMesh::layout() const {
    if (laidOutEpoch_ != TextLayout::languageEpoch()) {
        laidOutEpoch_ = TextLayout::languageEpoch();
        // Only a label without its own language depends on the default one; others just note the
        // new epoch and keep their layout.
        if (settings_.language.empty()) dirty_ = true;
    }
    if (dirty_) {
        TextLayout::Layout(settings_, layout_);
        // The quads were built from the previous layout, so they are dropped with it.
        glyphs_.Reset();
        dirty_ = false;
        ++layoutCount_;
    }
    return layout_;
}

Rect TextMesh::LocalRect() const {
    const TextLayoutResult& l = layout();
    const float w = (settings_.extents.x > 0.0f ? settings_.extents.x : l.bounds.width) / pixelsPerUnit_;
    const float h = (settings_.extents.y > 0.0f ? settings_.extents.y : l.bounds.height) / pixelsPerUnit_;
    // With extents 200 x 50, 100 pixels per unit and a centred pivot this gives x -1, y -0.25,
    // width 2, height 0.5.
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// The world rectangle bounding a local one under the mesh's transform.
Rect TextMesh::WorldRect(float x0, float y0, float x1, float y1) const {
    // All four corners are needed because a rotation can make any of them the extreme: a 2 x 1
    // rectangle turned by 90 degrees spans 1 x 2.
    const Affine2D m = Affine2D::FromMatrix(transform()->localToWorldMatrix());
    const Vector2 p0 = m.Apply({x0, y0});
    Rect b{p0.x, p0.y, 0, 0};
    b.Encapsulate(m.Apply({x1, y0}));
    b.Encapsulate(m.Apply({x0, y1}));
    b.Encapsulate(m.Apply({x1, y1}));
    return b;
}

bool TextMesh::GetWorldBounds(Rect& out) const {
    const TextLayoutResult& l = layout();
    // Without glyphs `out` is left untouched.
    if (l.glyphs.empty()) return false;
    const Rect r = LocalRect();
    // The glyphs may overflow the rectangle; bound both, with room for ascenders and descenders.
    const float k = 1.0f / pixelsPerUnit_;
    const float pad = l.fontSize * k;
    const float x0 = std::min(r.x, r.x + l.bounds.x * k) - pad,
                x1 = std::max(r.xMax(), r.x + l.bounds.xMax() * k) + pad;
    // Layout y runs down from the rectangle's top, so the block's smallest y gives the upper edge
    // and its yMax the lower.
    const float y1 = std::max(r.yMax(), r.yMax() - l.bounds.y * k) + pad;
    const float y0 = std::min(r.y, r.yMax() - l.bounds.yMax() * k) - pad;
    out = WorldRect(x0, y0, x1, y1);
    return true;
}

bool TextMesh::GetTextWorldBounds(Rect& out) const {
    const TextLayoutResult& l = layout();
    if (l.glyphs.empty()) return false;
    const Rect r = LocalRect();
    const float k = 1.0f / pixelsPerUnit_;
    // On a side sized to the text, this shift cancels the block's own offset, so its edge lands on
    // the rectangle's edge.
    const float ox = settings_.extents.x > 0.0f ? 0.0f : -l.bounds.x;
    const float oy = settings_.extents.y > 0.0f ? 0.0f : -l.bounds.y;
    const float x0 = r.x + (ox + l.bounds.x) * k, x1 = r.x + (ox + l.bounds.xMax()) * k;
    const float y1 = r.yMax() - (oy + l.bounds.y) * k, y0 = r.yMax() - (oy + l.bounds.yMax()) * k;
    out = WorldRect(x0, y0, x1, y1);
    return true;
}

void TextMesh::Render(RenderContext& ctx) const {
    const TextLayoutResult& l = layout();
    if (l.glyphs.empty()) return;
    const Rect r = LocalRect();
    const float k = 1.0f / pixelsPerUnit_;
    // A width or height sized to the text: the block is the rectangle.
    const float ox = settings_.extents.x > 0.0f ? 0.0f : -l.bounds.x;
    const float oy = settings_.extents.y > 0.0f ? 0.0f : -l.bounds.y;
    // Scales to world units and flips y: with the 200 x 50 example, layout (0, 0) goes to (-1,
    // 0.25) and (200, 50) to (1, -0.25).
    const Affine2D layoutToLocal{k, 0.0f, 0.0f, -k, r.x + ox * k, r.yMax() - oy * k};
    const Affine2D toPixels = ctx.LocalToPixels(transform()->localToWorldMatrix()) * layoutToLocal;
    if (outlineWidth_ > 0.0f && outlineColor_.a > 0.0f) {
        // The edge: the glyphs in the outline's colour, moved by its width in the eight directions.
        const float scale = std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
        // The root of the determinant is the mean scale, its sign dropped because a flip makes it
        // negative. At 2 pixels per layout unit a width of 1.5 becomes 3 pixels; a result rounded
        // to 0 is raised to 1.
        const float w = std::max(1.0f, std::round(outlineWidth_ * scale));
        // Multiplying the alphas makes the edge fade together with the text.
        const Color edge = outlineColor_.WithAlpha(outlineColor_.a * color_.a);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                Affine2D moved = toPixels;
                // Added to the final translation, the offset is in pixels and is neither scaled
                // nor turned with the label.
                moved.tx += static_cast<float>(dx) * w;
                moved.ty += static_cast<float>(dy) * w;
                TextDraw::Emit(ctx.list, l, moved, edge, ctx.viewport, 0, outlineGlyphs_, true);
            }
    }
    // The fill is emitted after the edge copies, with its own quad cache.
    TextDraw::Emit(ctx.list, l, toPixels, color_, ctx.viewport, 0, glyphs_);
}

}  // namespace Engine
