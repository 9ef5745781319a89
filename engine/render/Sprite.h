#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// Nine-slice borders in texture pixels, measured inwards from each edge.
struct SpriteBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    bool any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
    bool operator==(const SpriteBorder&) const = default;
};

// A named region of a texture. `rect` is in texture pixels with its origin at the top left; `pivot` is
// normalised with (0, 0) at the bottom left and (0.5, 0.5) at the centre; world size is the pixel size
// divided by `pixelsPerUnit`.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           SpriteBorder border = {}, float pixelsPerUnit = 100.0f);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    const SpriteBorder& border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Size in world units and the local rectangle around the pivot.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    Rect localBounds() const {
        const Vector2 s = size();
        return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    }
    // Normalised texture coordinates of the rect (v down, as the texture's rows).
    Rect uvRect() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    SpriteBorder border_;
    float pixelsPerUnit_;
};

}  // namespace Engine
