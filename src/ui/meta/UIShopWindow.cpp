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
#include "events/AnimStartEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "game/GameManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "lang/ResText.h"
#include "platform/AdjustHelper.h"
#include "platform/EventReportManager.h"
#include "platform/MessageManager.h"
#include "platform/NativeBridgeManager.h"
#include "platform/PurchaseLedger.h"
#include "save/SystemDefine.h"
#include "save/UIData.h"
#include "sim/ManagerGacha.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "ui/framework/CommonTipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/TopInfo.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/CurrencyDefine.h"
#include "ui/meta/ShopItem.h"
#include "ui/meta/VideoLimitBean.h"

namespace Brenlow::UI {

using NativeBridge::ProductBean;
using NativeBridge::ProductType;

namespace {

void ShowManager(ManagerType type, int id) {
    auto context = std::make_shared<ManagerAnimContext>();
    context->type = type;
    context->ID = id;
    context->state = ManagerState::Show;
    AnimStartEvent::Trigger(UIAnimType::Manager, context);
}

bool OwnedForGood(int managerID) {
    return PropsHelper::HasGlobalManager(managerID) && !PropsHelper::IsTempGlobalManager(managerID);
}

}  // namespace

void UIShopWindow::OnOfflineManagerStateChange() {
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) return;
    PropsHelper::AddGlobalManager(PropsHelper::MID_OffLine, false);
    ShowManager(ManagerType::Offline, PropsHelper::MID_OffLine);
}

void UIShopWindow::OnMarketStateChange(bool isTemp) {
    if (isTemp && OwnedForGood(PropsHelper::MID_AutoOrder)) {
        Engine::Log::Warning("market manager rental ignored: the manager is owned");
        return;
    }
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, isTemp);
    ShowManager(ManagerType::AutoOrder, PropsHelper::MID_AutoOrder);
}

BigNum UIShopWindow::CashOfGood(const ShopItemInfo& info) {
    return PropsHelper::GetRevenuePerMinute() * info.count / 2.0;
}

std::vector<int> UIShopWindow::GrantBuySuccess(ProductType type, const ProductBean& bean) {
    std::vector<int> packs;
    if (type != ProductType::INAPP) return packs;
    for (const auto& product : bean.lists()) {
        if (product._code == CurrencyDefine::Inapp_Offline) {
            OnOfflineManagerStateChange();
            continue;
        }
        const int pack = CurrencyDefine::DiamondPackIndex(product._code);
        if (pack < 0 || !NativeBridge::PurchaseLedger::TakeOnce(product)) continue;
        const int count =
            CurrencyDefine::DiamondInfos().at(CurrencyDefine::GoodOfProduct(product._code)).count;
        PropsHelper::AddDiamondNum(BigNum(count), false);
        NativeBridge::EventReportManager::OnDiamondEvent("shop", false, count, "-1");
        packs.push_back(pack);
    }
    return packs;
}

bool UIShopWindow::GrantBuyHistory(ProductType type, const ProductBean& bean) {
    if (type != ProductType::INAPP) return false;
    for (const auto& product : bean.lists()) {
        if (product._code != CurrencyDefine::Inapp_Offline ||
            PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine))
            continue;
        OnOfflineManagerStateChange();
        return true;
    }
    return false;
}

bool UIShopWindow::TakeProductPrices(ProductType type, const ProductBean& bean) {
    if (type != ProductType::INAPP) return false;
    bool any = false;
    for (const auto& product : bean.lists()) {
        const char* good = CurrencyDefine::GoodOfProduct(product._code);
        if (!good) continue;
        CurrencyDefine::Table& table = product._code == CurrencyDefine::Inapp_Offline
                                           ? CurrencyDefine::SpecialInfos()
                                           : CurrencyDefine::DiamondInfos();
        table.at(good).m_tag = product._price;
        any = true;
    }
    return any;
}

