#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/IUpdateable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "sim/TrainSkipAction.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/production/PropItem.h"
#include "ui/production/TrainOrderItem.h"

namespace Brenlow::UI {

struct TrainDetailInfo;

// The console of one mineral train, following its trip: while it waits for ore, the order's lines with
// their fill and the load button (every idle cave holding a wanted ore sends its cart); while it is
// away, the time until it is back with a skip for diamonds (global value 28 per started hour) or, once a
// day, by a video (both TrainSkipAction's); back, the button that collects the order's rewards. It changes
// no train record itself: every action goes through the train and cave rules, and each step of the trip they
// announce redraws the window. Slides in from below and hides the HUD's side and bottom parts while it lives.
class UITrainWindow : public UIWindowBase,
                      public IWindowAnimation,
                      public IUpdateable,
                      public MMEventListener<AnimStartEvent>,
                      public MMEventListener<AnimEndEvent> {
public:
    static constexpr const char* VideoTag = TrainSkipAction::VideoTag;
    static constexpr const char* VideoAdID = TrainSkipAction::VideoAdID;

    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn2;
    Engine::Ref<Engine::UI::RectTransform> m_RequireRoot;
    Engine::Ref<TrainOrderItem> m_TrainOrderItem;
    Engine::Ref<Engine::UI::Image> m_DownBG;
    Engine::Ref<Engine::UI::Image> m_GiftEffect;
    Engine::Ref<Engine::Transform> m_RewardRoot;
    Engine::Ref<PropItem> m_PropItem;
    Engine::Ref<Engine::UI::Text> m_LeaveLabel;
    Engine::Ref<Engine::UI::Text> m_RewardLabel;
    Engine::Ref<Engine::UI::Text> m_WaitLabel;
    Engine::Ref<Engine::UI::Text> m_CountDownText;
    Engine::Ref<Engine::UI::Button> m_GetBtn;
    Engine::Ref<Engine::UI::Button> m_ADBtn;
    Engine::Ref<Engine::UI::Button> m_SkipBtn;
    Engine::Ref<Engine::UI::Text> m_SkipNumText;
    Engine::Ref<Engine::UI::Button> m_RewardBtn;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_CloseBtn", m_CloseBtn);
        v("m_CloseBtn2", m_CloseBtn2);
        v("m_RequireRoot", m_RequireRoot);
        v("m_TrainOrderItem", m_TrainOrderItem);
        v("m_DownBG", m_DownBG);
        v("m_GiftEffect", m_GiftEffect);
        v("m_RewardRoot", m_RewardRoot);
        v("m_PropItem", m_PropItem);
        v("m_LeaveLabel", m_LeaveLabel);
        v("m_RewardLabel", m_RewardLabel);
        v("m_WaitLabel", m_WaitLabel);
        v("m_CountDownText", m_CountDownText);
        v("m_GetBtn", m_GetBtn);
        v("m_ADBtn", m_ADBtn);
        v("m_SkipBtn", m_SkipBtn);
        v("m_SkipNumText", m_SkipNumText);
        v("m_RewardBtn", m_RewardBtn);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;
    void OnMMEvent(const AnimEndEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnUpdate(float at, float pt) override;

    // Tutorial targets: the order lines and the lower panel with the rewards.
    Engine::UI::RectTransform* GetRequireRT() const { return m_RequireRoot.Get(); }
    Engine::UI::RectTransform* GetRewardRT() const;

    // Everything again from the train's record.
    void RefreshShow();
    // The lines' fill and whether a cart brings their ore.
    void RefreshOrderItem();
    void RefreshReward();

    // Diamonds that skip the wait, as TrainSkipAction prices it: global value 28 for every started hour
    // still to wait.
    BigNum GetSkipCost() const;
    int64_t CountDown() const { return countDown; }
    bool CountingDown() const { return needCountDown; }
    bool CanLoad() const { return noneMoveToOrder; }
    const std::vector<Engine::Ref<TrainOrderItem>>& OrderItems() const { return _orderList; }
    const std::vector<Engine::Ref<PropItem>>& RewardItems() const { return _rewardList; }

    void GetBtnOnClick();
    void SKipBtnOnClick();
    void ADBtnOnClick();
    void RewardBtnOnClick();
    void CloseBtnOnClick();

    // The video's reward, kept by the ads registry beyond the window's life: it names the train by its
    // area id, never the window.
    static void ADRewardAction(const std::string& trainAreaID);

private:
    void DisableAll();
    void SetOrderItem();
    TrainOrderItem* GetTrainOrderItem();
    PropItem* GetPropItem(int propID);
    void SetCountDownTime();
    void Tick();
    void RefreshSkipTextShow();
    void SetCloseButtonsInteractable(bool on);
    void OnEntered();

    std::vector<Engine::Ref<PropItem>> _rewardList;
    std::vector<Engine::Ref<TrainOrderItem>> _orderList;
    std::string _areaID;
    TrainDetailInfo* _info = nullptr;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
    float rectSizeY = 0.0f;
    bool noneMoveToOrder = true;
    bool needCountDown = false;
    float timer = 0.0f;
    int64_t countDown = 0;
};

}  // namespace Brenlow::UI
