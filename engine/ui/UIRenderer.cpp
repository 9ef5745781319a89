#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

namespace {

RectInt PixelBounds(const Affine2D& toPixels, const Rect& world) {
    const Vector2 corners[4] = {toPixels.Apply(world.min()), toPixels.Apply({world.xMin(), world.yMax()}),
                                toPixels.Apply(world.max()), toPixels.Apply({world.xMax(), world.yMin()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    const int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0, static_cast<int>(std::lround(y1)) - iy0};
}

}  // namespace

void UIRenderer::DrawCanvases(DrawList& list, const RectInt& screen) {
    UISystem* ui = UISystem::Find();
    if (!ui) return;
    ui->PerformUpdate();  // layouts queued since the frame's update
    for (Canvas* root : ui->SortedSortingRoots()) {
        if (root->renderMode() == RenderMode::WorldSpace && !root->eventCamera()) continue;
        const Affine2D toPixels = root->WorldToPixels(screen.height);
        const std::vector<Graphic*> order = root->drawOrder();
        for (Graphic* g : order) {
            if (!g->isActiveAndEnabled()) continue;
            UIDrawContext ctx{list, screen, screen, toPixels, CanvasGroup::GroupAlpha(g->gameObject())};
            if (ctx.alpha <= 0.0f) continue;
            if (auto* mg = dynamic_cast<MaskableGraphic*>(g); mg && mg->maskable()) {
                Rect clipWorld;
                if (RectMask2D::ClipRectFor(g->gameObject(), clipWorld)) {
                    ctx.clip = screen.Intersect(PixelBounds(toPixels, clipWorld));
                    if (ctx.clip.empty()) continue;
                }
            }
            g->Draw(ctx);
        }
    }
}

void UIRenderer::EmitMesh(UIDrawContext& ctx, const UIMesh& mesh, const Matrix4x4& localToWorld,
                          const Texture* texture, Color tint, float grey) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
    const Affine2D toPixels = ctx.worldToPixels * Affine2D::FromMatrix(localToWorld);
    static thread_local std::vector<DrawVertex> verts;  // scratch, kept between graphics
    verts.resize(mesh.vertices.size());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& v = mesh.vertices[i];
        const Vector2 p = toPixels.Apply(v.position.XY());
        verts[i] = {p.x, p.y, v.uv0.x, 1.0f - v.uv0.y};
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (x1 <= static_cast<float>(ctx.clip.x) || x0 >= static_cast<float>(ctx.clip.xMax()) ||
        y1 <= static_cast<float>(ctx.clip.y) || y0 >= static_cast<float>(ctx.clip.yMax()))
        return;  // outside its mask or the screen

    DrawItem item;
    item.texture = texture;
    item.clip = ctx.clip;
    item.grey = static_cast<uint8_t>(std::lround(Mathf::Clamp01(grey) * 255.0f));
    tint.a *= ctx.alpha;

    // Runs of triangles of one colour (a triangle takes its first vertex's colour).
    const size_t triangles = mesh.indices.size() / 3;
    size_t runStart = 0;
    auto colourOf = [&](size_t t) { return mesh.vertices[mesh.indices[t * 3]].color; };
    for (size_t t = 1; t <= triangles; ++t) {
        if (t < triangles && colourOf(t) == colourOf(runStart)) continue;
        const Color c = colourOf(runStart) * tint;
        if (c.a > 0.0f) {
            item.color = PremultipliedRGBA(c);
            ctx.list.AddTriangles(item, verts.data(), verts.size(), mesh.indices.data() + runStart * 3,
                                  (t - runStart) * 3);
        }
        runStart = t;
    }
}

}  // namespace Engine::UI