std::optional<BigNum> UIShopWindow::ExchangeCash(const std::string& key) {
    const ShopItemInfo* info = CurrencyDefine::CashInfos().TryGet(key);
    if (!info || info->price <= 0) return std::nullopt;
    const BigNum price(info->price);
    if (PropsHelper::GetDiamondNum() < price) return std::nullopt;
    PropsHelper::RemoveDiamondNum(price);
    const BigNum gold = CashOfGood(*info);
    PropsHelper::AddGoldNum(gold);
    NativeBridge::EventReportManager::OnDiamondEvent("coins", true, info->price, "-1");
    NativeBridge::AdjustHelper::SendReport(key == CurrencyDefine::ItemCash2 ? "a3bml6" : "h8ufs3");
    return gold;
}

bool UIShopWindow::BuyMarketForDiamonds() {
    if (OwnedForGood(PropsHelper::MID_AutoOrder)) return false;
    const ShopItemInfo& market = CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket);
    const BigNum price(market.price);
    if (PropsHelper::GetDiamondNum() < price) return false;
    PropsHelper::RemoveDiamondNum(price);
    // The manager's grant reports the spend and its store event itself, once.
    OnMarketStateChange(false);
    return true;
}

std::optional<BigNum> UIShopWindow::GrantVideoReward(const std::string& tag) {
    if (tag == AD_CASH) {
        const ShopItemInfo& info = CurrencyDefine::CashInfos().at(CurrencyDefine::ItemCash1);
        const BigNum gold = CashOfGood(info);
        PropsHelper::AddGoldNum(gold);
        VideoLimitBean::CountWatched(VideoLimitBean::Video_Cash_SaveKey, info.buyByDayCount);
        NativeBridge::AdjustHelper::SendReport("x6eph9");
        return gold;
    }
    if (tag == AD_DIAMOND) {
        const ShopItemInfo& info = CurrencyDefine::DiamondInfos().at(CurrencyDefine::ItemDiamond1);
        PropsHelper::AddDiamondNum(BigNum(info.count), false);
        NativeBridge::EventReportManager::OnDiamondEvent("shop", false, info.count, "-1");
        VideoLimitBean::CountWatched(VideoLimitBean::Video_Diamond_SaveKey, info.buyByDayCount);
        NativeBridge::AdjustHelper::SendReport("f6whq9");
        return BigNum(info.count);
    }
    if (tag == AD_MARKET) {
        OnMarketStateChange(true);
        return BigNum(0);
    }
    return std::nullopt;
}

void UIShopWindow::KeepVideoActions() {
    GameManager* gm = GameManager::I();
    if (!gm) return;
    static const char shopTags = 0;  // held for good, whether or not a shop is open
    for (const char* tag : {AD_CASH, AD_DIAMOND, AD_MARKET})
        gm->RegistVideoAction(tag, &shopTags, [tag = std::string(tag)] {
            const std::optional<BigNum> amount = GrantVideoReward(tag);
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
                    auto* menu = UIManager::I()->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
                    if (!menu || !cash) return;
                    const Engine::Vector3 centre = menu->transform()->position();
                    menu->ShowGoidFlyAnim({centre.x, centre.y});
                });
        });
}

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

bool Held(const BigNum& price) {
    return !(PropsHelper::GetDiamondNum() < price);
}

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

// Box id and analytics key of the three box goods.
int BoxOf(const std::string& key) {
    if (key == CurrencyDefine::ItemFragment1) return 180001;
    if (key == CurrencyDefine::ItemFragment2) return 180002;
    if (key == CurrencyDefine::ItemFragment3) return 180003;
    return 0;
}

// The store product of a diamond pack, by its position 0 to 4.
std::string PackProduct(int pack) {
    return "inapp_diamond_lv" + std::to_string(pack + 1);
}

// The store product a diamond good is sold as; empty for a good not sold in the store.
std::string ProductOfGood(const std::string& key) {
    for (int pack = 0; pack < 5; ++pack) {
        const char* good = CurrencyDefine::GoodOfProduct(PackProduct(pack));
        if (good && key == good) return PackProduct(pack);
    }
    return "";
}

Engine::Ref<UIShopWindow>& LiveShop() {
    static Engine::Ref<UIShopWindow> live;
    return live;
}

}  // namespace

