#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "events/PurchaseEvent.h"
#include "events/StoreGrantEvent.h"
#include "sim/ShopAction.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/ReceiveWindowContextData.h"
#include "ui/framework/UIGoodsFlyAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

struct ShopItemInfo;
class ShopItem;
class TopInfo;

// The shop: manager boxes (from progression level 2), cash, diamonds and the two global managers, for
// rewarded videos, diamonds or store purchases. On the first visit from level 2 the box guide locks
// everything but the free first box. The shop's video tags are kept by the ads registry for the whole
// run, so a video that pays out after the shop has closed still grants its reward (with the reward popup
// and the icons flying to the HUD then). Middle site, sortID 10, no entrance animation.
//
// The rules it asks are ShopAction's; the store's price lists come as PurchaseEvents on the bus, and
// what a purchase granted (StoreGrants grants it, open shop or not) as a StoreGrantEvent.
class UIShopWindow : public UIWindowBase,
                     public IWindowAnimation,
                     public MMEventListener<PropChangeEvent>,
                     public MMEventListener<PurchaseEvent>,
                     public MMEventListener<StoreGrantEvent> {
public:
    static constexpr const char* AD_CASH = ShopAction::AD_CASH;
    static constexpr const char* AD_DIAMOND = ShopAction::AD_DIAMOND;
    static constexpr const char* AD_MARKET = ShopAction::AD_MARKET;
    static constexpr const char* AreaId = "ShopWindow";
    static constexpr float TopGap = 50.0f;
    static constexpr float BubbleFadeSeconds = 0.1f;

    // Registers the shop's video tags with the ads registry, for the rest of the run.
    static void KeepVideoActions();

    // --- the window -----------------------------------------------------------------------------

    Engine::Ref<Engine::UI::RectTransform> m_TopContent;
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::GameObject> m_hand;
    Engine::Ref<TopInfo> m_topInfo;
    Engine::Ref<Engine::GameObject> m_FragmentParent;
    Engine::Ref<Engine::Transform> m_FragmentItemsTf;
    Engine::Ref<Engine::Transform> m_GlodItemsTf;
    Engine::Ref<Engine::Transform> m_DiadondItemsTf;
    Engine::Ref<Engine::Transform> m_SpecialItemsTf;
    Engine::Ref<Engine::UI::CanvasGroup> m_tipDialogTf;
    Engine::Ref<Engine::UI::Button> m_FreeItemBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopContent", m_TopContent);
        v("m_Container", m_Container);
        v("m_hand", m_hand);
        v("m_topInfo", m_topInfo);
        v("m_FragmentParent", m_FragmentParent);
        v("m_FragmentItemsTf", m_FragmentItemsTf);
        v("m_GlodItemsTf", m_GlodItemsTf);
        v("m_DiadondItemsTf", m_DiadondItemsTf);
        v("m_SpecialItemsTf", m_SpecialItemsTf);
        v("m_tipDialogTf", m_tipDialogTf);
        v("m_FreeItemBtn", m_FreeItemBtn);
        v("m_CloseBtn", m_CloseBtn);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void RefreshText() override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;
    void OnMMEvent(const PropChangeEvent& e) override;
    void OnMMEvent(const PurchaseEvent& e) override;
    void OnMMEvent(const StoreGrantEvent& e) override;
    void Update() override;

    void OnClickItem(ShopItemInfo& info);
    void OnClickDscImage(ShopItem& row);
    void CloseBtnOnClick();
    void SetSpecialItemInfo();
    void SetDiamondItemInfo();
    void RefreshVideoLimit();
    Engine::UI::Button* GetFreeGachaBtn() const { return m_FreeItemBtn.Get(); }

    // A purchase granted: the reward popup of each diamond pack, and the manager rows.
    void OnBuyInAppSuccess(const StoreGrantEvent& granted);
    void OnGetInAppInfoCallback(const PurchaseEvent& answer);

    bool isShowFragmentGuide() const { return m_isShowFragmentGuide; }
    // The rows of a section, in catalogue order.
    std::vector<ShopItem*> Rows(const Engine::Ref<Engine::Transform>& parent) const;
    // The shop shown now, or none.
    static UIShopWindow* Live();

private:
    // A video's reward popup, the icons flying from the good's row to this window's counter.
    void ShowVideoReward(const std::string& tag, const BigNum& amount);
    void ShowGoodsFly(GoodsAnimationType type, Engine::Transform* from);
    void ShowTipDialog(ShopItem& row);
    void HideTipDialog();
    void EndFragmentGuide();
    void BuyFragment(const ShopItemInfo& info);
    void BindSpecialRows();
    void OfflineBtnOnClick();
    void MarketVideoBtnOnClick();
    void MarketDiamondBtnOnClick();
    ShopItem* RowAt(const Engine::Ref<Engine::Transform>& parent, int index) const;

    bool m_isShowFragmentGuide = false;
    std::string m_fragmentInfoKey;
};

// Opens the reward popup with "+ " and the text, and `action` after it has closed.
void ShowReceiveWindow(ReceiveType type, const std::string& text, std::function<void()> action);

}  // namespace Brenlow::UI
