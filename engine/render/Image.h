#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Packs a colour into the engine's 32-bit pixel: bytes R, G, B, A in memory order (RGBA32).
constexpr uint32_t PackRGBA(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr uint32_t PixelR(uint32_t p) {
    return p & 0xFF;
}
constexpr uint32_t PixelG(uint32_t p) {
    return (p >> 8) & 0xFF;
}
constexpr uint32_t PixelB(uint32_t p) {
    return (p >> 16) & 0xFF;
}
constexpr uint32_t PixelA(uint32_t p) {
    return p >> 24;
}

// A 32-bit RGBA pixel buffer, rows top to bottom. Whether the colour is premultiplied by alpha is up to
// the owner: textures and the frame buffer hold premultiplied pixels, PNG files straight ones.
class Image {
public:
    Image() = default;
    Image(int width, int height, uint32_t fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void Set(int x, int y, uint32_t p) { pixels_[static_cast<size_t>(y) * width_ + x] = p; }

    void Resize(int width, int height, uint32_t fill = 0);
    void Fill(uint32_t p);
    // Copies `src` with its top-left corner at (x, y), clipped to this image.
    void Blit(const Image& src, int x, int y);

    void Premultiply();
    void Unpremultiply();

    // PNG files hold straight alpha. Load returns false with a message on a missing or damaged file.
    static bool LoadPng(const std::string& path, Image& out, std::string& error);
    bool SavePng(const std::string& path, std::string& error) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace Engine