UIShopWindow* UIShopWindow::Live() {
    UIShopWindow* shop = LiveShop().Get();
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
        m_Container->SetSizeDelta({size.x, size.y - safe});
        m_Container->SetAnchoredPosition({at.x, at.y - safe * 0.5f});
    }
    MMEventManager::AddListener<PropChangeEvent>(this);
    Engine::Ref<UIShopWindow> self = this;
    listening = true;
    using NativeBridge::MessageManager;
    using NativeBridge::ProductType;
    MessageManager::AddBuyHistoryCallback(this, [self](ProductType t, const ProductBean& b) {
        if (UIShopWindow* w = self.Get()) w->OnBuyInAppHistory(t, b);
    });
    MessageManager::AddProductBuySuccessCallback(this, [self](ProductType t, const ProductBean& b) {
        if (UIShopWindow* w = self.Get()) w->OnBuyInAppSuccess(t, b);
    });
    MessageManager::AddGetProductInfoCallback(this, [self](ProductType t, const ProductBean& b) {
        if (UIShopWindow* w = self.Get()) w->OnGetInAppInfoCallback(t, b);
    });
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
    NativeBridge::NativeBridgeManager::GetProductInfo(ProductType::INAPP);
    if (!PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine))
        NativeBridge::NativeBridgeManager::GetBuyProductHistory(ProductType::INAPP);
}

ShopItem* UIShopWindow::RowAt(const Engine::Ref<Engine::Transform>& parent, int index) const {
    if (!parent || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index)->GetComponent<ShopItem>();
}

std::vector<ShopItem*> UIShopWindow::Rows(const Engine::Ref<Engine::Transform>& parent) const {
    std::vector<ShopItem*> rows;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (ShopItem* row = RowAt(parent, i)) rows.push_back(row);
    return rows;
}

void UIShopWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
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
    const bool boxes = PlayerHelper::GetProgressionLevel() > 1;
    if (m_FragmentParent) m_FragmentParent->SetActive(boxes);
    m_isShowFragmentGuide = boxes && Brenlow::database::UIData::IsFragmentGuide();
    SetEscapeValid(!m_isShowFragmentGuide);
    if (m_hand) m_hand->SetActive(m_isShowFragmentGuide);
    for (ShopItem* row : Rows(m_FragmentItemsTf)) {
        row->isFirstFragment = m_isShowFragmentGuide && row->GetShopItemInfo() &&
                               row->GetShopItemInfo()->key == CurrencyDefine::ItemFragment1;
        row->UpFragmentFreeButtonView();
    }
    // The shop guides its first draw: the step starts here unless a tutorial runs already.
    GameManager* gm = GameManager::I();
    if (boxes && gm && !gm->IsInTutorial && SystemDefine::HasTutorial(TutorialStep::Tul_19))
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
        const VideoLimitBean bean = VideoLimitBean::Refresh(g.saveKey, g.table.at(g.good).buyByDayCount);
        if (ShopItem* row = RowAt(g.rows, 0)) row->UpVideoLimitBean(bean);
    }
}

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
    SetLabel(offline, "Right/button/Text",
             CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemOfflineManager).m_tag);
    SetActive(offline, "Right/button", !offlineHeld);
    SetOwnedMark(offline, offlineHeld);

    Engine::Transform* market = m_SpecialItemsTf->GetChild(1);
    const int id = PropsHelper::MID_AutoOrder;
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
    for (const auto* parent : {&m_GlodItemsTf, &m_DiadondItemsTf})
        for (ShopItem* row : Rows(*parent))
            if (row->videoLimit()) row->UpVideoLimitBean(*row->videoLimit());
    SetDiamondItemInfo();
    SetSpecialItemInfo();
}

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
    if (m_isShowFragmentGuide && info.key != CurrencyDefine::ItemFragment1) return;
    GameManager* gm = GameManager::I();
    if (info.key == CurrencyDefine::ItemCash1) {
        if (gm) gm->ShowVideo(AD_CASH, "ad_shop_cash", AreaId, "Main", "");
    } else if (info.key == CurrencyDefine::ItemDiamond1) {
        if (gm) gm->ShowVideo(AD_DIAMOND, "ad_shop_diamond", AreaId, "Main", "");
    } else if (info.key == CurrencyDefine::ItemCash2 || info.key == CurrencyDefine::ItemCash3) {
        const BigNum price(info.price);
        if (!Held(price)) {
            ShowInsufficientDiamonds();
            return;
        }
        const std::string key = info.key;
        Engine::Ref<UIShopWindow> self = this;
        ShowTip(LangTextKey::ui_GE_text_exchange_cash,
                StringFormat::Format("+ {0}", CashOfGood(info).ToString()), price.ToString(),
                CommonTipStyle::Convert, [self, key] {
                    const std::optional<BigNum> gold = ExchangeCash(key);
                    if (!gold) return;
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
        NativeBridge::NativeBridgeManager::BuyProduct(NativeBridge::ProductType::INAPP, product);
    } else if (BoxOf(info.key)) {
        BuyFragment(info);
    }
}

void UIShopWindow::BuyFragment(const ShopItemInfo& info) {
    const int box = BoxOf(info.key);
    if (m_isShowFragmentGuide) {
        EndFragmentGuide();
        ManagerHelper::GetManagerGacha(box);
        return;
    }
    const BigNum price(info.price);
    if (!Held(price)) {
        ShowInsufficientDiamonds();
        return;
    }
    if (!ManagerHelper::GetManagerGacha(box)) return;
    PropsHelper::RemoveDiamondNum(price);
    NativeBridge::EventReportManager::OnDiamondEvent(ManagerGacha::BoxKey(box), true, info.price, "-1");
}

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
    if (GameManager* gm = GameManager::I())
        gm->ShowVideo(CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket).m_tag,
                      "ADID_TEMPHIRE_AUTOORDER", AreaId, "Main", "");
}

