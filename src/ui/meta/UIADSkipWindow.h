#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/IUpdateable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/area/ADSKipWindowContextData.h"
#include "ui/framework/DialogWindowBase.h"

namespace Brenlow::UI {

// A countdown that a rewarded video ends at once: type 1 the speed-up's cool-down, type 2 a machine under
// construction, type 3 the wait for the next order (reports only). While a tutorial runs only the free
// button shows, and it skips without a video. The window closes itself a second after its countdown has
// passed zero, unless a building tutorial still waits for its free button. Middle site, sortID 2.
class UIADSkipWindow : public DialogWindowBase, public IUpdateable {
public:
    static constexpr float TutorialShrink = 100.0f;

    Engine::Ref<Engine::UI::Text> m_CountDownText;
    Engine::Ref<Engine::UI::Button> m_ADBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_FreeBtn;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_CountDownText", m_CountDownText);
        v("m_ADBtn", m_ADBtn);
        v("m_CloseBtn", m_CloseBtn);
        v("m_FreeBtn", m_FreeBtn);
    }

    // The video tag and ad id of a type; empty for an unknown type.
    static const char* VideoTag(int type);
    static const char* AdId(int type);
    // "{0:00}:{1:00}": whole minutes (two digits at least, never capped) and seconds.
    static std::string CountDownText(int64_t seconds);

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void OnUpdate(float at, float pt) override;

    void Tick();
    void RefreshShow();
    void ADBtnOnClick();
    void CloseBtnOnClick();
    void ADRewardAction();
    void SetBtnInteractable(bool interactable);
    Engine::UI::Button* GetFreeBtn() const { return m_FreeBtn.Get(); }
    // Runs `action` after the window has hidden, after the opener's close action.
    void AddHideAction(std::function<void()> action);

    int64_t countDown = 1;
    bool enterAnimShowOver = false;

private:
    static bool BuildingTutorialPending();

    std::shared_ptr<ADSKipWindowContextData> data;
    float timer = 0.0f;
    bool rewarded = false;
};

}  // namespace Brenlow::UI
