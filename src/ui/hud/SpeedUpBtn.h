#pragma once

#include "core/IUpdateable.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// The HUD's speed-up button: ready (a pulsing highlight; a tap starts the boost), speeding (a fill that
// drains over the boost) and cooling down (a mm:ss countdown; a tap offers to skip it by a video). The
// state always follows the stored timers: the button keeps only a display countdown and reads the
// timers again whenever it runs out.
class SpeedUpBtn : public Engine::Component, public IUpdateable {
public:
    enum class SpeedUpState { Ready = 0, SpeedUp = 1, CoolDown = 2 };
    static constexpr int BoostSecondsId = 2;
    static constexpr int CoolDownMinutesId = 3;

    Engine::Ref<Engine::UI::Button> m_selfBtn;
    Engine::Ref<Engine::UI::Image> m_Ready;
    Engine::Ref<Engine::GameObject> m_Wait;
    Engine::Ref<Engine::UI::Image> m_WaitFillImg;
    Engine::Ref<Engine::UI::Text> m_WaitText;
    Engine::Ref<Engine::GameObject> m_SpeedUp;
    Engine::Ref<Engine::UI::Image> m_SpeedUpFillImg;
    Engine::Ref<Engine::GameObject> m_SpeedUpCover;
    Engine::Ref<Engine::GameObject> m_Icon;       // gives way to the countdown while cooling down or speeding
    Engine::Ref<Engine::UI::Text> m_SpeedUpText;  // the boost's time left

    template <class V>
    void Fields(V& v) {
        v("m_selfBtn", m_selfBtn);
        v("m_Ready", m_Ready);
        v("m_Wait", m_Wait);
        v("m_WaitFillImg", m_WaitFillImg);
        v("m_WaitText", m_WaitText);
        v("m_SpeedUp", m_SpeedUp);
        v("m_SpeedUpFillImg", m_SpeedUpFillImg);
        v("m_SpeedUpCover", m_SpeedUpCover);
        v("m_Icon", m_Icon);
        v("m_SpeedUpText", m_SpeedUpText);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnUpdate(float at, float pt) override;

    // Reads the timers and shows the state they give.
    void RefreshShow(bool showAnim);
    void SpeedUpBtnOnClick();
    // One second of the display countdown.
    void Tick();
    void ShowReadyAnim();
    void HideReadyAnim();
    void HideSpeedUpCover();
    Engine::UI::Button* GetSpeedUpBtn() const { return m_selfBtn.Get(); }

    SpeedUpState State() const { return state; }
    int CountDown() const { return countDown; }

private:
    void Apply();

    SpeedUpState state = SpeedUpState::Ready;
    Engine::TweenRef readySq;
    int countDown = 0;
    bool startCountDown = false;
    float timer = 0.0f;
    Engine::TweenRef tw;
};

}  // namespace Brenlow::UI
