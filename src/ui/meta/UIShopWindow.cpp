/*
 * Fills the shop's rows from the CurrencyDefine tables and turns a tap into a video, a diamond
 * exchange, a store purchase or a box draw. ShopAction decides and grants; the window asks it for
 * quotes and shows results. Outcomes return by other paths: video rewards through actions
 * registered with ADManager, store prices and grants as events, which the window hears from awake
 * until destruction. LiveShop() lets a video action find the open window. Callbacks that can run
 * late hold a Ref and test it before touching the window.
 */
#include "ui/meta/UIShopWindow.h"

#include <memory>

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/io/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "events/window/CommonTipWindowContextData.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "lang/ResText.h"
#include "platform/ADManager.h"
#include "platform/AdjustHelper.h"
#include "platform/EventReportManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/SystemDefine.h"
#include "save/UIData.h"
#include "sim/CurrencyDefine.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/ShopAction.h"
#include "sim/VideoLimitBean.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/TopInfo.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/ShopItem.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

using NativeBridge::ProductType;

// Registers one reward action per video tag. The actions capture the tag and no window, so a
// reward is granted even if the shop closes during the video; only how it is shown depends on
// Live().
void UIShopWindow::KeepVideoActions() {
    ADManager* ads = ADManager::I();
    if (!ads) return;
    // Only the address is used. A static's address stays valid for the whole run, unlike that of a
    // window.
    static const char shopTags = 0;  // held for good, whether or not a shop is open
    for (const char* tag : {AD_CASH, AD_DIAMOND, AD_MARKET})
        ads->RegistVideoAction(tag, &shopTags, [tag = std::string(tag)] {
            // Granting comes before any display. An empty result means nothing was given, so no
            // popup may appear.
            const std::optional<BigNum> amount = ShopAction::GrantVideoReward(tag);
            if (!amount) return;
            if (UIShopWindow* shop = Live()) {
                shop->ShowVideoReward(tag, *amount);
                return;
            }
            // The shop has closed meanwhile: the popup still shows the reward, and the icons fly to the HUD.
            if (tag == AD_MARKET) return;
            const bool cash = tag == AD_CASH;
            ShowReceiveWindow(
                cash ? ReceiveType::Cash_lv1 : ReceiveType::Diamond_lv1, amount->ToString(), [cash] {
                    // The menu is looked up when the popup closes, as it may have gone by then.
                    // Only cash flies on this path; the diamond popup closes without a flight.
                    auto* menu = UIManager::I()->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
                    if (!menu || !cash) return;
                    const Engine::Vector3 centre = menu->transform()->position();
                    menu->ShowGoidFlyAnim({centre.x, centre.y});
                });
        });
}

// Callers pass the bare amount, as the plus is added here: "150" is shown as "+ 150". The action
// travels in the context as its close action, which is where callers put the flight of icons.
void ShowReceiveWindow(ReceiveType type, const std::string& text, std::function<void()> action) {
    auto context = std::make_shared<ReceiveWindowContextData>();
    context->receiveType = type;
    context->content = "+ " + text;
    context->closeAction = std::move(action);
    ShowWindowData data;
    data.contextData = context;
    UIManager::I()->ShowWindow(WindowID::WindowID_Receive, data);
}

