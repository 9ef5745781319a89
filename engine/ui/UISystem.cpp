/*
 * Keeps the UI fitted, laid out and drawn: the constructor hooks PerformUpdate into the runtime's
 * LateUpdate phase and adds the canvas drawing to the render system as an overlay.
 * UIRenderer::DrawCanvases calls PerformUpdate again before it draws, so layouts queued after the
 * frame's step still reach the same picture. Both paths work on the one canvas list and the one
 * layout queue.
 */
#include "engine/ui/private/UISystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

namespace Engine::UI {

namespace {
// Counts the object itself, so a root gives 1, its child 2, and null 0.
int Depth(const GameObject* go) {
    int d = 0;
    for (const GameObject* g = go; g; g = g->parent()) ++d;
    return d;
}
}  // namespace

UISystem::UISystem() {
    token_ = Runtime::Current().AddSystem(FramePhase::LateUpdate, [this] { PerformUpdate(); });
    RenderSystem::Get();  // the canvases draw as one of its screen overlays
    ConnectRenderer();
}

UISystem::~UISystem() {
    if (!Runtime::Exists()) return;
    Runtime::Current().RemoveSystem(token_);
    // A token means something only to the system that issued it, so it is handed back only if that
    // system is still the current one.
    if (RenderSystem* rs = RenderSystem::Find(); rs && rs == renderSystem_) rs->RemoveOverlay(overlayToken_);
}

// Runs on every update but adds the overlay only when the render system differs from the one last
// joined.
void UISystem::ConnectRenderer() {
    RenderSystem* rs = RenderSystem::Find();
    if (!rs || rs == renderSystem_) return;
    renderSystem_ = rs;
    overlayToken_ = rs->AddOverlay(
        0, [](DrawList& list, const RectInt& screen) { UIRenderer::DrawCanvases(list, screen); });
}

UISystem& UISystem::Get() {
    return Runtime::Current().Service<UISystem>();
}

UISystem* UISystem::Find() {
    return Runtime::Exists() ? Runtime::Current().FindService<UISystem>() : nullptr;
}

void UISystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

std::vector<Canvas*> UISystem::SortedSortingRoots() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isSortingRoot()) roots.push_back(c);
    // Stability keeps equals in registration order. A camera canvas at order 5 still comes before
    // an overlay at order 0.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool ao = a->isOverlay(), bo = b->isOverlay();
        if (ao != bo) return !ao;
        return a->sortingOrder() < b->sortingOrder();
    });
    return roots;
}

void UISystem::QueueLayout(RectTransform* root) {
    for (const auto& r : queued_)
        if (r.Get() == root) return;
    queued_.emplace_back(root);
}

void UISystem::PerformUpdate() {
    ConnectRenderer();
    FitCanvases();
    RunLayouts();
}

void UISystem::FitCanvases() {
    const int w = Screen::width(), h = Screen::height();
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || c->renderMode() == RenderMode::WorldSpace)
            continue;
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
            c->SetScaleFactor(scaler->ComputeScale(w, h));
            c->SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit());
        }
        c->FitToScreen(w, h);
    }
}

void UISystem::RunLayouts() {
    // A layout may queue others (a size it set changed a group elsewhere); a few rounds settle them.
    for (int round = 0; round < 4 && !queued_.empty(); ++round) {
        std::vector<Ref<RectTransform>> batch;
        // Emptying the queue first lets a rebuild queue any root again, even one of this batch,
        // without disturbing the loop below. What is left after the fourth round waits for the
        // next update.
        batch.swap(queued_);
        std::stable_sort(
            batch.begin(), batch.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                // Ancestors are laid out before what lies below them; an empty reference counts as
                // depth 0 and is skipped later.
                const int da = a ? Depth(a->gameObject()) : 0, db = b ? Depth(b->gameObject()) : 0;
                return da < db;
            });
        for (const auto& r : batch)
            if (RectTransform* rt = r.Get(); rt && rt->gameObject()->activeInHierarchy())
                LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace Engine::UI
