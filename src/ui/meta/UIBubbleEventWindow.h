#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "events/window/BubbleEventWindowContextData.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/TextUnderLine.h"

namespace Brenlow::UI {

// The small offer of a worker's bubble (the thirsty worker's drink): every text and action comes from
// its opener. It offers either a rewarded video (type 1) or a price in a prop (type 2), and a decline.
// The price is checked again at the tap and taken before the action runs; a bubble that ended meanwhile
// is charged nothing. Top site, sortID 2, pops up; the back key stays off while it is shown.
class UIBubbleEventWindow : public DialogWindowBase, public MMEventListener<PropChangeEvent> {
public:
    static constexpr const char* VideoTag = "AD_BUBBLEEVENT";

    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<Engine::UI::Button> m_ADBtn;
    Engine::Ref<Engine::UI::Button> m_PropBtn;
    Engine::Ref<Engine::UI::Text> m_PropBtnText;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Text> m_CloseText;
    Engine::Ref<TextUnderLine> unerline;

    std::shared_ptr<BubbleEventWindowContextData> data;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_TitleText", m_TitleText);
        v("m_DesText", m_DesText);
        v("m_ADBtn", m_ADBtn);
        v("m_PropBtn", m_PropBtn);
        v("m_PropBtnText", m_PropBtnText);
        v("m_CloseBtn", m_CloseBtn);
        v("m_CloseText", m_CloseText);
        v("unerline", unerline);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void RefreshText() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void OnMMEvent(const PropChangeEvent& e) override;

    void RefreshShow();
    // The video's reward: the opener's action, then the window closes.
    void ADRewardAction();
    void ADBtnOnClick();
    void PropBtnOnClick();
    void CloseBtnOnClick();

    // Whether the price can be paid now: diamonds are compared, any other prop is not charged here.
    bool CanPay() const;
};

}  // namespace Brenlow::UI