namespace {

Engine::Vector2 WorldPoint(const Engine::Transform* t) {
    const Engine::Vector3 p = t->position();
    return {p.x, p.y};
}

// The title is passed as a language key and looked up here, while content and button are texts
// ready to show, since some callers put a price on the button.
void ShowTip(const char* titleKey, const std::string& content, const std::string& button,
             CommonTipStyle style, std::function<void()> confirm) {
    auto context = std::make_shared<CommonTipWindowContextData>();
    context->commonTipStyle = style;
    context->title = LangTextManager::GetText(titleKey);
    context->content = content;
    context->buttonText = button;
    context->confirmAction = std::move(confirm);
    ShowWindowData data;
    data.contextData = context;
    UIManager::I()->ShowWindow(WindowID::WindowID_CommonTip, data);
}

void ShowInsufficientDiamonds() {
    ShowTip(LangTextKey::ui_GE_title_tip, LangTextManager::GetText(LangTextKey::ui_GE_text_insufficient_gem),
            LangTextManager::GetText(LangTextKey::ui_GE_text_confirm), CommonTipStyle::Default, nullptr);
}

// Gives null for a null row as well as for a missing path, so SetActive and SetLabel quietly skip
// parts a template lacks.
Engine::GameObject* Child(Engine::Transform* row, const char* path) {
    Engine::Transform* t = row ? row->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetActive(Engine::Transform* row, const char* path, bool active) {
    if (Engine::GameObject* o = Child(row, path)) o->SetActive(active);
}

void SetLabel(Engine::Transform* row, const char* path, const std::string& text) {
    Engine::GameObject* o = Child(row, path);
    if (auto* label = o ? o->GetComponent<Engine::UI::Text>() : nullptr) label->SetText(text);
}

// A missing button is logged, unlike a missing label, because its action could not be reached at
// all. Listeners add up: binding the same button twice would run its action twice per click.
void BindClick(Engine::Transform* row, const char* path, std::function<void()> onClick) {
    Engine::GameObject* o = Child(row, path);
    auto* button = o ? o->GetComponent<Engine::UI::Button>() : nullptr;
    if (!button) {
        Debuger::LogError(std::string("UIShopWindow: the template has no button at ") + path);
        return;
    }
    button->onClick().AddListener(std::move(onClick));
}

// The first image child of a row: its owned mark.
void SetOwnedMark(Engine::Transform* row, bool owned) {
    SetActive(row, "img", owned);
}

// The store product of a diamond pack, by its position 0 to 4.
std::string PackProduct(int pack) {
    // Packs count from 0 and product names from 1: pack 0 is inapp_diamond_lv1 and pack 4 is
    // inapp_diamond_lv5.
    return "inapp_diamond_lv" + std::to_string(pack + 1);
}

// The store product a diamond good is sold as; empty for a good not sold in the store.
std::string ProductOfGood(const std::string& key) {
    for (int pack = 0; pack < 5; ++pack) {
        // This is a reverse lookup by trying each pack. The null test must come first, since
        // comparing a string with a null pointer is undefined.
        const char* good = CurrencyDefine::GoodOfProduct(PackProduct(pack));
        if (good && key == good) return PackProduct(pack);
    }
    return "";
}

// Holds the shop set by InitWindowOnAwake and cleared by BeforeDestroyWindow. Being local to a
// function, it is built on first use, whatever the order of static initialisation.
Engine::Ref<UIShopWindow>& LiveShop() {
    static Engine::Ref<UIShopWindow> live;
    return live;
}

}  // namespace

UIShopWindow* UIShopWindow::Live() {
    UIShopWindow* shop = LiveShop().Get();
    // IsAlive is tested before isShown is read, so a null or destroyed shop is not touched. A shop
    // that exists but is hidden counts as closed.
    return UIWindowBase::IsAlive(shop) && shop->isShown ? shop : nullptr;
}

void UIShopWindow::SetWindowId() {
    windowID = WindowID::WindowID_Shop;
    sortID = 10;
}

void UIShopWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIShopWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    LiveShop() = this;
    // Below a notch the top bar moves down, and the list starts below it.
    const float safe = static_cast<float>(NativeBridge::NativeBridgeManager::GetSafeHeight());
    if (safe > 0 && m_TopContent && m_Container) {
        Engine::Vector2 top = m_TopContent->anchoredPosition();
        m_TopContent->SetAnchoredPosition({top.x, top.y - safe});
        const Engine::Vector2 size = m_Container->sizeDelta();
        const Engine::Vector2 at = m_Container->anchoredPosition();
        // With a centred pivot, shrinking by the full inset and moving by half of it keeps the
        // bottom edge in place. For an inset of 80, a list from -500 to 500 becomes 920 high,
        // centred at -40: its top drops to 420 and its bottom stays at -500.
        m_Container->SetSizeDelta({size.x, size.y - safe});
        m_Container->SetAnchoredPosition({at.x, at.y - safe * 0.5f});
    }
    // The three listeners added here are removed in BeforeDestroyWindow; a new one needs its
    // removal there too. They are in place before the store is queried below, so an answer finds
    // the window listening.
    MMEventManager::AddListener<PropChangeEvent>(this);
    Engine::Ref<UIShopWindow> self = this;
    MMEventManager::AddListener<PurchaseEvent>(this);
    MMEventManager::AddListener<StoreGrantEvent>(this);
    KeepVideoActions();

