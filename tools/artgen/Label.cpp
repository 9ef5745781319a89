/*
 * Lays out a text at the largest size that fits a box in the middle of the canvas, then stamps its
 * glyphs from the shared glyph cache in two passes.
 */
#include "tools/artgen/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace ArtGen {

void DrawLabel(Canvas& canvas, const std::string& text, const Palette& palette) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    Engine::TextSettings s;
    s.text = text;
    s.richText = false;
    s.fontStyle = Engine::FontStyle::Bold;
    s.alignment = Engine::TextAnchor::MiddleCenter;
    s.horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    s.extents = {w * 0.8f, h * 0.5f};
    s.bestFit = true;
    s.minSize = 6;
    // A 64-pixel square sprite allows up to 26. The floor of 8 keeps the maximum above the minimum
    // on tiny sprites.
    s.maxSize = std::max(8, static_cast<int>(std::min(w, h) * 0.42f));
    Engine::TextLayoutResult layout;
    Engine::TextLayout::Layout(s, layout);
    // The text box is 80% wide and 50% high, so these margins centre it.
    const float ox = w * 0.1f, oy = h * 0.25f;
    // One pixel of rim per ten of font size: size 30 gives 3, anything below 20 gives 1.
    const int outline = std::max(1, static_cast<int>(layout.fontSize / 10.0f));
    Engine::GlyphCache& glyphs = Engine::GlyphCache::Instance();
    // The dark rim first, under every glyph, then the white letters.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Engine::TextGlyph& g : layout.glyphs) {
            const Engine::GlyphBitmap& b =
                glyphs.Get(g.face, g.glyph, static_cast<int>(std::lround(g.size)), g.embolden);
            // A glyph without a page has no pixels to paste.
            if (!b.page) continue;
            std::vector<uint8_t> coverage(static_cast<size_t>(b.width) * b.height);
            for (int y = 0; y < b.height; ++y)
                for (int x = 0; x < b.width; ++x)
                    coverage[static_cast<size_t>(y) * b.width + x] =
                        b.page->alpha()[static_cast<size_t>(b.y + y) * b.page->width() + b.x + x];
            // The bitmap's left is added but its top subtracted, as top counts upwards and canvas
            // rows run down.
            const int x0 = static_cast<int>(std::lround(ox + g.x)) + b.left;
            const int y0 = static_cast<int>(std::lround(oy + g.y)) - b.top;
            if (pass == 0) {
                // The rim is the glyph stamped at every offset within a small disc. The extra 1
                // lets a rim of 1 include its corners, nine stamps in all.
                for (int dy = -outline; dy <= outline; ++dy)
                    for (int dx = -outline; dx <= outline; ++dx)
                        if (dx * dx + dy * dy <= outline * outline + 1)
                            canvas.PaintCoverage(coverage, b.width, b.height, x0 + dx, y0 + dy,
                                                 palette.outline);
            } else {
                canvas.PaintCoverage(coverage, b.width, b.height, x0, y0, Color::White());
            }
        }
    }
}

}  // namespace ArtGen
