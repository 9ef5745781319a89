/*
 * Keeps the HUD button in step with the saved event records. A start request makes RefreshShow
 * read the records again instead of using the request's own data, while an end request goes to
 * HideAnim, which clears the button, the glow and the stored event together. Between the two,
 * OnUpdate turns frame time into one Tick a second, and regaining focus sets the countdown anew
 * from the clock. The record copied into info links the parts: the tap, the log and the focus
 * handler all read it.
 */
#include "ui/hud/MenuEvent.h"

#include <cstdio>

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "events/MMEventManager.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Only these three kinds have an icon here, so OnMMEvent drops requests for other special events.
bool IsOverallKind(UIEventType type) {
    return type == UIEventType::richsponsor || type == UIEventType::bossbuyall ||
           type == UIEventType::instantgrow;
}

}  // namespace

void MenuEvent::Awake() {
    MMEventManager::AddListener<AnimStartEvent>(this);
    UpdateList::RegisterUpdateableObject(this);
    if (Engine::UI::Button* button = m_EventBtn.Get())
        button->onClick().AddListener([this] { EventBtnOnClick(); });
    // Label and button start hidden; RefreshShow brings them back at once if an event was already
    // running before this component woke.
    if (Engine::UI::Text* label = m_CountDownText.Get()) label->gameObject()->SetActive(false);
    SetButtonShown(false);
    RefreshShow();
}

void MenuEvent::OnDestroy() {
    tw.Kill();
    MMEventManager::RemoveListener<AnimStartEvent>(this);
    UpdateList::DeregisterUpdateableObject(this);
}

void MenuEvent::SetIcons(bool shark, bool pig, bool grow) {
    SetActive(m_SharkIcon.Get(), shark);
    SetActive(m_PigIcon.Get(), pig);
    SetActive(m_GrowIcon.Get(), grow);
}

void MenuEvent::SetButtonShown(bool shown) {
    if (Engine::UI::Button* button = m_EventBtn.Get()) button->gameObject()->SetActive(shown);
}

void MenuEvent::RefreshShow() {
    // Hiding comes first, so with no save or no matching record the button stays off.
    SetIcons(false, false, false);
    SetButtonShown(false);
    SaveInfoManager* save = SaveInfoManager::I();
    EventDetailInfoSet* events = save ? save->EventDetailInfo_Save() : nullptr;
    if (!events) return;
    // Every running overall event lights its icon; the last one is the one a tap opens.
    for (const EventDetailInfo& record : *events) {
        if (record.randomID != 1 || record.state != UIEventState::Start) continue;
        // Assigning into the optional copies the record, so a tap still has its id if the saved
        // set changes later.
        info = record;
        if (record.type == UIEventType::richsponsor) SetActive(m_SharkIcon.Get(), true);
        if (record.type == UIEventType::bossbuyall) SetActive(m_PigIcon.Get(), true);
        if (record.type == UIEventType::instantgrow) SetActive(m_GrowIcon.Get(), true);
        SetButtonShown(true);
        needCountDown = true;
        if (Engine::UI::Text* label = m_CountDownText.Get()) label->gameObject()->SetActive(true);
        // The extra 1 pays for the Tick below, which takes one off before it writes: with 90
        // seconds left countDown becomes 91, then 90, and the label reads 01:30.
        countDown = record.endTime - TimeUtility::GetCurrentTimestamp() + 1;
        Tick();
        ShowAnim();
        showed = true;
    }
}

void MenuEvent::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::SpecialEvent) return;
    auto* context = AnimContextAs<SpecialEventAnimContext>(e.context, "special event request");
    if (!context || !IsOverallKind(context->eventType)) return;
    Debuger::Log(StringFormat::Format("事件 overall 接收到事件id:{0}  类型:{1} 状态:{2}", context->id,
                                      ToString(context->eventType), ToString(context->state)),
                 2);
    switch (context->state) {
        case UIEventState::Complete:
        case UIEventState::Cancel:
        case UIEventState::UnComplete:
            HideAnim();
            break;
        case UIEventState::Start:
            RefreshShow();
            break;
        default:
            break;
    }
}

void MenuEvent::OnUpdate(float /*at*/, float pt) {
    if (!needCountDown) return;
    timer += pt;
    // The timer restarts from zero after a Tick, so even a long frame counts as one step.
    if (timer < interval) return;
    Tick();
    timer = 0.0f;
}

void MenuEvent::Tick() {
    --countDown;
    // Zero is still shown as 00:00; the button goes one step later, at -1.
    if (countDown < 0) {
        SetButtonShown(false);
        needCountDown = false;
        Debuger::Log(StringFormat::Format("事件 overall type:{0}结束倒计时",
                                          info ? ToString(info->type) : std::string("None")));
        return;
    }
    char text[32];
    // Minutes are not split into hours: 125 gives 02:05 and 3600 gives 60:00. The casts match %lld
    // whatever type int64_t is on the platform.
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(countDown / 60),
                  static_cast<long long>(countDown % 60));
    if (Engine::UI::Text* label = m_CountDownText.Get()) label->SetText(text);
}

// No extra 1 is added, as no Tick follows here; the next one from OnUpdate rewrites the label. If
// the end has already passed, the value is negative and that Tick hides the button.
void MenuEvent::OnApplicationFocus(bool hasFocus) {
    // Time went on in the background: the label catches up with the event's end.
    if (hasFocus && showed && info) countDown = info->endTime - TimeUtility::GetCurrentTimestamp();
}

void MenuEvent::ShowAnim() {
    // RefreshShow can come here once per matching record. Without the kill, the earlier endless
    // fade would run on with no handle left to stop it.
    tw.Kill();
    if (Engine::UI::Image* glow = animBG.Get())
        tw = Engine::Tweens::Fade(glow, 0.3f, 1.0f)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetTarget(gameObject());
}

void MenuEvent::HideAnim() {
    tw.Kill();
    if (Engine::UI::Image* glow = animBG.Get()) {
        // The killed fade leaves the glow at whatever alpha it had reached, so full alpha is put
        // back by hand.
        Engine::Color c = glow->color();
        c.a = 1.0f;
        glow->SetColor(c);
    }
    showed = false;
    SetButtonShown(false);
    needCountDown = false;
    // With info empty, a tap and a return to focus both do nothing.
    info.reset();
}

void MenuEvent::EventBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn() || !info) return;
    // The facade opens the window with the event's reward and stops the porters for the boss only once
    // that window is really up.
    if (UIOutManager* facade = UIOutManager::I()) facade->ShowSpecialEventWindow(info->id);
}

}  // namespace Brenlow::UI