    auto onClick = [self](ShopItemInfo& info) {
        if (UIShopWindow* w = self.Get()) w->OnClickItem(info);
    };
    auto onDsc = [self](ShopItem& row) {
        if (UIShopWindow* w = self.Get()) w->OnClickDscImage(row);
    };
    const struct {
        const Engine::Ref<Engine::Transform>* parent;
        CurrencyDefine::Table* table;
        bool description;
    } sections[] = {{&m_FragmentItemsTf, &CurrencyDefine::FragmentInfos(), true},
                    {&m_GlodItemsTf, &CurrencyDefine::CashInfos(), false},
                    {&m_DiadondItemsTf, &CurrencyDefine::DiamondInfos(), false}};
    for (const auto& section : sections) {
        int i = 0;
        // Goods and rows are matched by position alone: the table's order must be that of the
        // template's children. The index moves on even when a child has no ShopItem, so later
        // goods keep their places. Rows receive a pointer to the table's own entry, not a copy.
        for (auto& [key, info] : *section.table) {
            if (ShopItem* row = RowAt(*section.parent, i++))
                row->SetItemInfo(&info, onClick,
                                 section.description ? std::function<void(ShopItem&)>(onDsc) : nullptr);
        }
    }
    BindSpecialRows();
    if (m_CloseBtn)
        m_CloseBtn->onClick().AddListener([self] {
            if (UIShopWindow* w = self.Get()) w->CloseBtnOnClick();
        });
    if (m_tipDialogTf) m_tipDialogTf->gameObject()->SetActive(false);
    // Prices come back later as a ProductInfo purchase event. The purchase history is asked for
    // only while the offline manager is not held.
    NativeBridge::NativeBridgeManager::GetProductInfo(ProductType::INAPP);
    if (!PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine))
        NativeBridge::NativeBridgeManager::GetBuyProductHistory(ProductType::INAPP);
}

ShopItem* UIShopWindow::RowAt(const Engine::Ref<Engine::Transform>& parent, int index) const {
    // Callers rely on null for a missing parent, an index past the last child, or a child without
    // a ShopItem.
    if (!parent || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index)->GetComponent<ShopItem>();
}

// Children without a ShopItem are left out, so a place in this list may differ from the child
// index. Use RowAt where the position identifies the good.
std::vector<ShopItem*> UIShopWindow::Rows(const Engine::Ref<Engine::Transform>& parent) const {
    std::vector<ShopItem*> rows;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (ShopItem* row = RowAt(parent, i)) rows.push_back(row);
    return rows;
}

void UIShopWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    // This must come before the reports below: it switches the rental video button on or off, and
    // that button is reported only if active.
    SetSpecialItemInfo();
    NativeBridge::EventReportManager::OnAdButtonEvent(AreaId, "ad_shop_cash");
    NativeBridge::EventReportManager::OnAdButtonEvent(AreaId, "ad_shop_diamond");
    NativeBridge::EventReportManager::OnBuyButtonEvent(AreaId, "");
    Engine::Transform* market =
        m_SpecialItemsTf && m_SpecialItemsTf->childCount() > 1 ? m_SpecialItemsTf->GetChild(1) : nullptr;
    if (Engine::GameObject* video = Child(market, "Right/button/VideoBtn"); video && video->activeSelf())
        NativeBridge::EventReportManager::OnAdButtonEvent(AreaId, "ADID_TEMPHIRE_AUTOORDER");
    RefreshVideoLimit();
    if (TopInfo* top = m_topInfo.Get()) {
        top->RefreshShow(true);
        if (Engine::Transform* fame = top->GetFameIconTransform()) fame->gameObject()->SetActive(false);
    }
    // The box section stays hidden at progression level 1 and appears from level 2. The guide
    // depends on it too, or it would lock the player onto a row that cannot be seen.
    const bool boxes = PlayerHelper::GetProgressionLevel() > 1;
    if (m_FragmentParent) m_FragmentParent->SetActive(boxes);
    m_isShowFragmentGuide = boxes && Brenlow::database::UIData::IsFragmentGuide();
    // The back key is off during the guide, and CloseBtnOnClick refuses as well; EndFragmentGuide
    // gives both back.
    SetEscapeValid(!m_isShowFragmentGuide);
    if (m_hand) m_hand->SetActive(m_isShowFragmentGuide);
    for (ShopItem* row : Rows(m_FragmentItemsTf)) {
        // The flag is written on every box row, true or false, so a mark from an earlier showing
        // does not remain.
        row->isFirstFragment = m_isShowFragmentGuide && row->GetShopItemInfo() &&
                               row->GetShopItemInfo()->key == CurrencyDefine::ItemFragment1;
        row->UpFragmentFreeButtonView();
    }
    // The shop guides its first draw: the step starts here unless a tutorial runs already.
    if (boxes && !UIWindowGuard::IsInTutorial && SystemDefine::HasTutorial(TutorialStep::Tul_19))
        UIOutManager::I()->StartTutorialFromWindow(TutorialStep::Tul_19);
}

void UIShopWindow::RefreshVideoLimit() {
    const struct {
        const char* good;
        const char* saveKey;
        CurrencyDefine::Table& table;
        const Engine::Ref<Engine::Transform>& rows;
    } goods[] = {{CurrencyDefine::ItemCash1, VideoLimitBean::Video_Cash_SaveKey, CurrencyDefine::CashInfos(),
                  m_GlodItemsTf},
                 {CurrencyDefine::ItemDiamond1, VideoLimitBean::Video_Diamond_SaveKey,
                  CurrencyDefine::DiamondInfos(), m_DiadondItemsTf}};
    for (const auto& g : goods) {
        // Each of the two video goods must sit in row 0 of its section. The daily count comes from
        // the table and the usage from the save key; at() throws if a good is missing from its
        // table.
        const VideoLimitBean bean = VideoLimitBean::Refresh(g.saveKey, g.table.at(g.good).buyByDayCount);
        if (ShopItem* row = RowAt(g.rows, 0)) row->UpVideoLimitBean(bean);
    }
}

// Child 0 is the offline manager, sold through the store; child 1 is the order manager, rented for
// a video or bought with diamonds. SetSpecialItemInfo relies on the same two positions.
void UIShopWindow::BindSpecialRows() {
    if (!m_SpecialItemsTf || m_SpecialItemsTf->childCount() < 2) {
        Debuger::LogError("UIShopWindow: the template lacks its two manager rows");
        return;
    }
    Engine::Ref<UIShopWindow> self = this;
    BindClick(m_SpecialItemsTf->GetChild(0), "Right/button", [self] {
        if (UIShopWindow* w = self.Get()) w->OfflineBtnOnClick();
    });
    BindClick(m_SpecialItemsTf->GetChild(1), "Right/button/VideoBtn", [self] {
        if (UIShopWindow* w = self.Get()) w->MarketVideoBtnOnClick();
    });
    BindClick(m_SpecialItemsTf->GetChild(1), "Right/button/DiamondBtn", [self] {
        if (UIShopWindow* w = self.Get()) w->MarketDiamondBtnOnClick();
    });
}

