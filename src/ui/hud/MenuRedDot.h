#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventListener.h"
#include "events/RedDotEvent.h"
#include "ui/hud/MenuBubbleTip.h"
#include "ui/hud/MenuOrderTip.h"

namespace Brenlow::UI {

// The HUD's hints: the task badge (the task button wiggles), the expansion badge (it wiggles itself),
// the bubble-event pointer and the order note. Each kind is shown once however often it is raised; a
// hide always resets its look.
class MenuRedDot : public Engine::Component, public MMEventListener<RedDotEvent> {
public:
    Engine::Ref<Engine::UI::Image> m_TaskRedDot;
    Engine::Ref<Engine::UI::Image> m_Task;
    Engine::Ref<Engine::UI::Image> m_ExtensionRedDot;
    Engine::Ref<MenuBubbleTip> m_MenuBubbleTip;
    Engine::Ref<MenuOrderTip> m_MenuOrderTip;

    template <class V>
    void Fields(V& v) {
        v("m_TaskRedDot", m_TaskRedDot);
        v("m_Task", m_Task);
        v("m_ExtensionRedDot", m_ExtensionRedDot);
        v("m_MenuBubbleTip", m_MenuBubbleTip);
        v("m_MenuOrderTip", m_MenuOrderTip);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMMEvent(const RedDotEvent& e) override;

    // The first state: tasks to claim, a running bubble event, orders to take.
    void Init();
    void ShowRedDot(RedDotType type);
    void HideRedDot(RedDotType type);
    // A wiggle every 5.2 s: 2 s still, three quick rocks, 2 s still.
    void AddAnim(Engine::UI::RectTransform* RT, RedDotType type);
    MenuBubbleTip* GetMenuBubbleTip() const { return m_MenuBubbleTip.Get(); }

    bool IsShown(RedDotType type) const { return animDic.count(type) != 0; }

private:
    void StopWiggle(RedDotType type, Engine::UI::Image* wiggling);

    std::unordered_map<RedDotType, Engine::TweenRef> animDic;
};

}  // namespace Brenlow::UI
