/*
 * Pans and zooms an orthographic game camera from touches and the mouse wheel. Update sorts the
 * input: one finger drags through MoveCamera and may leave a glide for LerpScroll, two fingers go
 * to ScaleCamera, and the wheel acts only while nothing touches the screen. These paths change
 * m_CameraPos and then call RefreshPosition, which holds it within the limits and moves the
 * camera. Finger positions are compared as UI points and scaled by orthographic size over
 * m_Move_Factor to become map distances. Awake has to run first, because it fits the sizes and
 * limits to the screen's shape.
 */
#include "scene/GestureControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

namespace Modules::Core::touch {

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vector2;
using Engine::Vector3;

// If the limits cross, the lower one wins: Between(5, 3, 1) gives 3. ClampedCenter therefore gets
// a definite result even when its range is inverted.
float Between(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}

}  // namespace

float GestureControl::Aspect() const {
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

// Shifts the vertical limits so that the outermost visible edge stays put when Awake has rescaled
// the sizes. On a 1080 by 2400 screen a maximum of 10 becomes 12.5 and the result is 12.5 * (0.8 -
// 1) = -2.5; the top edge is then y - 2.5 + 12.5, the same y + 10 as at 9:16, where the result is
// 0.
float GestureControl::VerticalCorrection() const {
    const float heightOverWidth = 1.0f / Aspect();
    return maxOrthographicSize * (1.7777778f / heightOverWidth - 1.0f);
}

Vector3 GestureControl::UIPoint(Vector2 screen) const {
    if (const Engine::Camera* ui = m_Camera_UI.Get())
        return ui->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Without a UI camera the points are read as a fixed camera of the reference size at the origin would
    // read them (the map then follows the finger one to one). Never through the game camera: the pan moves
    // it, so the finger's next point would carry the camera's own move and the view would swing back.
    const float perPixel = 2.0f * m_Move_Factor / static_cast<float>(Engine::Screen::height());
    // The screen's full height maps to twice m_Move_Factor, with the centre at the origin.
    return {(screen.x - Engine::Screen::width() * 0.5f) * perPixel,
            (screen.y - Engine::Screen::height() * 0.5f) * perPixel, 0.0f};
}

void GestureControl::Awake() {
    m_Instance = this;
    MMEventManager::AddListener<HudInsetEvent>(this);
    // Half the visible width is size times aspect, so this factor keeps the width the same as on a
    // 9:16 screen. At 1080 by 2400 the aspect is 0.45 and the sizes grow by 1.25.
    const float c = 0.5625f / Aspect();
    initOrthographicSize *= c;
    minOrthographicSize *= c;
    maxOrthographicSize *= c;
    curOrthographicSize_ = scaleOrthographicSize = initOrthographicSize;
    // Must follow the scaling above, because the correction reads maxOrthographicSize.
    const float e = VerticalCorrection();
    LTPos.y += e;
    RBPos.y -= e;
    m_screenCenterPos = {Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f, 0.0f};
    if (Engine::Camera* cam = m_Camera_Game.Get()) {
        cam->SetOrthographicSize(initOrthographicSize);
        m_CameraPos = cam->transform()->position();
    }
}

void GestureControl::OnDestroy() {
    // The check keeps an older instance from clearing the pointer after a newer one has taken it
    // over in Awake.
    if (m_Instance == this) m_Instance = nullptr;
}

void GestureControl::OnMMEvent(const HudInsetEvent& e) {
    if (m_Instance == this && e.bottomPixels != bottomInset_) SetBottomInset(e.bottomPixels);
}

// The corners limit the camera's centre at the widest zoom and are given for a 9:16 screen; they
// get the same correction as in Awake. The view returns to the initial size and to the origin, and
// the final RefreshPosition pulls it to the nearest allowed point if the origin lies outside the
// new limits.
void GestureControl::SetCameraRect(Vector2 lt, Vector2 rb) {
    const float e = VerticalCorrection();
    LTPos = {lt.x, lt.y + e};
    RBPos = {rb.x, rb.y - e};
    curOrthographicSize_ = scaleOrthographicSize = initOrthographicSize;
    Engine::Camera* cam = m_Camera_Game.Get();
    if (!cam) return;
    cam->SetOrthographicSize(initOrthographicSize);
    m_CameraPos = {0.0f, 0.0f, cam->transform()->position().z};
    cam->transform()->SetPosition(m_CameraPos);
    m_lastMove = {};
    m_IsScaleMode = false;
    m_isScorll = false;
    RefreshPosition();
}

// The time is reset along with the speed, so that the next glide starts at full speed instead of
// partway through its slowdown.
void GestureControl::StopGlide() {
    m_isScorll = false;
    m_scorllTime = 0.0f;
    _vector3 = {};
}

// Switching in either direction ends a running glide.
void GestureControl::SetEnableMove(bool enable) {
    m_IsEnableMove = enable;
    StopGlide();
}

void GestureControl::SetEnableScale(bool enable) {
    m_IsEnableScale = enable;
    StopGlide();
}

void GestureControl::FixScrollState(bool isScroll) {
    m_isScorll = isScroll;
    if (!isScroll) m_scorllTime = 0.0f;
    _vector3 = {};
}

bool GestureControl::PointerOverUI() const {
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Find();
    if (!events) return false;
    Engine::UI::PointerEventData pointer;
    pointer.position = Input::mousePosition();
    std::vector<Engine::UI::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    // Map objects answer the physics raycaster; only graphics of the UI keep a touch from the camera.
    return std::any_of(hits.begin(), hits.end(), [](const Engine::UI::RaycastResult& r) {
        return dynamic_cast<const Engine::UI::GraphicRaycaster*>(r.module.Get()) != nullptr;
    });
}

void GestureControl::Update() {
    // Counts the time since a pinch last went down to one finger, which the release below uses to
    // hold back a glide.
    m_scaleEndTime += Engine::Time::deltaTime();
    const int count = Input::touchCount();
    if (!m_IsEnableMove && !m_IsEnableScale) {
        m_IsSingleFinger = m_IsMouseSingleFinger = m_isClickGame = false;
    } else if (count == 0) {
        m_IsScaleMode = false;
        m_IsSingleFinger = false;
    } else if (m_isClickGame ||
               (!PointerOverUI() &&
                std::any_of(Input::touches().begin(), Input::touches().end(),
                            [](const Engine::Touch& t) { return t.phase == TouchPhase::Began; }))) {
        // Once a touch has begun on the map, the gesture stays with it even when the finger passes
        // over the UI. A touch that began on the UI cannot claim it by sliding off, since its
        // phase is then no longer Began.
        m_isClickGame = true;
        if (count == 1) {
            const Engine::Touch touch = Input::GetTouch(0);
            // One finger of a pinch has lifted. The anchor moves from the midpoint of the two
            // fingers to the one that remains; without this the next drag would jump by the
            // distance between them.
            if (m_IsScaleMode) {
                m_IsScaleMode = false;
                m_scaleEndTime = 0.0f;
                lastSingleTouchPosition = UIPoint(touch.position);
            }
            if (!m_IsEnableMove) return;
            switch (touch.phase) {
                case TouchPhase::Began:
                    m_isMove = false;
                    m_IsSingleFinger = true;
                    lastSingleTouchPosition = UIPoint(touch.position);
                    break;
                case TouchPhase::Moved:
                    StopGlide();
                    m_isMove = true;
                    m_lastMove = touch.position;
                    MoveCamera(touch.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    m_isClickGame = false;
                    // A glide needs a drag that began with one finger, was not turned into a
                    // pinch, and ends over half a second after the last pinch.
                    if (m_IsSingleFinger && m_isMove && std::fabs(m_scaleEndTime) > 0.5f) {
                        m_IsSingleFinger = false;
                        const Vector3 p = UIPoint(touch.position);
                        const Vector3 q = UIPoint(m_lastMove);
                        // The gap between the last move and the release, in UI units, becomes the
                        // step per frame of the glide. A release 0.3 to the right starts the
                        // camera moving left by 0.3 a frame; 0.1 or less counts as a finger at
                        // rest.
                        if (Vector2::Distance({p.x, p.y}, {q.x, q.y}) > 0.1f) {
                            m_isScorll = true;
                            _vector3 = {p.x - q.x, p.y - q.y};
                        }
                    }
                    break;
                case TouchPhase::Stationary:
                    break;
            }
        } else if (m_IsEnableScale) {
            m_IsSingleFinger = false;
            const Engine::Touch t0 = Input::GetTouch(0);
            const Engine::Touch t1 = Input::GetTouch(1);
            // Finger positions and camera size are recorded once per pinch. ScaleCamera measures
            // each frame against them, so rounding does not build up over a long gesture.
            if (!m_IsScaleMode) {
                StopGlide();
                m_IsScaleMode = true;
                oldPosition1 = t0.position;
                oldPosition2 = t1.position;
                if (Engine::Camera* cam = m_Camera_Game.Get())
                    scaleOrthographicSize = cam->orthographicSize();
                lastSingleTouchPosition = UIPoint((t0.position + t1.position) * 0.5f);
            }
            if (t0.phase == TouchPhase::Moved || t1.phase == TouchPhase::Moved) {
                StopGlide();
                ScaleCamera();
            }
        }
    }
    if (count == 0) WheelZoom();
    if (m_isScorll) LerpScroll();
}

void GestureControl::MoveCamera(Vector2 screen) {
    Engine::Camera* cam = m_Camera_Game.Get();
    if (!cam) return;
    const Vector3 u = UIPoint(screen);
    // The camera moves against the finger, so the map follows it. With size 10 and factor 5, a
    // finger going 1 UI unit right moves the camera 2 units left.
    const float k = cam->orthographicSize() / m_Move_Factor;
    m_CameraPos = m_CameraPos + (lastSingleTouchPosition - u) * k;
    RefreshPosition();
    // The anchor advances even when the limits held the camera back, so a finger that turns round
    // at the edge moves the map at once.
    lastSingleTouchPosition = u;
    Tell(true, false);
}

void GestureControl::LerpScroll() {
    m_scorllTime += Engine::Time::smoothDeltaTime() / 3.0f;
    const float f = Between(m_scorllTime, 0.0f, 1.0f);
    const Vector2 v = _vector3 * (1.0f - f);
    if (v.x == 0.0f && v.y == 0.0f) {
        StopGlide();
        return;
    }
    m_CameraPos.x -= v.x;
    m_CameraPos.y -= v.y;
    RefreshPosition();
    Tell(true, false);
}

void GestureControl::ScaleCamera() {
    Engine::Camera* cam = m_Camera_Game.Get();
    if (!cam) return;
    const Vector2 p0 = Input::GetTouch(0).position;
    const Vector2 p1 = Input::GetTouch(1).position;
    const float l = Vector2::Distance(p0, p1);
    const float l0 = Vector2::Distance(oldPosition1, oldPosition2);
    // Both distances end up as divisors below.
    if (l == 0.0f || l0 == 0.0f) return;
    const Vector3 c = UIPoint({m_screenCenterPos.x, m_screenCenterPos.y});
    const Vector3 m = UIPoint((p0 + p1) * 0.5f);
    const float s0 = cam->orthographicSize();
    // Fingers spread from 200 to 400 pixels halve the starting size, from 10 to 5, within the
    // limits.
    const float s = Between(scaleOrthographicSize / (l / l0), minOrthographicSize, maxOrthographicSize);
    curOrthographicSize_ = s;
    cam->SetOrthographicSize(s);
    // Keeps the map point under the midpoint in place while the size changes. With factor 5 and a
    // midpoint 1 UI unit right of centre, that point lies 2 map units away at size 10 but 1 at
    // size 5, so the camera moves 1 to the right.
    m_CameraPos = m_CameraPos - (m - c) * ((s - s0) / m_Move_Factor);
    const Vector3 u = m;
    // Then pans by the midpoint's own travel, at the new size, so two fingers can zoom and drag
    // together.
    m_CameraPos = m_CameraPos + (lastSingleTouchPosition - u) * (s / m_Move_Factor);
    lastSingleTouchPosition = u;
    RefreshPosition();
    Tell(false, true);
}

void GestureControl::WheelZoom() {
    constexpr float NotchScale = 0.9f;  // each notch up shows the map 10% closer
    const float notches = Input::mouseScrollDelta().y;
    Engine::Camera* cam = m_Camera_Game.Get();
    if (notches == 0.0f || !cam || !m_IsEnableScale || PointerOverUI()) return;
    StopGlide();
    const float s0 = cam->orthographicSize();
    // Notches multiply: from size 10, two up give 8.1 and one down about 11.1, before the limits.
    const float s = Between(s0 * std::pow(NotchScale, notches), minOrthographicSize, maxOrthographicSize);
    curOrthographicSize_ = s;
    cam->SetOrthographicSize(s);
    // The point under the pointer stays under it.
    const Vector3 c = UIPoint({m_screenCenterPos.x, m_screenCenterPos.y});
    const Vector3 m = UIPoint(Input::mousePosition());
    m_CameraPos = m_CameraPos - (m - c) * ((s - s0) / m_Move_Factor);
    RefreshPosition();
    Tell(false, true);
}

// Zooming in lets the centre go further by as much as the view has shrunk, so the visible edge
// stops at the same place. With a maximum of 10, size 6 and aspect 0.5, the limits widen by 4
// vertically and 2 sideways. The bottom gets extra room for the inset: 192 of 1920 pixels is a
// tenth of the view's height of 12, or 1.2 units.
Vector2 GestureControl::ClampedCenter(Vector2 pos, float size) const {
    const float slack = maxOrthographicSize - size;
    const float a = Aspect();
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    const float underBar = screenHeight > 0.0f ? bottomInset_ / screenHeight * 2.0f * size : 0.0f;
    return {Between(pos.x, LTPos.x - slack * a, RBPos.x + slack * a),
            Between(pos.y, RBPos.y - slack - underBar, LTPos.y + slack)};
}

void GestureControl::RefreshPosition() {
    Engine::Camera* cam = m_Camera_Game.Get();
    if (!cam) return;
    // The held position is written back to m_CameraPos, so pushing past an edge leaves no
    // overshoot to undo.
    const Vector2 held = ClampedCenter({m_CameraPos.x, m_CameraPos.y}, cam->orthographicSize());
    m_CameraPos.x = held.x;
    m_CameraPos.y = held.y;
    cam->transform()->SetPosition(m_CameraPos);
}

// Size and position change side by side for dur, and the callback follows after a further delay.
// The target is not held to the limits here; the next RefreshPosition does that.
void GestureControl::GameCameraAnimation(float size, Vector2 dst, float dur, float delay,
                                         Quorvel::Delegate::OnCallback<> onCallback) {
    StopGlide();
    Engine::Camera* cam = m_Camera_Game.Get();
    if (!cam) return;
    Engine::Transform* t = cam->transform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Insert(0.0f, Engine::Tweens::Float(cam->orthographicSize(), size, dur, [this](float v) {
                 if (Engine::Camera* c = m_Camera_Game.Get()) c->SetOrthographicSize(v);
                 curOrthographicSize_ = v;
                 Tell(true, true);
             }));
    s.Insert(0.0f, Engine::Tweens::LocalMove(t, {dst.x, dst.y, t->localPosition().z}, dur));
    s.InsertCallback(dur + delay, [this, onCallback = std::move(onCallback)] {
        // The tween moves the camera without touching m_CameraPos, so it is copied back before the
        // callback; a later drag would otherwise start from the old place.
        if (Engine::Camera* c = m_Camera_Game.Get()) m_CameraPos = c->transform()->position();
        if (onCallback) onCallback();
    });
    s.SetTarget(this);
    animation_ = s;
}

void GestureControl::UpGameCameraPosition(Vector3 pos) {
    Engine::Camera* cam = m_Camera_Game.Get();
    if (!cam) return;
    // The camera keeps its own depth; the z of the given point is ignored. The limits are not
    // applied until the next RefreshPosition.
    const Vector3 at{pos.x, pos.y, cam->transform()->position().z};
    cam->transform()->SetPosition(at);
    StopGlide();
    m_pos = m_CameraPos = at;
    Tell(true, false);
}

}  // namespace Modules::Core::touch