void UIShopWindow::SetSpecialItemInfo() {
    if (!m_SpecialItemsTf || m_SpecialItemsTf->childCount() < 2) return;
    Engine::Transform* offline = m_SpecialItemsTf->GetChild(0);
    const bool offlineHeld = PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine);
    // For this good m_tag holds the price label, and the plain buy text stands in while it is
    // empty.
    const std::string& price = CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemOfflineManager).m_tag;
    SetLabel(offline, "Right/button/Text",
             price.empty() ? LangTextManager::GetText(LangTextKey::ui_GE_name_buy) : price);
    SetActive(offline, "Right/button", !offlineHeld);
    SetOwnedMark(offline, offlineHeld);

    Engine::Transform* market = m_SpecialItemsTf->GetChild(1);
    const int id = PropsHelper::MID_AutoOrder;
    // A rental counts as held, so three cases arise. Not held: the diamond button, plus the video
    // button if renting is allowed. Rented: the diamond button alone, so the player can still buy
    // it for good. Bought: no buttons, only the owned mark.
    const bool held = PropsHelper::HasGlobalManager(id), rented = PropsHelper::IsTempGlobalManager(id);
    const bool mayRent = PropsHelper::CanGetTempGlobalManager(id);
    SetActive(market, "Right/button", rented || !held);
    SetActive(market, "Right/button/DiamondBtn", rented || !held);
    SetOwnedMark(market, held && !rented);
    SetLabel(
        market, "Right/button/DiamondBtn/icon/Text",
        StringFormat::Format("{0}", CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket).price));
    SetActive(market, "Right/button/VideoBtn", !held && mayRent);
    SetLabel(market, "Right/button/VideoBtn/Text",
             StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_manager_order_rent), 1));
}

void UIShopWindow::RefreshText() {
    // Rows with a video limit are drawn again from the bean they already carry; the saved count is
    // not read again.
    for (const auto* parent : {&m_GlodItemsTf, &m_DiadondItemsTf})
        for (ShopItem* row : Rows(*parent))
            if (row->videoLimit()) row->UpVideoLimitBean(*row->videoLimit());
    SetDiamondItemInfo();
    SetSpecialItemInfo();
}

// Draws the diamond rows again after a change of language or price. The click handler goes along
// each time because SetItemInfo takes it together with the entry, and the row order is the one
// used on awake.
void UIShopWindow::SetDiamondItemInfo() {
    Engine::Ref<UIShopWindow> self = this;
    auto onClick = [self](ShopItemInfo& info) {
        if (UIShopWindow* w = self.Get()) w->OnClickItem(info);
    };
    int i = 0;
    for (auto& [key, info] : CurrencyDefine::DiamondInfos())
        if (ShopItem* row = RowAt(m_DiadondItemsTf, i++)) row->SetItemInfo(&info, onClick);
}

void UIShopWindow::OnClickItem(ShopItemInfo& info) {
    // While the guide runs, taps on goods other than its own box do nothing.
    if (m_isShowFragmentGuide && info.key != CurrencyDefine::ItemFragment1) return;
    if (info.key == CurrencyDefine::ItemCash1) {
        ADManager::ShowVideo(AD_CASH, "ad_shop_cash", AreaId, "Main", "");
    } else if (info.key == CurrencyDefine::ItemDiamond1) {
        ADManager::ShowVideo(AD_DIAMOND, "ad_shop_diamond", AreaId, "Main", "");
    } else if (info.key == CurrencyDefine::ItemCash2 || info.key == CurrencyDefine::ItemCash3) {
        // The quote only decides which popup opens. The exchange itself waits for the confirmation
        // and can still fail then, which is why its result is tested again.
        const ActionQuote quote = ShopAction::QueryExchangeCash(info.key);
        if (!quote.CanDo()) {
            ShowInsufficientDiamonds();
            return;
        }
        // The key is copied because the popup's action runs after this call has returned, when the
        // info reference should not be relied on.
        const std::string key = info.key;
        Engine::Ref<UIShopWindow> self = this;
        ShowTip(LangTextKey::ui_GE_text_exchange_cash,
                StringFormat::Format("+ {0}", ShopAction::CashOfGood(info).ToString()),
                quote.price.ToString(), CommonTipStyle::Convert, [self, key] {
                    const std::optional<BigNum> gold = ShopAction::ExchangeCash(key);
                    if (!gold) return;
                    // Row 0 is the video good, so the two exchanges are rows 1 and 2. The number
                    // picks both the popup's picture and the row the coins fly from.
                    const int row = key == CurrencyDefine::ItemCash2 ? 1 : 2;
                    ShowReceiveWindow(row == 1 ? ReceiveType::Cash_lv2 : ReceiveType::Cash_lv3,
                                      gold->ToString(), [self, row] {
                                          UIShopWindow* w = self.Get();
                                          if (!UIWindowBase::IsAlive(w)) return;
                                          if (ShopItem* r = w->RowAt(w->m_GlodItemsTf, row))
                                              w->ShowGoodsFly(GoodsAnimationType::Cash, r->GetDscImageTf());
                                      });
                });
    } else if (const std::string product = ProductOfGood(info.key); !product.empty()) {
        // This only starts the purchase. Its popup follows from OnBuyInAppSuccess once a
        // StoreGrantEvent arrives.
        NativeBridge::NativeBridgeManager::BuyProduct(NativeBridge::ProductType::INAPP, product);
    } else if (ShopAction::BoxOf(info.key)) {
        BuyFragment(info);
    }
}

