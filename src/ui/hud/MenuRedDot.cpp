/*
 * Turns RedDotEvent requests and a first look at the game state into four HUD hints. The map
 * animDic is the shared record: a key means that the hint is up and makes ShowRedDot return early,
 * while HideRedDot does its full reset whether or not a key exists. The task and expansion hints
 * keep their wiggle there; the bubble and order hints keep an empty handle as a mere mark, since
 * those tips hold their own tweens.
 */
#include "ui/hud/MenuRedDot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventManager.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/ProfitManager.h"
#include "sim/TaskHelper.h"

namespace Brenlow::UI {

namespace {

void SetActive(Engine::UI::Image* image, bool active) {
    if (image) image->gameObject()->SetActive(active);
}

}  // namespace

void MenuRedDot::Awake() {
    MMEventManager::AddListener<RedDotEvent>(this);
}

void MenuRedDot::Start() {
    Init();
}

void MenuRedDot::OnDestroy() {
    MMEventManager::RemoveListener<RedDotEvent>(this);
    // The wiggles loop without end, so they are stopped before the map drops their handles.
    for (auto& [type, wiggle] : animDic) wiggle.Kill();
    animDic.clear();
}

void MenuRedDot::Init() {
    if (TaskHelper::HasCompleteTask())
        ShowRedDot(RedDotType::Task);
    else
        HideRedDot(RedDotType::Task);
    if (EventHelper::HasStartedBubbleEvent())
        ShowRedDot(RedDotType::Bubble);
    else
        HideRedDot(RedDotType::Bubble);
    ProfitManager* profit = ProfitManager::I();
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* making = save ? save->MakingOrderInfo_Save() : nullptr;
    // The order hint needs products on offer and nothing in the making. A missing save or list
    // counts as nothing being made, so with products present the hint is then shown.
    const bool noProducts = !profit || profit->availableProductList.empty();
    if (noProducts || (making && !making->empty()))
        HideRedDot(RedDotType::Order);
    else
        ShowRedDot(RedDotType::Order);
}

void MenuRedDot::OnMMEvent(const RedDotEvent& e) {
    if (e.show)
        ShowRedDot(e.type);
    else
        HideRedDot(e.type);
}

void MenuRedDot::ShowRedDot(RedDotType type) {
    // Without this, a repeated request would start a second wiggle on the same image and overwrite
    // the handle of the first.
    if (animDic.count(type)) return;
    switch (type) {
        case RedDotType::Task:
            SetActive(m_TaskRedDot.Get(), true);
            // AddAnim also enters the key, so this kind counts as shown once its wiggle exists.
            if (Engine::UI::Image* task = m_Task.Get()) AddAnim(task->rectTransform(), type);
            break;
        case RedDotType::Extension:
            if (Engine::UI::Image* badge = m_ExtensionRedDot.Get()) {
                badge->gameObject()->SetActive(true);
                AddAnim(badge->rectTransform(), type);
            }
            break;
        case RedDotType::Bubble:
            animDic[type] = Engine::TweenRef();
            if (MenuBubbleTip* tip = m_MenuBubbleTip.Get()) tip->ShowTip();
            break;
        case RedDotType::Order:
            animDic[type] = Engine::TweenRef();
            if (MenuOrderTip* tip = m_MenuOrderTip.Get()) tip->ShowTip();
            break;
    }
}

void MenuRedDot::StopWiggle(RedDotType type, Engine::UI::Image* wiggling) {
    if (auto it = animDic.find(type); it != animDic.end()) {
        it->second.Kill();
        animDic.erase(it);
    }
    // A killed wiggle leaves the image at the tilt it had, so the angle is set upright, even when
    // no wiggle was found.
    if (wiggling) wiggling->rectTransform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void MenuRedDot::HideRedDot(RedDotType type) {
    switch (type) {
        case RedDotType::Task:
            SetActive(m_TaskRedDot.Get(), false);
            StopWiggle(type, m_Task.Get());
            break;
        case RedDotType::Extension:
            StopWiggle(type, m_ExtensionRedDot.Get());
            SetActive(m_ExtensionRedDot.Get(), false);
            break;
        case RedDotType::Bubble:
            animDic.erase(type);
            if (MenuBubbleTip* tip = m_MenuBubbleTip.Get()) tip->HideTip();
            break;
        case RedDotType::Order:
            animDic.erase(type);
            if (MenuOrderTip* tip = m_MenuOrderTip.Get()) tip->HideTip();
            break;
    }
}

void MenuRedDot::AddAnim(Engine::UI::RectTransform* RT, RedDotType type) {
    if (!RT) return;
    // The first rock starts from the current angle and returns to it, so a leftover tilt would
    // become the new rest position.
    RT->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(gameObject());
    s.AppendInterval(2.0f);
    for (int i = 0; i < 3; ++i) {
        // Each rock is 0.1 s out and 0.1 s back, so a pair to both sides takes 0.4 s and the three
        // pairs 1.2 s.
        s.Append(Engine::Tweens::LocalRotateZ(RT, 5.0f, 0.1f)
                     .SetEase(Engine::Ease::Flash)
                     .SetLoops(2, Engine::LoopType::Yoyo));
        s.Append(Engine::Tweens::LocalRotateZ(RT, -5.0f, 0.1f)
                     .SetEase(Engine::Ease::Flash)
                     .SetLoops(2, Engine::LoopType::Yoyo));
    }
    s.AppendInterval(2.0f);
    s.SetLoops(-1);
    animDic[type] = s;
}

}  // namespace Brenlow::UI
