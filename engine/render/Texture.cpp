/*
 * Makes textures and builds their smaller mip levels on demand. Both factories take an id from one
 * atomic counter, so textures made on different threads still get distinct ids. A level is derived
 * from the one above it and cached with the version it was made from, so MarkChanged makes it
 * stale without touching it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromImage(Image straight, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = NextTextureId();
    t->name_ = std::move(name);
    t->format_ = TextureFormat::RGBA32;
    t->width_ = straight.width();
    t->height_ = straight.height();
    // Size and pixels are taken in this order because the move below gives the image away.
    straight.Premultiply();
    t->rgba_ = std::move(straight);
    return t;
}

std::shared_ptr<Texture> Texture::CreateAlpha8(int width, int height, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = NextTextureId();
    t->name_ = std::move(name);
    t->format_ = TextureFormat::Alpha8;
    t->width_ = width > 0 ? width : 0;
    t->height_ = height > 0 ? height : 0;
    t->alpha_.assign(static_cast<size_t>(t->width_) * t->height_, 0);
    return t;
}

const Image& Texture::mip(int level) const {
    if (level <= 0 || format_ != TextureFormat::RGBA32) return rgba_;
    level = std::min(level, kMaxMipLevel);
    Image& out = mips_[level - 1];
    // version_ starts at 1 and the cached versions at 0, so the first request builds the level.
    if (mipVersion_[level - 1] == version_) return out;
    const Image& src = mip(level - 1);
    // Odd sizes round up: a width of 5 gives 3, and the last texel reads column 4 twice because
    // column 5 is clamped.
    const int w = std::max(1, (src.width() + 1) / 2), h = std::max(1, (src.height() + 1) / 2);
    out.Resize(w, h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* r0 = src.row(std::min(2 * y, src.height() - 1));
        const uint32_t* r1 = src.row(std::min(2 * y + 1, src.height() - 1));
        uint32_t* dst = out.row(y);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, src.width() - 1), x1 = std::min(2 * x + 1, src.width() - 1);
            const uint32_t a = r0[x0], b = r0[x1], c = r1[x0], d = r1[x1];
            // Premultiplied channels average straight.
            auto avg = [&](int shift) {
                // Adding 2 before dividing by 4 rounds to nearest.
                return (((a >> shift) & 0xFF) + ((b >> shift) & 0xFF) + ((c >> shift) & 0xFF) +
                        ((d >> shift) & 0xFF) + 2) /
                       4;
            };
            dst[x] = PackRGBA(avg(0), avg(8), avg(16), avg(24));
        }
    }
    mipVersion_[level - 1] = version_;
    return out;
}

}  // namespace Engine
