/*
 * Ties a skeleton instance to the renderer: it measures and draws the instance's quads through the
 * object's transform, starts the instance's updates on enable and stops them on disable.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Transform.h"

namespace Engine {

bool SkeletonAnimation::GetWorldBounds(Rect& out) const {
    Rect b;
    if (!skeleton_.bounds(b)) return false;
    const Affine2D m = Affine2D::FromMatrix(transform()->localToWorldMatrix());
    const Vector2 p0 = m.Apply(b.min());
    // The box starts as a point at one transformed corner, so the world origin is not pulled in.
    // The other three are added because under rotation any corner can be the outermost.
    out = {p0.x, p0.y, 0, 0};
    for (Vector2 corner : {b.max(), Vector2{b.x, b.yMax()}, Vector2{b.xMax(), b.y}})
        out.Encapsulate(m.Apply(corner));
    return true;
}

void SkeletonAnimation::Render(RenderContext& ctx) const {
    if (color_.a <= 0.0f) return;
    const Affine2D toPixels = ctx.LocalToPixels(transform()->localToWorldMatrix());
    QuadStyle style;
    style.clip = ctx.viewport;
    skeleton_.ForEachQuad([&](const SkeletonInstance::Quad& q) {
        style.color = PremultipliedRGBA(color_ * q.color);
        SpriteGeometry::Quad(ctx.list, q.texture, toPixels * q.toSkeleton, q.rect, q.uv, style);
    });
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    skeleton_.StartUpdates(this);
}

void SkeletonAnimation::OnDisable() {
    Renderer::OnDisable();
    skeleton_.StopUpdates();
}

}  // namespace Engine
