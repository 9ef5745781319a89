#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

// Draws a sprite at its transform: tinted by `color`, mirrored about the pivot by flipX / flipY,
// nine-sliced to `size` in Sliced mode, and shaped by the material's parameters (see Material).
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // World size in Sliced mode; the sprite's own size until set.
    Vector2 size() const;
    void SetSize(Vector2 size) { size_ = size; }

    // The material shared with others (the default sprite material unless set).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one, made at the first call.
    Material* material();

    // World-space bounds of what is drawn.
    Rect bounds() const;
    bool GetWorldBounds(Rect& out) const override;
    void Render(RenderContext& ctx) const override;

private:
    Rect LocalRect() const;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{-1.0f, -1.0f};
    std::shared_ptr<Material> material_ = Material::Default();
    bool ownsMaterial_ = false;
};

}  // namespace Engine
