#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

struct FontFace;

// A rasterized glyph in a coverage page. `left` and `top` place the bitmap's top-left corner relative to
// the pen position on the baseline (right and up, in pixels).
struct GlyphBitmap {
    const Texture* page = nullptr;  // none for blank glyphs (spaces)
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
};

// Glyph bitmaps by face, glyph and pixel size, packed into 1024 x 1024 coverage pages. Entries stay put
// until the pages fill up; then everything is dropped and `generation` moves on, so holders of copies
// look them up again. The pages of the generation before stay alive, so draw lists built in the frame
// of a reset still point at live textures.
class GlyphCache {
public:
    static GlyphCache& Instance();

    const GlyphBitmap& Get(const FontFace* face, uint32_t glyph, int pixelSize, bool embolden);
    uint32_t generation() const { return generation_; }
    size_t glyphCount() const { return glyphs_.size(); }
    size_t pageCount() const { return pages_.size(); }
    void Clear();

    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;

private:
    GlyphCache() = default;
    bool Place(int w, int h, int& x, int& y);

    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<std::shared_ptr<Texture>> retired_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
    uint32_t generation_ = 1;
};

}  // namespace Engine