void UIShopWindow::BuyFragment(const ShopItemInfo& info) {
    if (m_isShowFragmentGuide) {
        // The guide ends before the draw, so the next tap takes the normal, paid path. No quote is
        // needed, as this draw costs nothing.
        EndFragmentGuide();
        ShopAction::DrawBox(info.key, true);  // the guide's box is free
        return;
    }
    // Only a lack of diamonds is explained to the player here; any other refusal is left to
    // DrawBox.
    if (ShopAction::QueryBox(info.key).refusal == ActionRefusal::ShortOfDiamonds) {
        ShowInsufficientDiamonds();
        return;
    }
    ShopAction::DrawBox(info.key, false);
}

// Both the window's flag and the state in UIData have to change: ShowWindow sets the flag from
// UIData, so clearing the flag alone would not outlast this window.
void UIShopWindow::EndFragmentGuide() {
    SetEscapeValid(true);
    if (m_hand) m_hand->SetActive(false);
    m_isShowFragmentGuide = false;
    Brenlow::database::UIData::UnFragmentGuideState();
}

void UIShopWindow::OfflineBtnOnClick() {
    if (m_isShowFragmentGuide || PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) return;
    NativeBridge::NativeBridgeManager::BuyProduct(NativeBridge::ProductType::INAPP,
                                                  CurrencyDefine::Inapp_Offline);
}

void UIShopWindow::MarketVideoBtnOnClick() {
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_AutoOrder)) return;
    // Here m_tag is the video tag, whereas for the offline manager it is a price label.
    ADManager::ShowVideo(CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket).m_tag,
                         "ADID_TEMPHIRE_AUTOORDER", AreaId, "Main", "");
}

void UIShopWindow::MarketDiamondBtnOnClick() {
    const ActionQuote quote = ShopAction::QueryMarketForDiamonds();
    // An owned manager ends the click silently. It has to be ruled out first, since any refusal
    // after this is shown as a lack of diamonds.
    if (m_isShowFragmentGuide || quote.refusal == ActionRefusal::Owned) return;
    if (!quote.CanDo()) {
        ShowInsufficientDiamonds();
        return;
    }
    Engine::Ref<UIShopWindow> self = this;
    ShowTip(LangTextKey::ui_GE_title_tip,
            StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_text_gembuy),
                                 CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket).price,
                                 LangTextManager::GetText(LangTextKey::ui_manager_name_order)),
            quote.price.ToString(), CommonTipStyle::Diamond, [self] {
                // The grant reports the purchase itself.
                if (!ShopAction::BuyMarketForDiamonds()) return;
                // The purchase does not depend on the window: if the shop went away while the
                // popup was open, only this redraw is skipped.
                if (UIShopWindow* w = self.Get(); UIWindowBase::IsAlive(w)) w->SetSpecialItemInfo();
            });
}

