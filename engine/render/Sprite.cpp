/*
 * Stores a sprite's region and converts it to texture coordinates; a pixelsPerUnit that isn't
 * above zero becomes 100, so size() has a usable divisor.
 */
#include "engine/render/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
               SpriteBorder border, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      border_(border),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f) {}

Rect Sprite::uvRect() const {
    // Guards the divisions below; otherwise x 128 in a 256-wide texture gives 0.5.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {};
    const float iw = 1.0f / static_cast<float>(texture_->width());
    const float ih = 1.0f / static_cast<float>(texture_->height());
    return {rect_.x * iw, rect_.y * ih, rect_.width * iw, rect_.height * ih};
}

}  // namespace Engine
