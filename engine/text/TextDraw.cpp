/*
 * Turns a laid-out text into textured quads in a draw list. Emit derives one pixel scale from the
 * transform, refreshes the bitmaps and colours held in the caller's GlyphQuads when their keys no
 * longer match, then emits a quad per glyph that has a bitmap. Bitmaps and colours have separate
 * keys, so a new tint does not look the glyphs up again.
 */
#include "engine/text/TextDraw.h"

#include <cmath>

namespace Engine {

void TextDraw::Emit(DrawList& list, const TextLayoutResult& layout, const Affine2D& toPixels,
                    const Color& color, const RectInt& clip, uint8_t grey, GlyphQuads& cache, bool oneColor) {
    if (layout.glyphs.empty() || color.a <= 0.0f) return;
    // The square root of the determinant's size is the mean scale, whatever the rotation: scales
    // of 4 and 1 give 2.
    const float scale = std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    // Written as a negation so that NaN returns here too.
    if (!(scale > 1e-4f)) return;
    GlyphCache& glyphs = GlyphCache::Instance();
    // Another layout with the same number of glyphs is not noticed here; GlyphQuads::Reset forces
    // the lookup.
    if (cache.generation != glyphs.generation() || std::fabs(cache.scale - scale) > 1e-4f * scale ||
        cache.bitmaps.size() != layout.glyphs.size()) {
        const uint32_t before = glyphs.generation();
        cache.bitmaps.resize(layout.glyphs.size());
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            const TextGlyph& g = layout.glyphs[i];
            // Size 14 at scale 1.5 asks for 21 pixels; tiny text still asks for 1.
            const int pixelSize = std::max(1, static_cast<int>(std::lround(g.size * scale)));
            cache.bitmaps[i] = glyphs.Get(g.face, g.glyph, pixelSize, g.embolden);
        }
        // A reset of the glyph cache on the way leaves earlier copies pointing at retired pages: keep
        // them for this frame only.
        cache.generation = glyphs.generation() == before ? before : 0;
        cache.scale = scale;
    }

    // Neither `oneColor` nor the tags' own colours are part of this key, so between resets a
    // GlyphQuads has to stay with one layout and one `oneColor` value.
    if (cache.colors.size() != layout.styles.size() || !(cache.color == color)) {
        cache.colors.resize(layout.styles.size());
        for (size_t i = 0; i < layout.styles.size(); ++i) {
            const TextStyle& st = layout.styles[i];
            cache.colors[i] = PremultipliedRGBA(
                st.hasColor && !oneColor ? st.color.WithAlpha(st.color.a * color.a) : color);
        }
        cache.color = color;
    }
    const std::vector<uint32_t>& colors = cache.colors;
    // Rotated, skewed or mirrored text takes the polygon path below.
    const bool upright = toPixels.AxisAligned() && toPixels.a > 0.0f && toPixels.d > 0.0f;
    const float inv = 1.0f / GlyphCache::kPageSize;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const GlyphBitmap& b = cache.bitmaps[i];
        if (!b.page) continue;
        const TextGlyph& g = layout.glyphs[i];
        DrawItem item;
        item.texture = b.page;
        item.color = g.style < colors.size() ? colors[g.style] : colors[0];
        item.clip = clip;
        item.grey = grey;
        const float u0 = static_cast<float>(b.x) * inv, v0 = static_cast<float>(b.y) * inv;
        const float u1 = static_cast<float>(b.x + b.width) * inv,
                    v1 = static_cast<float>(b.y + b.height) * inv;
        if (upright) {
            // The pen is rounded, not the corner: a pen at 10.4 with `left` 1 starts at 11. The
            // quad has the bitmap's exact size, so one texel covers one pixel.
            const Vector2 pen = toPixels.Apply({g.x, g.y});
            item.x0 = std::round(pen.x) + static_cast<float>(b.left);
            item.y0 = std::round(pen.y) - static_cast<float>(b.top);
            item.x1 = item.x0 + static_cast<float>(b.width);
            item.y1 = item.y0 + static_cast<float>(b.height);
            item.u0 = u0;
            item.v0 = v0;
            item.u1 = u1;
            item.v1 = v1;
            list.AddRect(item);
        } else {
            // Bitmap measures are in pixels, so they are divided by the scale to get layout units,
            // which toPixels scales up again: 20 pixels at scale 2 are 10 units.
            const float l = g.x + static_cast<float>(b.left) / scale,
                        t = g.y - static_cast<float>(b.top) / scale;
            const float r = l + static_cast<float>(b.width) / scale,
                        bt = t + static_cast<float>(b.height) / scale;
            const Vector2 p[4] = {toPixels.Apply({l, t}), toPixels.Apply({r, t}), toPixels.Apply({r, bt}),
                                  toPixels.Apply({l, bt})};
            // Corners run top-left, top-right, bottom-right, bottom-left, and the texture
            // coordinates must keep the same order.
            const DrawVertex v[4] = {{p[0].x, p[0].y, u0, v0},
                                     {p[1].x, p[1].y, u1, v0},
                                     {p[2].x, p[2].y, u1, v1},
                                     {p[3].x, p[3].y, u0, v1}};
            list.AddPolygon(item, v, 4);
        }
    }
}

}  // namespace Engine
