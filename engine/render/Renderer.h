#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteGeometry.h"

namespace Engine {

class Camera;

// What a renderer needs to emit its drawing for one camera.
struct RenderContext {
    DrawList& list;
    const Camera* camera = nullptr;
    RectInt viewport;            // target pixels covered by the camera
    Affine2D worldToPixels;      // world (y up) to target pixels (y down)
    float pixelsPerUnit = 1.0f;  // target pixels per world unit
    int64_t frame = 0;

    // The map from a transform's local space into target pixels.
    Affine2D LocalToPixels(const Matrix4x4& localToWorld) const {
        return worldToPixels * Affine2D::FromMatrix(localToWorld);
    }
};

// Base of everything that draws in the world (sprites, labels, skeletons). A renderer is drawn while it
// is active and enabled, by every camera whose culling mask holds its object's layer and whose view
// its bounds overlap. Order: sorting layer, then sorting order, then distance along the sort axis
// (farther first), then the order renderers were enabled. Inside a SortingGroup, renderers sort among
// themselves and the group sorts as one with its own layer and order.
//
// Subclasses that override OnEnable or OnDisable must call the base versions.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);  // copies the sorting settings; registration is the copy's own

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    const std::string& sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Drawn by a camera in the latest rendered frame.
    bool isVisible() const;

    // World-space bounds for culling; false when there is nothing to draw.
    virtual bool GetWorldBounds(Rect& out) const = 0;
    // Emits the drawing for one camera.
    virtual void Render(RenderContext& ctx) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    int sortingLayerID_ = 0;
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
    int registryIndex_ = -1;
    uint32_t sequence_ = 0;
    mutable int64_t visibleFrame_ = -1;
};

// Makes a renderer's object and its children sort as one unit.
class SortingGroup : public Component {
public:
    SortingGroup() = default;
    SortingGroup(const SortingGroup& other);

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);
    const std::string& sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    int sortingLayerID_ = 0;
    int sortingLayerValue_ = 0;
    int sortingOrder_ = 0;
    uint32_t sequence_ = 0;
    bool registered_ = false;
    // Per-frame scratch of the render system.
    int64_t frameStamp_ = -1;
    int node_ = -1;
};

}  // namespace Engine
