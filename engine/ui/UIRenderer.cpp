#include "engine/ui/UIRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/private/UISystem.h"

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

// Triangles t and t + 1 of the run tile an axis-aligned rectangle with the texture laid straight on it
// (one quad of a simple or sliced image): that rectangle as a Rect item, which the rasterizer draws a
// row at a time and can hide what lies under; false for any other pair.
bool QuadAsRect(const std::vector<DrawVertex>& verts, const uint32_t* indices, DrawItem& rect) {
    for (int k = 0; k < 6; ++k)
        if (indices[k] >= verts.size()) return false;
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int k = 0; k < 6; ++k) {
        const DrawVertex& c = verts[indices[k]];
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (!(x1 > x0) || !(y1 > y0)) return false;
    float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};  // at the left and right, at the top and bottom
    bool uSet[2] = {false, false}, vSet[2] = {false, false};
    auto agree = [](float& slot, bool& set, float value) {
        if (!set) {
            slot = value;
            set = true;
        }
        return slot == value;
    };
    unsigned open[2];  // the corner each triangle leaves out (bit 0: right, bit 1: bottom)
    for (int t = 0; t < 2; ++t) {
        unsigned seen = 0;
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& c = verts[indices[3 * t + k]];
            const int right = c.x == x1 ? 1 : c.x == x0 ? 0 : -1;
            const int bottom = c.y == y1 ? 1 : c.y == y0 ? 0 : -1;
            if (right < 0 || bottom < 0) return false;
            if (!agree(u[right], uSet[right], c.u) || !agree(v[bottom], vSet[bottom], c.v)) return false;
            seen |= 1u << (right | bottom << 1);
        }
        if (std::popcount(seen) != 3) return false;
        open[t] = static_cast<unsigned>(std::countr_zero(~seen & 15u));
    }
    // The two halves of one diagonal leave out opposite corners.
    if ((open[0] ^ open[1]) != 3u) return false;
    rect.kind = DrawKind::Rect;
    rect.x0 = x0;
    rect.y0 = y0;
    rect.x1 = x1;
    rect.y1 = y1;
    rect.u0 = u[0];
    rect.u1 = u[1];
    rect.v0 = v[0];
    rect.v1 = v[1];
    return true;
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

    DrawItem item, rect;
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
            // A run of straight quads (simple and sliced images) goes as rectangles, anything else as
            // its triangles.
            const uint32_t* run = mesh.indices.data() + runStart * 3;
            const size_t count = t - runStart;
            bool quads = count % 2 == 0;
            for (size_t q = 0; quads && q < count; q += 2) quads = QuadAsRect(verts, run + q * 3, rect);
            if (quads) {
                for (size_t q = 0; q < count; q += 2) {
                    DrawItem r = item;
                    QuadAsRect(verts, run + q * 3, r);
                    ctx.list.AddRect(r);
                }
            } else {
                ctx.list.AddTriangles(item, verts.data(), verts.size(), run, count * 3);
            }
        }
        runStart = t;
    }
}

}  // namespace Engine::UI
