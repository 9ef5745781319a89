#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Sets the scale factor of the root canvas on its object.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) { mode_ = m; }
    // The screen size the UI is laid out for.
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    // 0 fits the width, 1 the height; in between blends the two (logarithmically).
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    // The factor of the constant-pixel-size mode.
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float s) { constantScale_ = s > 0.0f ? s : 1.0f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v > 0.0f ? v : 100.0f; }

    // The scale factor for a screen of that size.
    float ComputeScale(int screenWidth, int screenHeight) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Engine::UI