// Runs after the reward has been granted and only displays it.
void UIShopWindow::ShowVideoReward(const std::string& tag, const BigNum& amount) {
    Engine::Ref<UIShopWindow> self = this;
    // Builds the popup's close action. The window and its row are looked up when the popup closes
    // rather than now, because the shop may be gone by then.
    auto fly = [self](bool cash) {
        return [self, cash] {
            UIShopWindow* w = self.Get();
            if (!UIWindowBase::IsAlive(w)) return;
            ShopItem* row = w->RowAt(cash ? w->m_GlodItemsTf : w->m_DiadondItemsTf, 0);
            if (row)
                w->ShowGoodsFly(cash ? GoodsAnimationType::Cash : GoodsAnimationType::Diamond,
                                row->GetDscImageTf());
        };
    };
    if (tag == AD_CASH) {
        ShowReceiveWindow(ReceiveType::Cash_lv1, amount.ToString(), fly(true));
    } else if (tag == AD_DIAMOND) {
        ShowReceiveWindow(ReceiveType::Diamond_lv1, amount.ToString(), fly(false));
    } else if (tag == AD_MARKET) {
        // A rental has no amount to show and no daily limit here, so redrawing the manager rows is
        // enough.
        SetSpecialItemInfo();
        return;
    }
    RefreshVideoLimit();
}

void UIShopWindow::ShowGoodsFly(GoodsAnimationType type, Engine::Transform* from) {
    TopInfo* top = m_topInfo.Get();
    // Any type other than cash flies to the diamond icon. Without a start or a target the flight
    // is dropped, which loses nothing, as the goods are already granted.
    Engine::Transform* to = !top                               ? nullptr
                            : type == GoodsAnimationType::Cash ? top->GetGoldIconTransform()
                                                               : top->GetDiamondIconTransform();
    if (!from || !to) return;
    UIGoodsFlyAnimation::Show(transform(), type, WorldPoint(from), WorldPoint(to));
}

void UIShopWindow::OnMMEvent(const PurchaseEvent& e) {
    // Purchases are granted by the rules (StoreGrants), shop open or not; the shop takes the prices.
    if (e.type == PurchaseEventType::ProductInfo) OnGetInAppInfoCallback(e);
}

void UIShopWindow::OnMMEvent(const StoreGrantEvent& e) {
    OnBuyInAppSuccess(e);
}

void UIShopWindow::OnBuyInAppSuccess(const StoreGrantEvent& granted) {
    // Drawn even when no packs came, since the grant may be for a manager.
    SetSpecialItemInfo();
    Engine::Ref<UIShopWindow> self = this;
    for (int pack : granted.packs) {
        const ShopItemInfo& info =
            CurrencyDefine::DiamondInfos().at(CurrencyDefine::GoodOfProduct(PackProduct(pack)));
        // Row 0 and the first diamond picture belong to the video good, so packs are shifted by
        // one: pack 0 uses Diamond_lv2 and row 1, pack 4 the picture four further on and row 5.
        // The cast relies on the diamond values of ReceiveType being consecutive.
        ShowReceiveWindow(static_cast<ReceiveType>(static_cast<int>(ReceiveType::Diamond_lv2) + pack),
                          std::to_string(info.count), [self, pack] {
                              UIShopWindow* w = self.Get();
                              if (!UIWindowBase::IsAlive(w)) return;
                              if (ShopItem* row = w->RowAt(w->m_DiadondItemsTf, pack + 1))
                                  w->ShowGoodsFly(GoodsAnimationType::Diamond, row->GetDscImageTf());
                          });
    }
}

void UIShopWindow::OnGetInAppInfoCallback(const PurchaseEvent& answer) {
    // False means the answer changed nothing to show, so the rows are left alone.
    if (!ShopAction::TakeProductPrices(answer)) return;
    SetDiamondItemInfo();
    SetSpecialItemInfo();
}

void UIShopWindow::OnClickDscImage(ShopItem& row) {
    if (m_isShowFragmentGuide || !row.GetShopItemInfo() || !m_tipDialogTf) return;
    // A second tap on the same picture closes the bubble. It stays active until its fade-out ends,
    // so this also holds when the touch has already begun hiding it through Update.
    if (row.GetShopItemInfo()->key == m_fragmentInfoKey && m_tipDialogTf->gameObject()->activeSelf()) {
        HideTipDialog();
        m_fragmentInfoKey.clear();
        return;
    }
    m_fragmentInfoKey = row.GetShopItemInfo()->key;
    ShowTipDialog(row);
}

