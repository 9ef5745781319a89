/*
 * Turns the pointer events of one object into drag, rotate and zoom reports for its listener. A
 * press adds its event data to a list, and the length of that list picks the gesture in OnDrag:
 * one entry drags, two rotate and zoom, more do nothing. Rotation compares the live positions with
 * those stored at the previous event, while zoom divides by one distance held for the whole
 * gesture. A release drops the entry and, below two pointers, clears the two-pointer state.
 */
#include "devtools/input/Entity2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvel::Event {

namespace {

bool IsZero(Engine::Vector2 v) {
    return v.SqrMagnitude() < 1e-10f;
}

bool IsZero(Engine::Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

Engine::Vector2 Normalised(Engine::Vector2 v) {
    const float m = v.Magnitude();
    return m > 1e-5f ? Engine::Vector2(v.x / m, v.y / m) : Engine::Vector2();
}

}  // namespace

// The size comes from the arc cosine of the normalised dot product, the sign from the cross
// product z. From (1, 0) to (0, 1) z is 1, so the result is -90.
float Entity2D::VectorAngle(Engine::Vector2 last, Engine::Vector2 curr) {
    const float z = last.x * curr.y - last.y * curr.x;
    const float den = std::sqrt(last.SqrMagnitude() * curr.SqrMagnitude());
    float a = 0.0f;
    // A zero vector makes den 0 and leaves the angle at 0. The clamp matters because rounding can
    // push the quotient just past 1, where acos gives NaN.
    if (den >= 1e-15f)
        a = std::acos(std::clamp(Engine::Vector2::Dot(last, curr) / den, -1.0f, 1.0f)) * 57.29578f;
    return z > 0.0f ? -a : a;
}

Engine::Vector3 Entity2D::WorldPoint(Engine::Vector2 screen) const {
    const Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f})
                  : Engine::Vector3(screen.x, screen.y, 0.0f);
}

void Entity2D::OnPointerDown(Engine::UI::PointerEventData& e) {
    pointerEventDatas.push_back(&e);
    const Engine::Vector3 w = WorldPoint(e.pressPosition);
    // An offset already stored is kept, so a second finger does not shift the grip the first one
    // took.
    if (IsZero(pressOffSet)) pressOffSet = transform()->position() - w;
    if (_entity2DEvent) _entity2DEvent->OnPointerDown(e, static_cast<int>(pointerEventDatas.size()));
}

void Entity2D::OnDrag(Engine::UI::PointerEventData& e) {
    const size_t n = pointerEventDatas.size();
    if (n == 1) {
        // With the object at x 5 and a press at 3 the offset is 2, so a pointer at 4 asks for 6.
        const Engine::Vector3 target = WorldPoint(e.position) + pressOffSet;
        const Engine::Vector3 d = target - transform()->position();
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= gestureMoveThreshold) return;
        if (_entity2DEvent) _entity2DEvent->OnDrag(e, target);
    } else if (n == 2) {
        // The first two-pointer event of a gesture only records where the pointers are.
        if (!IsZero(touch00Postion) || !IsZero(touch01Postion)) {
            // Both steps read the previous positions, so they must run before the two lines below
            // overwrite them.
            RotationStep();
            ZoomStep();
        }
        touch00Postion = pointerEventDatas[0]->position;
        touch01Postion = pointerEventDatas[1]->position;
    }
}

void Entity2D::RotationStep() {
    const Engine::Vector2 prev = Normalised(touch00Postion - touch01Postion);
    const Engine::Vector2 curr = Normalised(pointerEventDatas[0]->position - pointerEventDatas[1]->position);
    // Only the sign of the angle and the threshold matter here: the step is frame time times
    // speed, so 0.02 s at 100 turns 2 degrees however far the fingers went. A negative step of -2
    // is reported as 358.
    const float d = VectorAngle(prev, curr);
    float step = 0.0f;
    if (d < -gestureRotateThreshold)
        step = Engine::Time::deltaTime() * gestureRotateSpeed;
    else if (d > gestureRotateThreshold)
        step = -(Engine::Time::deltaTime() * gestureRotateSpeed);
    else
        return;
    if (_entity2DEvent) _entity2DEvent->OnRotate({0.0f, 0.0f, step >= 0.0f ? step : 360.0f + step});
}

void Entity2D::ZoomStep() {
    if (_startTwoFingerDistance == NoReference) {
        // Two pointers on one spot give no reference: wait for them to part.
        const float reference = Engine::Vector2::Distance(touch00Postion, touch01Postion);
        if (reference < MinReferenceDistance) return;
        _startTwoFingerDistance = reference;
    }
    const float d = Engine::Vector2::Distance(pointerEventDatas[0]->position, pointerEventDatas[1]->position);
    // A reference of 200 and a present distance of 300 report 1.5.
    if (_entity2DEvent) _entity2DEvent->OnZoom(d / _startTwoFingerDistance);
}

void Entity2D::OnPointerUp(Engine::UI::PointerEventData& e) {
    auto it =
        std::find_if(pointerEventDatas.begin(), pointerEventDatas.end(),
                     [&](const Engine::UI::PointerEventData* p) { return p->pointerId == e.pointerId; });
    if (it != pointerEventDatas.end()) pointerEventDatas.erase(it);
    // With no pointer left the next press takes its own offset. With one left the offset is taken
    // again from that pointer, so the object does not jump when dragging resumes.
    if (pointerEventDatas.empty())
        pressOffSet = {};
    else if (pointerEventDatas.size() == 1)
        pressOffSet = transform()->position() - WorldPoint(pointerEventDatas[0]->position);
    if (pointerEventDatas.size() < 2) {
        // A new two-pointer gesture starts from its own positions and reference.
        _startTwoFingerDistance = NoReference;
        touch00Postion = touch01Postion = {};
    }
    if (_entity2DEvent) _entity2DEvent->OnPointerUp(e, static_cast<int>(pointerEventDatas.size()));
}

}  // namespace Quorvel::Event
