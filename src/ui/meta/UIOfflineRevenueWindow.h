#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/BigNum.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/MMEventListener.h"
#include "events/StoreGrantEvent.h"
#include "events/window/OfflineWindowContextData.h"
#include "platform/ProductBean.h"
#include "platform/ProductType.h"
#include "sim/OfflinePayout.h"
#include "sim/OfflineTime.h"
#include "ui/framework/DialogWindowBase.h"

namespace Brenlow::UI {

// The offline earnings: collect once, twice for a video or three times for diamonds, and the offline
// manager offered for sale. The first choice is the only one: it disables the three buttons, and the gold
// is paid once when the window hides, by its pop-out or at once (x1 then, unless a choice was made).
// The back key stays off while the window is open. Top site, sortID 99. The amount is the rule's
// (OfflineTime::Quote), the payout OfflinePayout's, and a purchase of the manager StoreGrants': the
// window shows them.
class UIOfflineRevenueWindow : public DialogWindowBase, public MMEventListener<StoreGrantEvent> {
public:
    static constexpr int ManagerCapMinutes = OfflineTime::ManagerCapMinutes;
    static constexpr float OfferHeight = 500.0f;
    static constexpr const char* AD_OFFLINE = "AD_OFFLINE";

    // "{0}h{1}m" of the seconds away, hours uncapped.
    static std::string getTimeStr(int64_t offlineTime);

    Engine::Ref<Engine::UI::Text> m_DesText;
    Engine::Ref<Engine::UI::Text> m_CoinText;
    Engine::Ref<Engine::UI::Button> m_ADBtn;
    Engine::Ref<Engine::UI::Button> m_DiamondBtn;
    Engine::Ref<Engine::UI::Text> m_DiamondCountText;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::GameObject> m_Manager;
    Engine::Ref<Engine::UI::Button> m_BuyBtn;
    Engine::Ref<Engine::UI::Text> m_BuyBtnText;
    Engine::Ref<Engine::UI::Text> m_DialogText;

    template <class V>
    void Fields(V& v) {
        DialogFields(v);
        v("m_DesText", m_DesText);
        v("m_CoinText", m_CoinText);
        v("m_ADBtn", m_ADBtn);
        v("m_DiamondBtn", m_DiamondBtn);
        v("m_DiamondCountText", m_DiamondCountText);
        v("m_CloseBtn", m_CloseBtn);
        v("m_Manager", m_Manager);
        v("m_BuyBtn", m_BuyBtn);
        v("m_BuyBtnText", m_BuyBtnText);
        v("m_DialogText", m_DialogText);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void RefreshText() override;
    void HideWindowDirectly() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;

    void CloseBtnOnClick();
    void ADBtnOnClick();
    void DiamondBtnOnClick();
    void BuyBtnOnClick();
    void ADRewardAction();
    void RefreshShow();

    void OnGetInAppInfoCallback(NativeBridge::ProductType type, const NativeBridge::ProductBean& bean);
    // The offline manager granted (bought here or in the shop, or found in the history): the cap, the
    // coin and the offer drawn again.
    void OnMMEvent(const StoreGrantEvent& e) override;

    const OfflinePayout& payout() const { return payout_; }
    const OfflineQuote& quote() const { return quote_; }
    int64_t offlineTime() const { return data ? data->offlineTime : 0; }

private:
    // Takes the player's choice (the first only), freezes the buttons and closes with the payout queued.
    void Collect(int multiple, Engine::UI::Button* from);
    // The payout, once, with the gold flying from the button used to the HUD's counter.
    void AddCoin();

    std::shared_ptr<OfflineWindowContextData> data;
    OfflineQuote quote_;
    OfflinePayout payout_;
    Engine::Vector2 fromScreen;
    bool addHeight = false;
    bool listening = false;
};

}  // namespace Brenlow::UI
