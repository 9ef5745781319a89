#pragma once

#include <memory>
#include <string>

#include "core/BigNum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "sim/SpecialEventAction.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/meta/EventWindowContextData.h"

namespace Brenlow::UI {

struct EventConfig;

// The offer of a global random event: the investor's gold, the buyer's purchase of every plank and strip
// in the product storages, or the helicopter that makes the growing trees ready at once. Taken by a
// rewarded video while today's videos of the kind stay below its daily limit, otherwise for diamonds;
// declined by the close button. Either way the event ends; for the buyer the porters, stopped while the
// window is up, start again once it has hidden. Middle site, sortID 3, pops up; the back key does
// nothing while it is shown.
class UIEventWindow : public DialogWindowBase {
public:
    static constexpr const char* VideoTag = "AD_EVENT";
    // The instant growth waits this long after the camera moved before the trees turn (the rule times it).
    static constexpr float GrowDelaySeconds = SpecialEventAction::GrowDelaySeconds;

    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Text> m_DialogText;
    Engine::Ref<Engine::UI::Text> m_CoinText;
    Engine::Ref<Engine::UI::Button> m_ADBtn;
    Engine::Ref<Engine::UI::Button> m_SkipBtn;
    Engine::Ref<Engine::UI::Text> m_SkipBtnText;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::SkeletonGraphic> skeleton;     // the visitor: "shayu" the shark, "zhu" the pig
    Engine::Ref<Engine::UI::SkeletonGraphic> jiangyuAnim;  // the helicopter
    Engine::Ref<Engine::UI::Image> m_GrowBG;

    std::shared_ptr<EventWindowContextData> data;
    const EventConfig* _config = nullptr;
    BigNum cost;
    std::string ADID;
    bool useAD = false;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_TitleText", m_TitleText);
        v("m_DialogText", m_DialogText);
        v("m_CoinText", m_CoinText);
        v("m_ADBtn", m_ADBtn);
        v("m_SkipBtn", m_SkipBtn);
        v("m_SkipBtnText", m_SkipBtnText);
        v("m_CloseBtn", m_CloseBtn);
        v("skeleton", skeleton);
        v("jiangyuAnim", jiangyuAnim);
        v("m_GrowBG", m_GrowBG);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void BeforeDestroyWindow() override;
    // The title and the visitor's line again, in the current language.
    void RefreshText() override;

    void RefreshShow();
    // The reward of the offer, by video or diamonds; the event then ends as Complete and the window closes.
    void ADRewardAction();
    void ADBtnOnClick();
    void SKipBtnOnClick();
    void CloseBtnOnClick();

private:
    void PlayLoop(Engine::UI::SkeletonGraphic* graphic, const std::string& skin, const std::string& clip);
    static void RestartPorters();
};

}  // namespace Brenlow::UI
