#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/ScrollRect.h"

namespace Brenlow::UI {

// A vertical scroll view whose flick speed comes from the last stretch of the drag: twice the distance
// covered since the drag last changed direction, over the time it took, when the last step moved at
// least `dragLimit` pixels.
class AutoVelocityScrollRect : public Engine::UI::ScrollRect {
public:
    static constexpr float dragLimit = 10.0f;

    void Awake() override;
    void Update() override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

private:
    void Record(const Engine::UI::PointerEventData& eventData);

    bool isDrag = false;
    float _lastTime = 0.0f;
    Engine::Vector3 _lastPos;
    int _lastForward = -1;  // 1 up, 0 down, -1 none
};

}  // namespace Brenlow::UI
