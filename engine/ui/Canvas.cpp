/*
 * Ties graphics to their canvas, decides which canvases paint together, and maps between screen,
 * world and target pixels. Graphics are held in graphics_, and a sorting root walks its branch in
 * drawOrder to number what it paints. That list is cached against the version of UIHierarchy, so a
 * change that affects the order has to call UIHierarchy::Changed. Enabling or disabling a canvas
 * makes the graphics concerned look for their canvas again. The event camera and the overlay test
 * read the root canvas, so nested canvases follow its mode and camera.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/private/UIHierarchy.h"
#include "engine/ui/private/UIRoles.h"
#include "engine/ui/private/UISystem.h"

namespace Engine::UI {

namespace {

// Tests the component's own enabled flag, not whether its object is active. Returns the first
// match on the object, or null.
Canvas* EnabledCanvasOn(const GameObject* go, const Canvas* except) {
    for (const auto& c : go->components()) {
        if (!(RolesOf(c.get()) & kRoleCanvas)) continue;
        auto* canvas = dynamic_cast<Canvas*>(c.get());
        if (canvas && canvas != except && canvas->enabled() && !canvas->IsDestroying()) return canvas;
    }
    return nullptr;
}

}  // namespace

// Copies the settings only. The graphics in graphics_ point back to the other canvas, so the copy
// starts with empty lists and gains its own through Register.
Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other),
      renderMode_(other.renderMode_),
      camera_(other.camera_),
      planeDistance_(other.planeDistance_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      scaleFactor_(other.scaleFactor_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_) {}

// Graphics hold a link back to this canvas, so it is cut here and their depth returns to -1, the
// value for not drawn.
Canvas::~Canvas() {
    for (Graphic* g : graphics_) {
        g->canvas_.Reset();
        g->depth_ = -1;
    }
}

void Canvas::SetOverrideSorting(bool on) {
    if (on == overrideSorting_) return;
    overrideSorting_ = on;
    // The branch moves into or out of another canvas's drawing, so cached draw orders must be
    // rebuilt.
    UIHierarchy::Changed();
}

bool Canvas::isRootCanvas() const {
    const GameObject* go = gameObject();
    for (const GameObject* g = go ? go->parent() : nullptr; g; g = g->parent())
        if (EnabledCanvasOn(g, nullptr)) return false;
    return true;
}

// Keeps overwriting root on the way up, so the topmost enabled canvas wins; with none above, it is
// this one.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    const GameObject* go = gameObject();
    for (const GameObject* g = go ? go->parent() : nullptr; g; g = g->parent())
        if (Canvas* c = EnabledCanvasOn(g, nullptr)) root = c;
    return root;
}

// Takes the nearest canvas above that overrides sorting or is a root, passing over plain nested
// ones. With A above B above C, C belongs to A, or to B once B overrides.
Canvas* Canvas::sortingRoot() const {
    if (overrideSorting_) return const_cast<Canvas*>(this);
    const GameObject* go = gameObject();
    for (const GameObject* g = go ? go->parent() : nullptr; g; g = g->parent())
        if (Canvas* c = EnabledCanvasOn(g, nullptr); c && (c->overrideSorting_ || c->isRootCanvas()))
            return c;
    return const_cast<Canvas*>(this);
}

// A camera-mode root whose camera is missing or disabled counts as overlay. A world-space root
// does not, even without a camera.
bool Canvas::isOverlay() const {
    const Canvas* root = rootCanvas();
    return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->eventCamera() == nullptr);
}

Camera* Canvas::worldCamera() const {
    return camera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
}

const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    const Camera* cam = root->camera_.Get();
    // An inactive or disabled camera is treated as none, so callers fall back to mapping screen
    // points directly.
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const GameObject* go = gameObject();
    const float z = go ? go->transform()->position().z : 0.0f;
    if (const Camera* cam = eventCamera()) {
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        // The camera gives x and y; the depth is replaced by the canvas's own z so that the point
        // lies on its plane.
        w.z = z;
        return w;
    }
    return {screen.x, screen.y, z};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (const Camera* cam = eventCamera()) return cam->WorldToScreenPoint(world).XY();
    return world.XY();
}

Affine2D Canvas::WorldToPixels(int screenHeight) const {
    const float h = static_cast<float>(screenHeight);
    if (const Camera* cam = eventCamera()) {
        // Scales the camera's view to its pixel rectangle and flips y. With a view from -5 to 5 on
        // both axes, shown on 1000 by 1000 pixels at the origin, sx and sy are 100 and both
        // offsets 500: world (-5, 5) lands on (0, 0), the top left.
        const Rect view = cam->ViewRect();
        const Rect px = cam->pixelRect();
        const float sx = view.width > 0.0f ? px.width / view.width : 1.0f;
        const float sy = view.height > 0.0f ? px.height / view.height : 1.0f;
        return {sx, 0.0f, 0.0f, -sy, px.x - view.x * sx, h - px.y + view.y * sy};
    }
    return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, h};
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace) return;
    const float s = scaleFactor_;
    // Runs every frame: a transform set to what it already is would mark the whole canvas moved.
    rt->SetAnchors({0, 0}, {0, 0});
    // The centred pivot makes the position set below the middle of the screen or view.
    rt->SetPivot({0.5f, 0.5f});
    if (rt->localEulerAngles() != Vector3{}) rt->SetLocalEulerAngles({});
    if (const Camera* cam = eventCamera()) {
        // In front of the camera, filling its view: one canvas unit is 1/s of its pixels.
        const Rect px = cam->pixelRect();
        const Rect view = cam->ViewRect();
        rt->SetSizeDelta({px.width / s, px.height / s});
        // World size of one canvas unit. For a view 10 high on 1000 pixels with s = 2, the rect is
        // 500 units high and unit is 0.02, so 500 * 0.02 fills the 10.
        const float unit = px.height > 0.0f ? view.height / (px.height / s) : 1.0f;
        if (const Vector3 scale{unit, unit, unit}; rt->localScale() != scale) rt->SetLocalScale(scale);
        const Vector3 c = cam->transform()->position();
        const Vector3 target{view.center().x, view.center().y, c.z + planeDistance_};
        if (rt->position() != target) rt->SetPosition(target);
        return;
    }
    // Size is divided by s and scale multiplied by it, so the product stays the screen size: 1080
    // by 1920 with s = 2 gives a 540 by 960 rect at scale 2.
    rt->SetSizeDelta({static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s});
    if (const Vector3 scale{s, s, 1.0f}; rt->localScale() != scale) rt->SetLocalScale(scale);
    const Vector3 p = rt->position();
    const Vector3 target{static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f,
                         p.z};
    if (p != target) rt->SetPosition(target);
}

void Canvas::Register(Graphic* g) {
    if (std::find(graphics_.begin(), graphics_.end(), g) == graphics_.end()) graphics_.push_back(g);
}

// Fills the gap with the last entry, so graphics_ has no meaningful order; painting order comes
// from drawOrder_.
void Canvas::Unregister(Graphic* g) {
    auto it = std::find(graphics_.begin(), graphics_.end(), g);
    if (it == graphics_.end()) return;
    *it = graphics_.back();
    graphics_.pop_back();
}

const std::vector<Graphic*>& Canvas::drawOrder() {
    // Nothing in the hierarchy has changed since the last walk, so the cached list and depths
    // still hold.
    if (orderVersion_ == UIHierarchy::version()) return drawOrder_;
    orderVersion_ = UIHierarchy::version();
    drawOrder_.clear();
    // Every graphic of this drawing loses its depth; the walk gives the drawn ones a new one.
    if (UISystem* ui = UISystem::Find()) {
        for (Canvas* c : ui->canvases())
            if (c->sortingRoot() == this)
                for (Graphic* g : c->graphics_) g->depth_ = -1;
    }
    // Repeated for this canvas's own graphics, which the loop above misses when there is no
    // UISystem or this canvas is not registered with it.
    for (Graphic* g : graphics_) g->depth_ = -1;
    int depth = 0;
    if (GameObject* go = gameObject()) CollectDrawOrder(go, depth);
    return drawOrder_;
}

// Visits an object before its children and siblings in order, so later ones paint over earlier
// ones. The depth counter is shared by the whole recursion.
void Canvas::CollectDrawOrder(GameObject* go, int& depth) {
    if (!go->activeInHierarchy()) return;
    // The starting canvas may itself override sorting and must not end its own walk. A nested one
    // that does is skipped with its whole branch, as it draws separately.
    if (go != gameObject()) {
        if (Canvas* nested = EnabledCanvasOn(go, nullptr); nested && nested->overrideSorting_) return;
    }
    for (const auto& c : go->components()) {
        if (!(RolesOf(c.get()) & kRoleGraphic)) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->isActiveAndEnabled() || g->IsDestroying()) continue;
        Canvas* owner = g->canvas();
        if (!owner || owner->sortingRoot() != this) continue;
        // Depth is taken just before the push, so it equals the graphic's index in drawOrder_.
        g->depth_ = depth++;
        drawOrder_.push_back(g);
    }
    for (size_t i = 0; i < go->childCount(); ++i) CollectDrawOrder(go->child(i), depth);
}

// Graphics below may so far have belonged to a canvas further up, so each active one searches
// again.
void Canvas::ReassignGraphicsBelow() {
    GameObject* go = gameObject();
    if (!go) return;
    std::vector<Graphic*> list;
    go->GetComponentsInChildren<Graphic>(list, false);
    for (Graphic* g : list)
        if (g->isActiveAndEnabled()) g->FindCanvas();
}

void Canvas::OnEnable() {
    UISystem::Get().Register(this);
    UIHierarchy::Changed();
    ReassignGraphicsBelow();
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
    UIHierarchy::Changed();
    // Works on a copy, because graphics that move to another canvas leave graphics_, and
    // Unregister reorders it.
    const std::vector<Graphic*> mine = graphics_;
    for (Graphic* g : mine) g->FindCanvas();  // to the next canvas above, or none
}

void Canvas::OnTransformParentChanged() {
    // A disabled canvas is ignored by the searches above, so moving it changes no drawing through
    // it.
    if (!isActiveAndEnabled()) return;
    UIHierarchy::Changed();
}

void Canvas::ForceUpdateCanvases() {
    if (UISystem* ui = UISystem::Find()) ui->PerformUpdate();
}

}  // namespace Engine::UI
