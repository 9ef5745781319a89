/*
 * Turns the reports of one Entity2D into the single behaviour chosen by _touchType and calls its
 * hook. OnAwake has to come first: it stores the transform the other handlers work on, adds the
 * entity and converts the drag bounds. Presses and releases drive the long press, the clicks and
 * the flick, while drag, zoom and rotate reports change the transform first and then call their
 * hook.
 */
#include "devtools/input/TouchObsEvent.h"

#include <cmath>
#include <string>

#include "core/LogUtil.h"
#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvel::Event {

namespace {

// Without a parent, local and world positions are the same, so the point is returned as it came.
Engine::Vector2 ToParentSpace(Engine::Transform* t, Engine::Vector2 world) {
    Engine::Transform* parent = t ? t->parent() : nullptr;
    if (!parent) return world;
    const Engine::Vector3 p = parent->InverseTransformPoint({world.x, world.y, 0.0f});
    return {p.x, p.y};
}

}  // namespace

// The callback is taken by value so that the coroutine holds its own copy across the wait; a
// reference to the caller's temporary would dangle by then.
Engine::Routine TouchObsEvent::CallbackLongEvent(float sec, Quorvel::Delegate::OnCallback<> callback) {
    co_await Engine::WaitForSeconds{sec};
    if (callback) callback();
}

TouchObsEvent::~TouchObsEvent() {
    // A pending long press has captured this object and the entity holds a plain pointer to it, so
    // both ties are cut here.
    if (Entity2D* entity = _entity2D.Get()) {
        entity->StopAllRoutines();
        entity->SetIEntity2DEvent(nullptr);
    }
}

void TouchObsEvent::OnAwake(Engine::GameObject* target) {
    _transform = target->transform();
    _entity2D = target->AddComponent<Entity2D>();
    _entity2D->SetIEntity2DEvent(this);
    // The starting scale is applied and reported with isInit true, which lets the hook tell it
    // from a zoom by gesture.
    if (_touchType == TouchType::Zoom) {
        _transform->SetLocalScale({_initScale, _initScale, 1.0f});
        _curScale = _gestureStartScale = _initScale;
        OnZoomCallback(true, _transform->localScale());
    }
    // The bounds are converted in place, so a second OnAwake would convert values that are already
    // local.
    _leftBottom = ToParentSpace(_transform, _leftBottom);
    _rightTop = ToParentSpace(_transform, _rightTop);
}

void TouchObsEvent::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/, int pointerCount) {
    LogUtil::LogError("OnPointerDown", {static_cast<int>(_touchType), pointerCount});
    // A second pointer starts a two-pointer gesture: its zoom factors scale the scale it finds.
    if (pointerCount == 2) _gestureStartScale = _curScale;
    switch (_touchType) {
        case TouchType::Long:
            if (pointerCount != 1 || !_entity2D) return;
            // Only the first pointer starts the wait. A release before _clickTime stops it, so the
            // hook runs only if the press lasts.
            _entity2D->StartRoutine(CallbackLongEvent(_clickTime, [this] { OnLongClickCallback(); }));
            OnPointerDownCallback();
            return;
        case TouchType::Click:
            _curClickTime = Quorvel::Util::TimeUtil::GetCurTimeM();
            if (pointerCount == 1) OnPointerDownCallback();
            return;
        default:
            if (pointerCount == 1) OnPointerDownCallback();
            return;
    }
}

