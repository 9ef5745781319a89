#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

enum class TextureFormat {
    RGBA32,  // premultiplied colour
    Alpha8,  // coverage only (glyph pages); drawn as the tint colour times coverage
};

// Pixels that draw commands sample. Every texture has a process-unique id; back ends that keep a copy
// (a GPU texture) key it by id and refresh it when `version` changes.
class Texture {
public:
    // Takes straight-alpha pixels and premultiplies them.
    static std::shared_ptr<Texture> FromImage(Image straight, std::string name = {});
    static std::shared_ptr<Texture> CreateAlpha8(int width, int height, std::string name = {});

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    TextureFormat format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t version() const { return version_; }

    // RGBA32 pixels, premultiplied; empty for Alpha8.
    const Image& pixels() const { return rgba_; }
    // Alpha8 pixels, `width` bytes a row; empty for RGBA32.
    const uint8_t* alpha() const { return alpha_.data(); }
    uint8_t* alphaRow(int y) { return alpha_.data() + static_cast<size_t>(y) * width_; }
    // Call after writing pixels so back ends refresh their copies.
    void MarkChanged() { ++version_; }

    // RGBA32 pixels halved `level` times (0: the pixels themselves, at most kMaxMipLevel), box-filtered,
    // made on first use and again after a change. Minified drawing samples them: fewer texels to fetch
    // and less shimmer.
    static constexpr int kMaxMipLevel = 2;
    const Image& mip(int level) const;

private:
    Texture() = default;
    uint64_t id_ = 0;
    std::string name_;
    TextureFormat format_ = TextureFormat::RGBA32;
    int width_ = 0, height_ = 0;
    uint32_t version_ = 1;
    Image rgba_;
    std::vector<uint8_t> alpha_;
    mutable Image mips_[kMaxMipLevel];
    mutable uint32_t mipVersion_[kMaxMipLevel] = {};
};

}  // namespace Engine
