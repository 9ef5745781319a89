#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Graphic;

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over everything, one canvas unit = one pixel times the scale factor
    ScreenSpaceCamera,   // placed in front of a camera and drawn with it; overlay without a camera
    WorldSpace,          // placed in the world like any object
};

// The root of a UI: it sizes its rect to the screen (screen-space modes) and draws and hit-tests the
// graphics below it. A canvas below another one draws with it in hierarchy order, unless it overrides
// the sorting: then it draws on its own, by its sorting order.
class Canvas : public UIBehaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of the screen-space camera mode (and the event camera of world-space canvases).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);

    // Canvas units to screen pixels; set by a canvas scaler.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s > 0.0f ? s : 1.0f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v > 0.0f ? v : 100.0f; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose drawing this one is part of: itself when it is a root or overrides the sorting.
    Canvas* sortingRoot() const;
    bool isSortingRoot() const { return sortingRoot() == this; }
    // The camera through which screen points map to this canvas: none for overlay.
    const Camera* eventCamera() const;
    bool isOverlay() const;

    // Graphics whose nearest canvas this is.
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    // For a sorting root: every graphic it draws, in painting order (each graphic's depth is its index).
    const std::vector<Graphic*>& drawOrder();

    // Lays out and rebuilds every canvas now (normally done once a frame, before drawing).
    static void ForceUpdateCanvases();

    // Screen point <-> world point on this canvas's plane.
    Vector3 ScreenToWorld(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;
    // World (y up) to target pixels (y down, `screenHeight` pixels high) for this canvas's drawing.
    Affine2D WorldToPixels(int screenHeight) const;

    // Places a root screen-space canvas over the screen (done every frame by the UI).
    void FitToScreen(int screenWidth, int screenHeight);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class Graphic;
    void Register(Graphic* g);
    void Unregister(Graphic* g);
    void CollectDrawOrder(GameObject* go, int& depth);
    void ReassignGraphicsBelow();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;

    std::vector<Graphic*> graphics_;
    std::vector<Graphic*> drawOrder_;
    uint64_t orderVersion_ = 0;
};

}  // namespace Engine::UI