void TouchObsEvent::OnPointerUp(Engine::UI::PointerEventData& eventData, int pointerCount) {
    _recordSwipeCount = 0;
    // Any release ends the wait, even while another pointer is still down.
    if (_touchType == TouchType::Long && _entity2D) _entity2D->StopAllRoutines();
    if (_touchType == TouchType::Dump) {
        const float dx = eventData.position.x - eventData.pressPosition.x;
        const float dy = eventData.position.y - eventData.pressPosition.y;
        LogUtil::LogError("OnPointerUp", {static_cast<int>(_touchType),
                                          "(" + std::to_string(dx) + ", " + std::to_string(dy) + ")"});
        // The axis with the larger movement decides alone, and a tie counts as vertical. A release
        // 30 right and 50 down of the press fires for Bottom but not for Right.
        bool fire = false;
        if (std::fabs(dx) > std::fabs(dy))
            fire = std::fabs(dx) > _offset && ((_direction == DumpDirection::Right && dx > 0.0f) ||
                                               (_direction == DumpDirection::Left && dx < 0.0f));
        else
            fire = std::fabs(dy) > _offset && ((_direction == DumpDirection::Top && dy > 0.0f) ||
                                               (_direction == DumpDirection::Bottom && dy < 0.0f));
        if (fire) OnDumpCallback();
    }
    if (_touchType == TouchType::Click) {
        // The time tested is the length of the press, not the pause between clicks. With
        // _clickCount 2, presses of 100 and 150 ms fire on the second release, while one of 400 ms
        // sets the count back to 0.
        if (static_cast<float>(Quorvel::Util::TimeUtil::GetCurTimeM() - _curClickTime) < ClickTimeInterval) {
            if (++_recordClickCount == ClampedCount(_clickCount)) {
                _recordClickCount = 0;
                OnMoreClickCallback();
            }
        } else {
            _recordClickCount = 0;
        }
    }
    // Runs only when the last pointer has lifted, after any flick or click hook of the same
    // release.
    if (pointerCount == 0) OnPointerUpCallback();
}

void TouchObsEvent::OnDrag(Engine::UI::PointerEventData& eventData, Engine::Vector3 dst) {
    if (_touchType == TouchType::Swipe) {
        if (std::fabs(eventData.delta.x) > _offset || std::fabs(eventData.delta.y) > _offset) {
            // The count has to exceed the setting: with _swipeCount 3 the fourth large enough drag
            // event fires, and counting starts again. A release also clears it.
            if (++_recordSwipeCount > ClampedCount(_swipeCount)) {
                _recordSwipeCount = 0;
                OnSwipeCallback();
            }
        }
    } else if (_touchType == TouchType::Drag) {
        const Engine::Vector2 p = ToParentSpace(_transform, {dst.x, dst.y});
        _target = p;
        // Each axis is limited by itself: with bounds from 0 to 10, a point at (12, 4) ends at
        // (10, 4).
        if (_isDragLimit) {
            if (p.x < _leftBottom.x) _target.x = _leftBottom.x;
            if (p.y < _leftBottom.y) _target.y = _leftBottom.y;
            if (p.x > _rightTop.x) _target.x = _rightTop.x;
            if (p.y > _rightTop.y) _target.y = _rightTop.y;
        }
        _transform->SetLocalPosition({_target.x, _target.y, 0.0f});
        OnDragCallback();
    }
}

// The factor is relative to the gesture's reference distance, so it scales the scale the gesture began
// with (multiplying the current scale again on every event would run away).
void TouchObsEvent::OnZoom(float dstScale) {
    if (_touchType != TouchType::Zoom) return;
    // From a starting scale of 2, factors of 1.5 and then 1.6 give 3 and then 3.2, not 4.8.
    _curScale = _gestureStartScale * dstScale;
    if (_isZoomLimit) {
        if (_curScale < _minScale)
            _curScale = _minScale;
        else if (_curScale > _maxScale)
            _curScale = _maxScale;
    }
    _transform->SetLocalScale({_curScale, _curScale, 1.0f});
    OnZoomCallback(false, {_curScale, _curScale, 1.0f});
}

// Each step turns the object further: the steps add up instead of replacing the rotation.
void TouchObsEvent::OnRotate(Engine::Vector3 dst) {
    if (_touchType != TouchType::Rotate) return;
    const Engine::Vector3 now = _transform->localEulerAngles();
    // A turn back arrives as a large positive angle: 358 added to 10 gives 368, which wraps to 8.
    const float z = std::fmod(now.z + dst.z, 360.0f);
    _transform->SetLocalEulerAngles({now.x + dst.x, now.y + dst.y, z < 0.0f ? z + 360.0f : z});
    // The angles are read back from the transform, so the hook gets what it now holds.
    OnRotateCallback(_transform->localEulerAngles());
}

}  // namespace Quorvel::Event
