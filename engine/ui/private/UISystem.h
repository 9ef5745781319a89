#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

// The runtime's UI: keeps the enabled canvases and, once a frame after the components' LateUpdate, fits
// the screen-space canvases to the screen and runs the queued layouts.
class UISystem : public RuntimeService {
public:
    UISystem();
    ~UISystem() override;

    static UISystem& Get();   // the current runtime's, made on first use
    static UISystem* Find();  // the current runtime's if it exists

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The canvases that draw on their own (roots and canvases overriding the sorting), in drawing order:
    // camera canvases before overlay ones, then by sorting order, then in the order they were enabled.
    std::vector<Canvas*> SortedSortingRoots() const;

    void QueueLayout(RectTransform* root);
    bool isRebuildingLayout() const { return rebuilding_ != nullptr; }
    bool hasQueuedLayouts() const { return !queued_.empty(); }
    // Fits the canvases and runs the queued layouts now.
    void PerformUpdate();

private:
    friend struct LayoutRebuilder;
    void FitCanvases();
    void RunLayouts();

    void ConnectRenderer();

    int token_ = 0;
    int overlayToken_ = 0;
    void* renderSystem_ = nullptr;  // the render system the overlay is on (compared, never followed)
    std::vector<Canvas*> canvases_;
    std::vector<Ref<RectTransform>> queued_;
    RectTransform* rebuilding_ = nullptr;  // the branch being laid out
};

}  // namespace Engine::UI
