#include "engine/render/Texture.h"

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

}  // namespace Engine
