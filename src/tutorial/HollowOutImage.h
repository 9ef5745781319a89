#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/BaseImage.h"

namespace Brenlow::UI {

// The tutorial's highlight: a graphic over its whole rectangle with a hole around the element the player
// must touch (frame mode), or only the hole's shape (filled mode, `Reverse`). The hole is a circle, a
// circle stretched into a rounded rectangle by `cornerSize`, or a plain rectangle of half-extent `size`.
// While shown it takes every touch except those inside `targetRect`'s rectangle.
//
//   hallow->SetColor(Engine::Color(0, 0, 0, 0));   // invisible guard: only the button can be touched
//   hallow->SetTarget(buttonRect);
//   hallow->SetTarget(origin, size, size * 0.5f, 0.3f, buttonRect, [] { /* the hole sits on it */ });
class HollowOutImage : public BaseImage {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::UI::RectTransform> targetRect;
    bool HollowCircle = true;
    bool Reverse = false;
    Engine::Vector2 origin{0.0f, 0.0f};
    float radius = 300.0f;
    Engine::Vector2 cornerSize{0.0f, 0.0f};
    int precision = 25;
    Engine::Vector2 size{0.0f, 0.0f};

    // Only the touch target; the mesh is not rebuilt.
    void SetTarget(Engine::UI::RectTransform* target);
    // The circle's fields; they show at the next rebuild.
    void SetTarget(Engine::Vector2 newOrigin, float newRadius, int newPrecision);
    // A rounded rectangle whose radius and corner size grow or shrink together over `duration`.
    void SetTarget(Engine::Vector2 newOrigin, float startRadius, float endRadius,
                   Engine::Vector2 startCornorSize, Engine::Vector2 endCornorSize, float duration,
                   Engine::UI::RectTransform* target, Callback onComplete);
    // A circle whose radius tweens over `duration`.
    void SetTarget(Engine::Vector2 newOrigin, float startRadius, float endRadius, float duration,
                   Engine::UI::RectTransform* target, Callback onComplete);
    // A rectangular hole whose half-extent tweens from `startSize` to `endSize` over `duration`.
    void SetTarget(Engine::Vector2 newOrigin, Engine::Vector2 startSize, Engine::Vector2 endSize,
                   float duration, Engine::UI::RectTransform* target, Callback onComplete);
    // The rectangle's half-extent, shown at once.
    void SetTarget(Engine::Vector2 newSize);

    // `topPoint` - `originPoint` turned clockwise by `degreeAngle` (y up), placed at `origin`.
    Engine::Vector2 CalculatePoint(Engine::Vector2 originPoint, Engine::Vector2 topPoint,
                                   float degreeAngle) const;

    // Outside the target's rectangle, or anywhere without a target.
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                const Engine::Camera* eventCamera) const override;

    template <class V>
    void Fields(V& v) {
        v("targetRect", targetRect);
        v("HollowCircle", HollowCircle);
        v("Reverse", Reverse);
        v("origin", origin);
        v("radius", radius);
        v("cornerSize", cornerSize);
        v("precision", precision);
        v("size", size);
    }

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& vh) override;

private:
    struct MeshFrame;
    MeshFrame Frame() const;
    void HollowOutCircle(Engine::UI::VertexHelper& vh, const MeshFrame& f);
    void HollowOutRectangle(Engine::UI::VertexHelper& vh, const MeshFrame& f) const;
};

}  // namespace Brenlow::UI
