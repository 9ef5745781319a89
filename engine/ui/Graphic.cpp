/*
 * Builds, tints and hit-tests one canvas element. Enabling it or moving it to another parent
 * registers it with the nearest usable canvas above, and disabling or destroying it takes it off
 * again. Changes to colour or size only mark the mesh dirty; the next call to mesh(), usually from
 * Draw, rebuilds it. The fade tint and grey factor are handed over at draw time instead, so they
 * change without a rebuild.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/private/UIHierarchy.h"
#include "engine/ui/private/UIRoles.h"

namespace Engine::UI {

// The canvas link, depth, mesh and running fade are left at their defaults: a copy is not
// registered anywhere until its own OnEnable finds a canvas.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_), grey_(other.grey_) {}

// The canvas lists graphics by plain pointer, so the entry must go before the memory does. Leaving
// twice is harmless, since the link is reset the first time.
Graphic::~Graphic() {
    LeaveCanvas();
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetGreyFactor(float f) {
    grey_ = Mathf::Clamp01(f);
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

// Nothing advances a fade per frame; the tint is worked out from the clock when asked. Fading
// alpha from 1 to 0 over 2 seconds gives t = 0.25 and alpha 0.75 after half a second. The
// zero-duration test comes first to avoid dividing by zero.
Color Graphic::rendererColor() const {
    if (fade_.duration <= 0.0f) return fade_.to;
    const double now = fade_.unscaled ? Time::unscaledTime() : Time::time();
    const float t = static_cast<float>((now - fade_.start) / fade_.duration);
    return t >= 1.0f ? fade_.to : Color::Lerp(fade_.from, fade_.to, Mathf::Clamp01(t));
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before fade_ is overwritten, so a fade that interrupts another starts from the tint now
    // showing. Without useAlpha the alpha stays at its present value.
    const Color current = rendererColor();
    if (!useAlpha) target.a = current.a;
    fade_.from = current;
    fade_.to = target;
    fade_.duration = duration > 0.0f ? duration : 0.0f;
    fade_.unscaled = ignoreTimeScale;
    fade_.start = ignoreTimeScale ? Time::unscaledTime() : Time::time();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = rendererColor();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) const {
    return true;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    if (!IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    bool groupsIgnored = false;  // a group that ignores its parents was passed
    // Walks from the graphic's own object to the root, and one refusing filter ends the test. The
    // rectangle itself is not tested here; GraphicRaycaster does that before calling.
    for (const GameObject* go = gameObject(); go; go = go->parent()) {
        bool stop = false;
        for (const auto& c : go->components()) {
            const uint32_t roles = RolesOf(c.get());
            if (!(roles & (kRoleCanvas | kRoleRaycastFilter)) || c->IsDestroying()) continue;
            if (const auto* canvas = (roles & kRoleCanvas) ? dynamic_cast<const Canvas*>(c.get()) : nullptr;
                canvas && canvas->enabled() && canvas->overrideSorting())
                stop = true;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            if (!filter || !c->enabled()) continue;
            if (const auto* group =
                    (roles & kRoleCanvasGroup) ? dynamic_cast<const CanvasGroup*>(c.get()) : nullptr) {
                // The group that ignores its parents is itself still tested; only groups met after
                // it are skipped. Other filters higher up, such as rect masks, keep their say.
                if (groupsIgnored) continue;
                groupsIgnored = group->ignoreParentGroups();
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
}

void Graphic::SetLayoutDirty() {
    if (!isActiveAndEnabled()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

const UIMesh& Graphic::mesh() {
    if (verticesDirty_) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    // Cleared before populating, so a SetVerticesDirty made during the build is kept for the next
    // mesh() call.
    verticesDirty_ = false;
    VertexHelper vh;
    // Moves the old mesh in and empties it, then hands it back at the end. In between, modifiers
    // run in component order, each working on the previous one's output.
    vh.mesh() = std::move(mesh_);
    vh.Clear();
    OnPopulateMesh(vh);
    if (GameObject* go = gameObject()) {
        for (const auto& c : go->components()) {
            if (!(RolesOf(c.get()) & kRoleMeshModifier)) continue;
            auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
            if (modifier && c->enabled() && !c->IsDestroying()) modifier->ModifyMesh(vh);
        }
    }
    mesh_ = std::move(vh.mesh());
}

void Graphic::Draw(UIDrawContext& ctx) {
    const UIMesh& m = mesh();
    UIRenderer::EmitMesh(ctx, m, transform()->localToWorldMatrix(), mainTexture(), rendererColor(), grey_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    vh.AddQuad(r.min(), r.max(), color_, {0, 0}, {1, 1});
}

// Inactive objects and disabled or dying canvases are passed over, so the search may settle on a
// canvas further up, or on none.
void Graphic::FindCanvas() {
    Canvas* found = nullptr;
    for (const GameObject* g = gameObject(); g && !found; g = g->parent()) {
        if (!g->activeInHierarchy()) continue;
        for (const auto& c : g->components()) {
            if (!(RolesOf(c.get()) & kRoleCanvas)) continue;
            auto* canvas = dynamic_cast<Canvas*>(c.get());
            if (canvas && canvas->enabled() && !canvas->IsDestroying()) {
                found = canvas;
                break;
            }
        }
    }
    // An unchanged canvas keeps the registration and depth as they are.
    if (found == canvas_.Get()) return;
    LeaveCanvas();
    if (found) {
        canvas_ = found;
        found->Register(this);
    }
    UIHierarchy::Changed();
}

void Graphic::LeaveCanvas() {
    if (Canvas* c = canvas_.Get()) c->Unregister(this);
    canvas_.Reset();
    // A depth of -1 makes GraphicRaycaster skip the graphic until it is given a new one.
    depth_ = -1;
}

void Graphic::OnEnable() {
    FindCanvas();
    UIHierarchy::Changed();
    SetAllDirty();
}

void Graphic::OnDisable() {
    LeaveCanvas();
    UIHierarchy::Changed();
    // Asked for directly because SetLayoutDirty drops requests from a graphic that is not active
    // and enabled, yet the layout must still close the gap.
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnDestroy() {
    LeaveCanvas();
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
}

void Graphic::OnTransformParentChanged() {
    if (!isActiveAndEnabled()) return;
    FindCanvas();
    SetAllDirty();
}

}  // namespace Engine::UI
