#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// A label's glyph bitmaps, looked up once for a pixel scale and kept while the glyph cache keeps them.
struct GlyphQuads {
    uint32_t generation = 0;
    float scale = 0.0f;
    std::vector<GlyphBitmap> bitmaps;  // one per glyph of the layout
    Color color{0, 0, 0, -1};          // the label colour `colors` were made for
    std::vector<uint32_t> colors;      // premultiplied colour per style
    void Reset() {
        generation = 0;
        bitmaps.clear();
        colors.clear();
    }
};

struct TextDraw {
    // Emits a layout's glyphs. `toPixels` maps layout space (origin at the text rectangle's top-left
    // corner, y down) to target pixels. Untagged glyphs take `color`; tagged ones their own colour with
    // `color`'s alpha. Glyphs are rasterized at the size they cover on the target, so text stays sharp
    // at any zoom; upright text lands on whole pixels. `oneColor` draws every glyph in `color`, tagged or
    // not (an outline).
    static void Emit(DrawList& list, const TextLayoutResult& layout, const Affine2D& toPixels,
                     const Color& color, const RectInt& clip, uint8_t grey, GlyphQuads& cache,
                     bool oneColor = false);
};

}  // namespace Engine
