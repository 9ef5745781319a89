/*
 * Computes a canvas scale factor, either a constant or one derived from the screen size relative
 * to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::UI {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    // ComputeScale divides by both sides, so a size that is not positive is ignored.
    if (r.x > 0.0f && r.y > 0.0f) reference_ = r;
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
    match_ = Mathf::Clamp01(m);
}

float CanvasScaler::ComputeScale(int screenWidth, int screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    // Blending logarithms balances doubling against halving: ratios of 2 and 0.5 at match 0.5
    // average to 0, giving a scale of 1.
    const float logW = std::log2(static_cast<float>(screenWidth) / reference_.x);
    const float logH = std::log2(static_cast<float>(screenHeight) / reference_.y);
    return std::exp2(Mathf::LerpUnclamped(logW, logH, match_));
}

}  // namespace Engine::UI
