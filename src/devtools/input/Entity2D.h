#pragma once

#include <limits>
#include <vector>

#include "devtools/input/IEntity2DEvent.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvel::Event {

// Receives the pointer events of its own object and keeps the pointers that are down (one or two count):
// one pointer drags (with the offset taken at the press), two pointers zoom and rotate. Reports go to one
// listener, an IEntity2DEvent.
class Entity2D : public Engine::Component,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IDragHandler,
                 public Engine::UI::IPointerUpHandler {
public:
    static constexpr float NoReference = std::numeric_limits<float>::lowest();
    // Below this a reference distance cannot scale a zoom (two pointers on one spot).
    static constexpr float MinReferenceDistance = 1e-3f;

    std::vector<Engine::UI::PointerEventData*> pointerEventDatas;
    Engine::Vector2 touch00Postion, touch01Postion;
    Engine::Vector3 pressOffSet;
    float gestureMoveThreshold = 0.1f;
    float gestureRotateSpeed = 100.0f;
    float gestureRotateThreshold = 0.3f;
    float scaleSpeed = 1.0f;
    float scaleThreshold = 1.0f;
    float maxScaleSize = 1000.0f;
    float minScaleSize = 0.0f;

    void SetIEntity2DEvent(IEntity2DEvent* iEvent) { _entity2DEvent = iEvent; }
    // Signed angle in degrees; a counter-clockwise turn from `last` to `curr` is negative.
    static float VectorAngle(Engine::Vector2 last, Engine::Vector2 curr);

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;

    float startTwoFingerDistance() const { return _startTwoFingerDistance; }

private:
    Engine::Vector3 WorldPoint(Engine::Vector2 screen) const;
    void RotationStep();
    void ZoomStep();

    float _startTwoFingerDistance = NoReference;
    IEntity2DEvent* _entity2DEvent = nullptr;
};

}  // namespace Quorvel::Event
