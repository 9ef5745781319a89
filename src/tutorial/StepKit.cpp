/*
 * Gives the tutorial's step routines their common start, waits, pointing and end. Begin bans
 * window openings, OpenWayTo lifts the ban once the way to one area is registered, and Finish,
 * Close and SkippedFrom lift it as the overlay goes. The waits are coroutines that test their
 * condition before they yield, so one that is already met costs no frame. They poll flags held by
 * the overlay, which is also where the dialog lines, click hand and highlight live. A step that
 * calls PointAt needs Unpoint afterwards to take the hand and highlight away.
 */
#include "tutorial/StepKit.h"

#include <array>
#include <utility>
#include <vector>

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "lang/LangTextManager.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "save/SystemDefine.h"
#include "sim/PlayerHelper.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/UIMenuWindow.h"

namespace Brenlow::UI {

// A count of zero or less finishes without yielding.
Engine::Routine StepKit::Frames(int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
}

// The frame's time is added after the wait, so the result overshoots by up to a frame: 0.5 seconds
// at 0.2 per frame ends after three frames, at 0.6.
Engine::Routine StepKit::Seconds(float seconds) {
    float waited = 0.0f;
    while (waited < seconds) {
        co_await Engine::NextFrame{};
        waited += Engine::Time::deltaTime();
    }
}

void StepKit::Begin(const std::string& startLine) {
    // Without a UI manager there is nothing to hide, but the log line and the ban still follow.
    if (UIManager* ui = UIManager::Find()) ui->HideAllShownWindow(false);
    Debuger::Log(startLine, 4);
    ForbidWindows(true);
}

void StepKit::ForbidWindows(bool forbid) {
    UIWindowGuard::ForbidEnterWindow(forbid);
}

void StepKit::InTutorial(bool on) {
    UIWindowGuard::IsInTutorial = on;
}

int StepKit::Level() {
    return PlayerHelper::GetProgressionLevel();
}

void StepKit::MenuRaycasts(bool enable) {
    if (UIMenuWindow* hud = Shown<UIMenuWindow>(WindowID::WindowID_Menu)) hud->EnableRaycasts(enable);
}

void StepKit::ShowDialog(UITutorialWindow& w, const std::vector<std::string>& keys) {
    // Emptied first, or the lines of the step's previous dialog would be shown again before the
    // new ones.
    w.dialogs.clear();
    for (const std::string& key : keys) w.dialogs.push_back(LangTextManager::GetText(key));
    w.ShowDialog(w.dialogs);
}

Engine::Routine StepKit::DialogOver(UITutorialWindow& w) {
    while (!w.dialogShowOver) co_await Engine::NextFrame{};
}

Engine::Routine StepKit::GameAction(UITutorialWindow& w) {
    while (!w.gameActionOver) co_await Engine::NextFrame{};
}

void StepKit::OpenWayTo(UITutorialWindow& w, AreaType kind, const std::string& areaID) {
    // The kind and the area are registered before the ban goes, so a window cannot be opened while
    // either is still unset.
    w.SetWaitWindowOpen(kind);
    if (UIOutManager* out = UIOutManager::I()) out->TarAreaDic[kind] = areaID;
    ForbidWindows(false);
}

Engine::Routine StepKit::WindowShown(UITutorialWindow& w, AreaType kind) {
    while (true) {
        // Looked up again each frame: a kind with no entry yet counts as not shown, and the entry
        // may appear or change between frames.
        const bool* shown = w.waitWindowDic.TryGet(kind);
        if (shown && *shown) co_return;
        co_await Engine::NextFrame{};
    }
}

void StepKit::SetActive(Engine::Component* part, bool active) {
    if (part && part->gameObject()) part->gameObject()->SetActive(active);
}

Engine::UI::RectTransform* StepKit::RectOf(Engine::Component* c) {
    // Null comes back both for a null component and for one whose transform is not a
    // RectTransform.
    return c ? dynamic_cast<Engine::UI::RectTransform*>(c->transform()) : nullptr;
}

std::shared_ptr<bool> StepKit::PointAt(UITutorialWindow& w, Engine::UI::Button* button,
                                       Engine::Vector2 offset, int toward, std::function<void()> also) {
    // The highlight is optional: without it the hand and the click listener are still set up.
    if (HollowOutImage* hallow = w.m_Hallow.Get()) {
        SetActive(hallow, true);
        hallow->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        hallow->SetTarget(RectOf(button));
    }
    w.ShowClickAnim(button ? button->transform() : nullptr, offset, toward);
    return w.ListenStepClick(button, std::move(also));
}

void StepKit::Unpoint(UITutorialWindow& w) {
    w.HideClickAnim();
    SetActive(w.m_Hallow.Get(), false);
}

namespace {

// The middle of a rectangle in world space, whatever its pivot.
Engine::Vector3 CentreOf(const Engine::UI::RectTransform& rt) {
    // Corners 0 and 2 lie on a diagonal, so their mean is the centre: (2, 1) and (6, 5) give (4,
    // 3).
    const std::array<Engine::Vector3, 4> c = rt.GetWorldCorners();
    return (c[0] + c[2]) * 0.5f;
}

// Moves `box` the least that keeps it inside `frame` (both in world space), `margin` world units in.
void KeepInside(Engine::UI::RectTransform& box, const Engine::UI::RectTransform& frame, float margin) {
    const std::array<Engine::Vector3, 4> b = box.GetWorldCorners(), f = frame.GetWorldCorners();
    // Works on one axis and returns the move. With a frame of 0 to 100 and a margin of 10, a box
    // at 90 to 130 gets -40 and ends at 50 to 90. A box too large for the room, such as 0 to 95,
    // is centred instead with +2.5, since pushing one edge in would push the other out.
    auto shift = [margin](float lo, float hi, float frameLo, float frameHi) {
        if (hi - lo > frameHi - frameLo - 2.0f * margin) return (frameLo + frameHi - lo - hi) * 0.5f;
        if (lo < frameLo + margin) return frameLo + margin - lo;
        if (hi > frameHi - margin) return frameHi - margin - hi;
        return 0.0f;
    };
    const float dx = shift(b[0].x, b[2].x, f[0].x, f[2].x);
    const float dy = shift(b[0].y, b[2].y, f[0].y, f[2].y);
    if (dx != 0.0f || dy != 0.0f) box.SetPosition(box.position() + Engine::Vector3{dx, dy, 0.0f});
}

}  // namespace

void StepKit::Spotlight(UITutorialWindow& w, Engine::UI::RectTransform* target, Engine::Vector2 endFactor,
                        float seconds, const char* tipKey, float tipGap) {
    HollowOutImage* hallow = w.m_Hallow.Get();
    if (!hallow || !target) return;
    hallow->SetColor(w.hoNormalColor);
    SetActive(hallow, true);
    const Engine::Vector3 p = CentreOf(*target);
    const Engine::Vector2 origin = w.WorldToScreenPos({p.x, p.y});
    const Engine::Vector2 size = target->rect().size();
    // The callback runs when the hole has settled, by which time the panel or the overlay may be
    // gone; these references let it notice.
    Engine::Ref<Engine::UI::RectTransform> panel(target);
    UITutorialWindow* overlay = &w;
    Engine::Ref<Engine::Component> alive(&w);
    const std::string tip = LangTextManager::GetText(tipKey);
    hallow->SetTarget(
        origin, size, {size.x * endFactor.x, size.y * endFactor.y}, seconds, target,
        [overlay, alive, panel, size, tip, tipGap] {
            if (!alive || !panel) return;
            Engine::UI::Image* box = overlay->m_TipDialog2.Get();
            if (!box) return;
            if (Engine::UI::Text* t = overlay->m_TipDialog2Text.Get()) t->SetText(tip);
            SetActive(box, true);
            Engine::UI::RectTransform* rt = RectOf(box);
            if (!rt) return;
            // Above the middle of what it names, and on the screen however wide that is.
            rt->SetPosition(CentreOf(*panel));
            // Lifts the box by half its own height, half the target's and the gap: heights of 100
            // and 60 with a gap of 10 give 50 + 30 + 10 = 90.
            const Engine::Vector2 a = rt->anchoredPosition();
            rt->SetAnchoredPosition({a.x, a.y + rt->sizeDelta().y * 0.5f + size.y * 0.5f + tipGap});
            // The highlight's own rectangle spans the screen.
            if (Engine::UI::RectTransform* screen = RectOf(overlay->m_Hallow.Get())) {
                const std::array<Engine::Vector3, 4> c = screen->GetWorldCorners();
                // World units per canvas unit, needed because KeepInside measures in world space:
                // a screen 1000 units wide that spans 20 in the world gives 0.02, so a margin of
                // 16 becomes 0.32.
                const float perUnit =
                    screen->rect().width > 0.0f ? (c[2].x - c[0].x) / screen->rect().width : 1.0f;
                KeepInside(*rt, *screen, TipMargin * perUnit);
            }
        });
}

bool StepKit::PointerPressed() {
    return Engine::Input::GetMouseButtonDown(0);
}

void StepKit::Finish(UITutorialWindow& w, TutorialStep step, const char* report) {
    SystemDefine::WriteTutorial(step);
    if (report) NativeBridge::DKHelper::SendTutorialReport(report);
    Close(w);
}

void StepKit::Close(UITutorialWindow& w) {
    ForbidWindows(false);
    TutorialEvent::Trigger(TutorialOperate::Opt_HideHand);
    w.DestoryWindow();
}

bool StepKit::SkippedFrom(UITutorialWindow& w, TutorialStep step, int level, const char* report) {
    // The limit is inclusive: with `level` 3, a player at 3 is skipped and one at 2 plays the
    // step. After true the overlay is already closing, so the calling routine has to end.
    if (Level() < level) return false;
    ForbidWindows(false);
    SystemDefine::WriteTutorial(step);
    if (report) NativeBridge::DKHelper::SendTutorialReport(report);
    w.DestoryWindow();
    return true;
}

void StepKit::ReportIfAllDone() {
    if (!SystemDefine::HasAnyTutorial())
        NativeBridge::AdjustHelper::SendReport(NativeBridge::AdjustHelper::Video_EndTutorial);
}

}  // namespace Brenlow::UI
