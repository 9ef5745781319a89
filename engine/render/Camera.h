#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// An orthographic camera looking along +z from its transform's position (its rotation is not used).
// It sees `orthographicSize` world units above and below its centre and `aspect` times that to each
// side. Screen points are pixels from the bottom-left of the screen; viewport points run 0..1.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();
    static void GetAllCameras(std::vector<Camera*>& out);

    bool orthographic() const { return true; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }
    // Width over height; follows the viewport's pixel size until set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }

    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Cameras draw in rising depth.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit i set: objects on layer i are drawn.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Normalised viewport on the screen.
    Rect rect() const { return rect_; }
    void SetRect(const Rect& r) { rect_ = r; }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // The world rectangle seen.
    Rect ViewRect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z: distance in front of the camera
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
