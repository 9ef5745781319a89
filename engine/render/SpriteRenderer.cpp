/*
 * Places a sprite in the world and queues its geometry. LocalRect works out the mirrored, possibly
 * resized rectangle, which both GetWorldBounds and Render use, so the bounds cover the full quad
 * even when a fill draws only part of it. Render then lets the material's properties choose the
 * shape before the draw mode is considered. The material is shared until material() is called,
 * which gives this renderer its own copy.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
const int kFrac = Shader::PropertyToID(Material::FracProperty);
const int kFillAmount = Shader::PropertyToID(Material::FillAmountProperty);
const int kGrey = Shader::PropertyToID(Material::GreyProperty);
}  // namespace

// ownsMaterial_ isn't copied and starts false, so the new renderer shares the material until its
// own material() call clones it.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other),
      sprite_(other.sprite_),
      color_(other.color_),
      flipX_(other.flipX_),
      flipY_(other.flipY_),
      drawMode_(other.drawMode_),
      size_(other.size_),
      material_(other.material_) {}

Vector2 SpriteRenderer::size() const {
    // A negative component, as in the initial value, means no size was set.
    if (size_.x >= 0.0f && size_.y >= 0.0f) return size_;
    return sprite_ ? sprite_->size() : Vector2{};
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = material ? std::move(material) : Material::Default();
    // Clears ownership so that the next material() call clones the new material instead of handing
    // out the shared one.
    ownsMaterial_ = false;
}

Material* SpriteRenderer::material() {
    if (!ownsMaterial_) {
        // Copies before any change can be made through the pointer, so other holders of the shared
        // material are unaffected.
        material_ = std::make_shared<Material>(*material_);
        material_->SetName(material_->name() + " (Instance)");
        ownsMaterial_ = true;
    }
    return material_.get();
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    Rect local = sprite_->localBounds();
    if (drawMode_ == SpriteDrawMode::Sliced) {
        const Vector2 s = size();
        const Vector2 pivot = sprite_->pivot();
        local = {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    // Mirroring is about the pivot, which is the local origin.
    if (flipX_) local.x = -local.xMax();
    // With pivot y 0.25 and height 4, the rectangle runs from -1 to 3 and becomes -3 to 1; the
    // size stays positive, and Render mirrors the texture coordinates separately.
    if (flipY_) local.y = -local.yMax();
    return local;
}

Rect SpriteRenderer::bounds() const {
    Rect out;
    GetWorldBounds(out);
    return out;
}

bool SpriteRenderer::GetWorldBounds(Rect& out) const {
    if (!sprite_ || !sprite_->texture()) return false;
    const Rect local = LocalRect();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Affine2D a = Affine2D::FromMatrix(m);
    const Vector2 p0 = a.Apply({local.x, local.y});
    // Starts from a real corner, not a default rectangle, so the world origin isn't drawn into the
    // bounds. All four corners are needed because rotation can make any of them the extreme.
    Rect r{p0.x, p0.y, 0, 0};
    r.Encapsulate(a.Apply({local.xMax(), local.y}));
    r.Encapsulate(a.Apply({local.x, local.yMax()}));
    r.Encapsulate(a.Apply({local.xMax(), local.yMax()}));
    out = r;
    return true;
}

void SpriteRenderer::Render(RenderContext& ctx) const {
    if (!sprite_ || !sprite_->texture() || color_.a <= 0.0f) return;
    const Affine2D toPixels = ctx.LocalToPixels(transform()->localToWorldMatrix());
    QuadStyle style;
    style.color = PremultipliedRGBA(color_);
    style.clip = ctx.viewport;
    const Material& mat = *material_;
    if (mat.HasProperty(kGrey))
        style.grey = static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(mat.GetFloat(kGrey)) * 255.0f));

    const Rect local = LocalRect();
    UvRect uv = UvRect::Of(*sprite_);
    // These swaps serve the fills and the plain quad; Sliced takes the flip flags and derives its
    // own coordinates from the sprite.
    if (flipX_) std::swap(uv.u0, uv.u1);
    if (flipY_) std::swap(uv.v0, uv.v1);
    const Texture* texture = sprite_->texture().get();
    // The first match wins: a radial fill, then a horizontal one, then slicing. A material with
    // either fill property therefore draws a Sliced sprite without its nine-slice, stretched over
    // the same rectangle.
    if (mat.HasProperty(kFrac)) {
        SpriteGeometry::RadialFill(ctx.list, texture, toPixels, local, uv, mat.GetFloat(kFrac), true, style);
    } else if (mat.HasProperty(kFillAmount)) {
        SpriteGeometry::HorizontalFill(ctx.list, texture, toPixels, local, uv, mat.GetFloat(kFillAmount),
                                       style);
    } else if (drawMode_ == SpriteDrawMode::Sliced) {
        // Local units per texture pixel: at 100 pixels per unit, a 20-pixel border is 0.2 units
        // wide.
        SpriteGeometry::Sliced(ctx.list, *sprite_, toPixels, local, 1.0f / sprite_->pixelsPerUnit(), flipX_,
                               flipY_, style);
    } else {
        SpriteGeometry::Quad(ctx.list, texture, toPixels, local, uv, style);
    }
}

}  // namespace Engine
