/*
 * Draws a skeleton's quads into a canvas's draw list, with the element's tint, fade, grey and clip
 * applied, and keeps the skeleton's updates running between OnEnable and OnDisable.
 */
#include "engine/ui/SkeletonGraphic.h"

#include "engine/core/Transform.h"
#include "engine/ui/UIRenderer.h"

namespace Engine::UI {

void SkeletonGraphic::Draw(UIDrawContext& ctx) {
    const Color tint = color() * rendererColor();
    if (tint.a * ctx.alpha <= 0.0f) return;
    const Affine2D scale{unitSize_, 0, 0, unitSize_, 0, 0};
    // Applied right to left: skeleton units to canvas units, then to world, then to pixels. With
    // unitSize_ at 100, a point at 2 lies 200 units from the origin.
    const Affine2D toPixels =
        ctx.worldToPixels * Affine2D::FromMatrix(transform()->localToWorldMatrix()) * scale;
    QuadStyle style;
    style.clip = ctx.clip;
    style.grey = static_cast<uint8_t>(greyFactor() * 255.0f + 0.5f);
    skeleton_.ForEachQuad([&](const SkeletonInstance::Quad& q) {
        Color c = tint * q.color;
        c.a *= ctx.alpha;
        style.color = PremultipliedRGBA(c);
        SpriteGeometry::Quad(ctx.list, q.texture, toPixels * q.toSkeleton, q.rect, q.uv, style);
    });
}

void SkeletonGraphic::OnEnable() {
    MaskableGraphic::OnEnable();
    skeleton_.StartUpdates(this);
}

void SkeletonGraphic::OnDisable() {
    MaskableGraphic::OnDisable();
    skeleton_.StopUpdates();
}

}  // namespace Engine::UI
