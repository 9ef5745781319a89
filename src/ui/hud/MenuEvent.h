#pragma once

#include <optional>

#include "core/IUpdateable.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "save/EventDetailInfo.h"

namespace Brenlow::UI {

// The HUD's special-event button: the running sponsor, boss or instant-growth event with its icon, a glow
// and a mm:ss countdown to its end; a tap opens the event window with the event's reward. It follows the
// events' start and end requests and reads the running event from the saved records.
class MenuEvent : public Engine::Component, public IUpdateable, public MMEventListener<AnimStartEvent> {
public:
    static constexpr float interval = 1.0f;

    Engine::Ref<Engine::UI::Button> m_EventBtn;
    Engine::Ref<Engine::GameObject> m_SharkIcon;
    Engine::Ref<Engine::GameObject> m_PigIcon;
    Engine::Ref<Engine::GameObject> m_GrowIcon;
    Engine::Ref<Engine::UI::Image> animBG;
    Engine::Ref<Engine::UI::Text> m_CountDownText;

    template <class V>
    void Fields(V& v) {
        v("m_EventBtn", m_EventBtn);
        v("m_SharkIcon", m_SharkIcon);
        v("m_PigIcon", m_PigIcon);
        v("m_GrowIcon", m_GrowIcon);
        v("animBG", animBG);
        v("m_CountDownText", m_CountDownText);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnUpdate(float at, float pt) override;
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnApplicationFocus(bool hasFocus) override;

    // Shows the running overall events of the saved records; the last one found is the one tapped.
    void RefreshShow();
    // One second of the countdown; below 0 the button hides.
    void Tick();
    void ShowAnim();
    void HideAnim();
    void EventBtnOnClick();

    bool Showed() const { return showed; }
    int64_t CountDown() const { return countDown; }
    const EventDetailInfo* Info() const { return info ? &*info : nullptr; }

private:
    void SetIcons(bool shark, bool pig, bool grow);
    void SetButtonShown(bool shown);

    float timer = 0.0f;
    bool needCountDown = false;
    int64_t countDown = 0;
    bool showed = false;
    std::optional<EventDetailInfo> info;
    Engine::TweenRef tw;
};

}  // namespace Brenlow::UI