void UIShopWindow::MarketDiamondBtnOnClick() {
    const int id = PropsHelper::MID_AutoOrder;
    if (m_isShowFragmentGuide || (PropsHelper::HasGlobalManager(id) && !PropsHelper::IsTempGlobalManager(id)))
        return;
    const int price = CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket).price;
    if (!Held(BigNum(price))) {
        ShowInsufficientDiamonds();
        return;
    }
    Engine::Ref<UIShopWindow> self = this;
    ShowTip(LangTextKey::ui_GE_title_tip,
            StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_text_gembuy), price,
                                 LangTextManager::GetText(LangTextKey::ui_manager_name_order)),
            BigNum(price).ToString(), CommonTipStyle::Diamond, [self] {
                // The grant reports the purchase itself.
                if (!BuyMarketForDiamonds()) return;
                if (UIShopWindow* w = self.Get(); UIWindowBase::IsAlive(w)) w->SetSpecialItemInfo();
            });
}

void UIShopWindow::ShowVideoReward(const std::string& tag, const BigNum& amount) {
    Engine::Ref<UIShopWindow> self = this;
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
        SetSpecialItemInfo();
        return;
    }
    RefreshVideoLimit();
}

void UIShopWindow::ShowGoodsFly(GoodsAnimationType type, Engine::Transform* from) {
    TopInfo* top = m_topInfo.Get();
    Engine::Transform* to = !top                               ? nullptr
                            : type == GoodsAnimationType::Cash ? top->GetGoldIconTransform()
                                                               : top->GetDiamondIconTransform();
    if (!from || !to) return;
    UIGoodsFlyAnimation::Show(transform(), type, WorldPoint(from), WorldPoint(to));
}

void UIShopWindow::OnBuyInAppSuccess(NativeBridge::ProductType type, const ProductBean& bean) {
    const std::vector<int> packs = GrantBuySuccess(type, bean);
    if (type != NativeBridge::ProductType::INAPP) return;
    SetSpecialItemInfo();
    Engine::Ref<UIShopWindow> self = this;
    for (int pack : packs) {
        const ShopItemInfo& info =
            CurrencyDefine::DiamondInfos().at(CurrencyDefine::GoodOfProduct(PackProduct(pack)));
        ShowReceiveWindow(static_cast<ReceiveType>(static_cast<int>(ReceiveType::Diamond_lv2) + pack),
                          std::to_string(info.count), [self, pack] {
                              UIShopWindow* w = self.Get();
                              if (!UIWindowBase::IsAlive(w)) return;
                              if (ShopItem* row = w->RowAt(w->m_DiadondItemsTf, pack + 1))
                                  w->ShowGoodsFly(GoodsAnimationType::Diamond, row->GetDscImageTf());
                          });
    }
}

