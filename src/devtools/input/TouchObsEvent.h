#pragma once

#include <cstdint>
#include <functional>

#include "core/OnCallback.h"
#include "devtools/input/Entity2D.h"
#include "devtools/input/IEntity2DEvent.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quorvel::Event {

enum class TouchType { None = 0, Drag = 1, Long = 2, Dump = 3, Zoom = 4, Click = 5, Swipe = 6, Rotate = 7 };
enum class DumpDirection { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// One kind of touch behaviour for one object: drag within bounds, long press, a flick at release in one
// direction (Dump), zoom within limits, multi-click, swipe or rotate. Each ends in a hook a concrete
// behaviour overrides. Set the settings, then OnAwake(object): it adds the Entity2D and listens to it.
class TouchObsEvent : public IEntity2DEvent {
public:
    static constexpr float ClickTimeInterval = 300.0f;  // ms: a shorter press is a quick click

    TouchType _touchType = TouchType::None;
    bool _isDragLimit = false;
    Engine::Vector2 _leftBottom, _rightTop;  // world positions, turned into the parent's space at OnAwake
    float _clickTime = 0.8f;                 // seconds of a long press
    DumpDirection _direction = DumpDirection::Left;
    bool _isZoomLimit = false;
    float _initScale = 1.0f, _maxScale = 1.0f, _minScale = 1.0f;
    int _clickCount = 1;  // 1 to 100
    int _swipeCount = 1;  // 1 to 100

    TouchObsEvent() = default;
    TouchObsEvent(const TouchObsEvent&) = delete;
    TouchObsEvent& operator=(const TouchObsEvent&) = delete;
    // A behaviour that goes first leaves its Entity2D without a listener and with no long press pending.
    ~TouchObsEvent() override;

    void OnAwake(Engine::GameObject* target);
    // Waits `sec` seconds of game time, then calls back.
    static Engine::Routine CallbackLongEvent(float sec, Quorvel::Delegate::OnCallback<> callback);

    void OnPointerDown(Engine::UI::PointerEventData& eventData, int pointerCount) final;
    void OnPointerUp(Engine::UI::PointerEventData& eventData, int pointerCount) final;
    void OnDrag(Engine::UI::PointerEventData& eventData, Engine::Vector3 dst) final;
    void OnZoom(float dstScale) final;
    void OnRotate(Engine::Vector3 dst) final;

    Entity2D* entity2D() const { return _entity2D.Get(); }
    float curScale() const { return _curScale; }

protected:
    virtual void OnPointerDownCallback() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnDragCallback() {}
    virtual void OnSwipeCallback() {}
    virtual void OnMoreClickCallback() {}
    virtual void OnLongClickCallback() {}
    virtual void OnZoomCallback(bool /*isInit*/, Engine::Vector3 /*dstScale*/) {}
    virtual void OnRotateCallback(Engine::Vector3 /*dstScale*/) {}
    virtual void OnDumpCallback() {}

    Engine::Transform* _transform = nullptr;

private:
    int ClampedCount(int count) const { return count < 1 ? 1 : count > 100 ? 100 : count; }

    Engine::Ref<Entity2D> _entity2D;
    int _recordSwipeCount = 0;
    int _recordClickCount = 0;
    int64_t _curClickTime = 0;
    Engine::Vector2 _target;
    const float _offset = 1.0f;
    float _curScale = 1.0f;
    float _gestureStartScale = 1.0f;  // the scale when the current two-pointer gesture began
};

}  // namespace Quorvel::Event