void UIShopWindow::ShowTipDialog(ShopItem& row) {
    Engine::UI::CanvasGroup* bubble = m_tipDialogTf.Get();
    Engine::Transform* image = row.GetDscImageTf();
    if (!bubble || !image) return;
    // A fade-out still running would switch the bubble off when it completed, just after it was
    // shown again, so it is killed first.
    Engine::Tweens::Kill(bubble);
    bubble->SetAlpha(0);
    bubble->gameObject()->SetActive(true);
    // The text follows from m_fragmentInfoKey, which the caller must set beforehand: box 2 reads
    // GachaDesc_2.
    const std::string key = "GachaDesc_" + std::to_string(ShopAction::BoxOf(m_fragmentInfoKey));
    if (Engine::GameObject* content = Child(bubble->transform(), "content/Text"))
        if (auto* label = content->GetComponent<ResText>()) label->SetLabelKey(key);
    auto* bubbleRect = dynamic_cast<Engine::UI::RectTransform*>(bubble->transform());
    auto* imageRect = dynamic_cast<Engine::UI::RectTransform*>(image);
    const Engine::Vector3 world = image->position();
    Engine::Transform* parent = bubble->transform()->parent();
    // Picture and bubble may have different parents, so the picture's world position is converted
    // into the space of the bubble's parent before being used as a local one.
    Engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const float height = imageRect ? imageRect->rect().height : 0.0f;
    // High on the screen the bubble hangs below the picture, else it stands above it.
    const bool below = world.y > static_cast<float>(Engine::Screen::height()) * 0.5f;
    SetActive(bubble->transform(), "top", below);
    SetActive(bubble->transform(), "bottom", !below);
    // The shift is one picture height: with the picture at 300 and 200 high, the bubble goes to
    // 100 when below and to 500 when above.
    local.y += below ? -height : height;
    if (bubbleRect) bubbleRect->SetLocalPosition(local);
    Engine::Tweens::Fade(bubble, 1.0f, BubbleFadeSeconds);
}

void UIShopWindow::HideTipDialog() {
    Engine::UI::CanvasGroup* bubble = m_tipDialogTf.Get();
    if (!bubble || !bubble->gameObject()->activeSelf()) return;
    Engine::Tweens::Kill(bubble);
    Engine::Ref<Engine::UI::CanvasGroup> keep = bubble;
    // The bubble is switched off only once it has faded, and the Ref is tested because it may be
    // destroyed before that.
    Engine::Tweens::Fade(bubble, 0.0f, BubbleFadeSeconds).OnComplete([keep] {
        if (Engine::UI::CanvasGroup* b = keep.Get()) b->gameObject()->SetActive(false);
    });
}

void UIShopWindow::Update() {
    // A new touch hides the bubble wherever it lands. m_fragmentInfoKey is kept, so
    // OnClickDscImage can still tell which picture it belonged to.
    if (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began)
        HideTipDialog();
}

void UIShopWindow::OnMMEvent(const PropChangeEvent& e) {
    // The counters follow gold and diamond changes only, and a template without a top bar ignores
    // both.
    TopInfo* top = m_topInfo.Get();
    if (!top) return;
    if (e.EventType == PropChangeType::Diamond) top->RefreshDiamondShow();
    if (e.EventType == PropChangeType::Gold) top->RefreshGoldShow();
}

void UIShopWindow::CloseBtnOnClick() {
    if (m_isShowFragmentGuide) return;
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Shop);
}

void UIShopWindow::EnterAnimation(std::function<void()> onComplete) {
    // There is no tween, so completion is reported within the call.
    if (onComplete) onComplete();
}

void UIShopWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIShopWindow::HideWindow(std::function<void()> action) {
    UIWindowBase::HideWindow(std::move(action));
    // The shop is not kept for reuse: after the base class has hidden it, it is destroyed, and the
    // next opening binds its rows afresh.
    DestroyWindow();
}

void UIShopWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UIShopWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    MMEventManager::RemoveListener<PropChangeEvent>(this);
    MMEventManager::RemoveListener<PurchaseEvent>(this);
    MMEventManager::RemoveListener<StoreGrantEvent>(this);
    // Cleared only if it still names this shop: a newer one may have put itself there on awake
    // before this one was destroyed.
    if (LiveShop().Get() == this) LiveShop() = nullptr;
}

}  // namespace Brenlow::UI
