/*
 * Draws glyphs with FreeType and packs them into shared alpha pages, remembering where each one
 * landed. Get looks up the key and, on a miss, renders the glyph, asks Place for a spot and copies
 * the pixels in. When Place has no room left, Clear starts over and raises generation_; references
 * and positions handed out before that must be fetched again.
 */
#include "engine/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>

#include "engine/text/private/FontLibrary.h"

namespace Engine {

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

void GlyphCache::Clear() {
    glyphs_.clear();
    // Keeps the old pages alive until the next Clear, as entries already copied out may still
    // point at them.
    retired_ = std::move(pages_);
    pages_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
}

bool GlyphCache::Place(int w, int h, int& x, int& y) {
    constexpr int kPad = 1;
    if (w + kPad > kPageSize || h + kPad > kPageSize) return false;
    // Glyphs stand side by side on shelves; a full shelf is followed by one starting below its
    // tallest glyph.
    if (pages_.empty() || shelfX_ + w + kPad > kPageSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + h + kPad > kPageSize) {
        if (static_cast<int>(pages_.size()) >= kMaxPages) return false;
        pages_.push_back(Texture::CreateAlpha8(kPageSize, kPageSize, "glyphs"));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPad;
    shelfHeight_ = std::max(shelfHeight_, h + kPad);
    return true;
}

const GlyphBitmap& GlyphCache::Get(const FontFace* face, uint32_t glyph, int pixelSize, bool embolden) {
    static const GlyphBitmap kBlank;
    if (!face || !face->ft || pixelSize <= 0) return kBlank;
    pixelSize = std::min(pixelSize, 1024);
    // The fields do not overlap: glyph in bits 0 to 31, embolden in 32, size in 33 to 43, face id
    // from 44. The cap of 1024 fits those 11 bits.
    const uint64_t key = (static_cast<uint64_t>(face->id) << 44) | (static_cast<uint64_t>(pixelSize) << 33) |
                         (static_cast<uint64_t>(embolden) << 32) | glyph;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    FT_Face ft = face->ft;
    FontFace* mutableFace = const_cast<FontFace*>(face);
    if (face->rasterSize != pixelSize) {
        FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize));
        mutableFace->rasterSize = pixelSize;
    }
    GlyphBitmap out;
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0) {
        FT_GlyphSlot slot = ft->glyph;
        // Outline units are 1/64 pixel: size 48 gives 128, or 2 pixels, and small sizes get at
        // least half a pixel.
        if (embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(32, pixelSize * 64 / 24));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.width > 0 &&
            slot->bitmap.rows > 0) {
            const int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
            int x = 0, y = 0;
            if (!Place(w, h, x, y)) {
                // Every page is full: start over; callers holding entries see the new generation.
                Clear();
                if (!Place(w, h, x, y)) return glyphs_.emplace(key, out).first->second;
            }
            Texture* page = pages_.back().get();
            for (int row = 0; row < h; ++row)
                std::memcpy(page->alphaRow(y + row) + x, slot->bitmap.buffer + row * slot->bitmap.pitch,
                            static_cast<size_t>(w));
            page->MarkChanged();
            out.page = page;
            out.x = x;
            out.y = y;
            out.width = w;
            out.height = h;
            out.left = slot->bitmap_left;
            out.top = slot->bitmap_top;
        }
    }
    // Glyphs without pixels, such as a space, are stored too, with no page, so they are not
    // rendered again.
    return glyphs_.emplace(key, out).first->second;
}

}  // namespace Engine