void UIShopWindow::OnBuyInAppHistory(NativeBridge::ProductType type, const ProductBean& bean) {
    if (GrantBuyHistory(type, bean)) SetSpecialItemInfo();
}

void UIShopWindow::OnGetInAppInfoCallback(NativeBridge::ProductType type, const ProductBean& bean) {
    if (!TakeProductPrices(type, bean)) return;
    SetDiamondItemInfo();
    SetSpecialItemInfo();
}

void UIShopWindow::OnClickDscImage(ShopItem& row) {
    if (m_isShowFragmentGuide || !row.GetShopItemInfo() || !m_tipDialogTf) return;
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
    Engine::Tweens::Kill(bubble);
    bubble->SetAlpha(0);
    bubble->gameObject()->SetActive(true);
    const std::string key = "GachaDesc_" + std::to_string(BoxOf(m_fragmentInfoKey));
    if (Engine::GameObject* content = Child(bubble->transform(), "content/Text"))
        if (auto* label = content->GetComponent<ResText>()) label->SetLabelKey(key);
    auto* bubbleRect = dynamic_cast<Engine::UI::RectTransform*>(bubble->transform());
    auto* imageRect = dynamic_cast<Engine::UI::RectTransform*>(image);
    const Engine::Vector3 world = image->position();
    Engine::Transform* parent = bubble->transform()->parent();
    Engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    const float height = imageRect ? imageRect->rect().height : 0.0f;
    // High on the screen the bubble hangs below the picture, else it stands above it.
    const bool below = world.y > static_cast<float>(Engine::Screen::height()) * 0.5f;
    SetActive(bubble->transform(), "top", below);
    SetActive(bubble->transform(), "bottom", !below);
    local.y += below ? -height : height;
    if (bubbleRect) bubbleRect->SetLocalPosition(local);
    Engine::Tweens::Fade(bubble, 1.0f, BubbleFadeSeconds);
}

void UIShopWindow::HideTipDialog() {
    Engine::UI::CanvasGroup* bubble = m_tipDialogTf.Get();
    if (!bubble || !bubble->gameObject()->activeSelf()) return;
    Engine::Tweens::Kill(bubble);
    Engine::Ref<Engine::UI::CanvasGroup> keep = bubble;
    Engine::Tweens::Fade(bubble, 0.0f, BubbleFadeSeconds).OnComplete([keep] {
        if (Engine::UI::CanvasGroup* b = keep.Get()) b->gameObject()->SetActive(false);
    });
}

void UIShopWindow::Update() {
    if (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began)
        HideTipDialog();
}

void UIShopWindow::OnMMEvent(const PropChangeEvent& e) {
    TopInfo* top = m_topInfo.Get();
    if (!top) return;
    if (e.EventType == PropChangeType::Diamond) top->RefreshDiamondShow();
    if (e.EventType == PropChangeType::Gold) top->RefreshGoldShow();
}

void UIShopWindow::CloseBtnOnClick() {
    if (m_isShowFragmentGuide) return;
    GameManager* gm = GameManager::I();
    if (gm && gm->CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Shop);
}

void UIShopWindow::EnterAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIShopWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIShopWindow::HideWindow(std::function<void()> action) {
    UIWindowBase::HideWindow(std::move(action));
    DestroyWindow();
}

void UIShopWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UIShopWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    MMEventManager::RemoveListener<PropChangeEvent>(this);
    if (listening) {
        NativeBridge::MessageManager::RemoveBuyHistoryCallback(this);
        NativeBridge::MessageManager::RemoveProductBuySuccessCallback(this);
        NativeBridge::MessageManager::RemoveGetProductInfoCallback(this);
    }
    if (LiveShop().Get() == this) LiveShop() = nullptr;
}

}  // namespace Brenlow::UI
