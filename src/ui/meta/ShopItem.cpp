/*
 * Fills one shop row from a catalogue record and turns taps on it into the callbacks handed over
 * with that record. SetItemInfo stores what the two tap handlers need; until then a tap does
 * nothing. UpVideoLimitBean supplies the daily counter, without which a tap on a video good is
 * dropped. A price tap first passes the video limit, then ends the free look of the first box, and
 * only then reaches the purchase callback.
 */
#include "ui/meta/ShopItem.h"

#include <memory>
#include <vector>

#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/UIData.h"
#include "sim/CurrencyDefine.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/UIShopWindow.h"

namespace Brenlow::UI {

namespace {

// The daily counter's save key of a video good; null for any other good.
const char* VideoSaveKey(const std::string& key) {
    // A non-null result doubles as the test for a video good in VideosSpent and OnPriceClick.
    if (key == CurrencyDefine::ItemCash1) return VideoLimitBean::Video_Cash_SaveKey;
    if (key == CurrencyDefine::ItemDiamond1) return VideoLimitBean::Video_Diamond_SaveKey;
    return nullptr;
}

}  // namespace

void ShopItem::Awake() {
    Engine::Ref<ShopItem> self = this;
    if (m_ymbutton)
        m_ymbutton->onClick().AddListener([self] {
            if (ShopItem* row = self.Get()) row->OnPriceClick();
        });
    if (m_dscImage) {
        auto* button = m_dscImage->gameObject()->GetComponent<Engine::UI::Button>();
        // The picture may come without a button, so one is added with no transition; an existing
        // button keeps its own.
        if (!button) {
            button = m_dscImage->gameObject()->AddComponent<Engine::UI::Button>();
            button->SetTransition(Engine::UI::Transition::None);
        }
        m_dscImage->SetRaycastTarget(true);
        button->onClick().AddListener([self] {
            if (ShopItem* row = self.Get()) row->OnDscClick();
        });
    }
}

void ShopItem::SetItemInfo(ShopItemInfo* info, std::function<void(ShopItemInfo&)> onCallback,
                           std::function<void(ShopItem&)> onDscCallback) {
    // Stored even when info is null: the row then keeps its old texts, and both tap handlers
    // return early.
    m_shopItemInfo = info;
    m_onCallback = std::move(onCallback);
    m_onDscCallback = std::move(onDscCallback);
    if (!info) return;
    switch (info->goodsType) {
        case GoodsType::Fragment:
            if (info->key == CurrencyDefine::ItemFragment1) {
                isFirstFragment = Brenlow::database::UIData::IsFragmentGuide();
                UpFragmentFreeButtonView();
            }
            break;
        case GoodsType::Diamond:
            if (m_CountText) m_CountText->SetText(ShownNumber::Count(info->count));
            break;
        case GoodsType::Cash:
            if (m_CountText) m_CountText->SetText(ShopAction::CashOfGood(*info).ToString());
            break;
        default:
            break;
    }
    // A price of 0 leaves the price text as it is. A price of -1 shows the good's m_tag, or the
    // general buy label when the tag is empty. Other values, such as 500, are printed through
    // BigNum.
    if (!m_PriceText || info->price == 0) return;
    if (info->price == -1)
        m_PriceText->SetText(info->m_tag.empty() ? LangTextManager::GetText(LangTextKey::ui_GE_name_buy)
                                                 : info->m_tag);
    else
        m_PriceText->SetText(BigNum(info->price).ToString());
}

void ShopItem::UpFragmentFreeButtonView() {
    if (!m_shopItemInfo || m_shopItemInfo->key != CurrencyDefine::ItemFragment1 || !m_ymbutton) return;
    Engine::Transform* button = m_ymbutton->transform();
    for (const char* part : {"Text", "icon"})
        if (Engine::Transform* t = button->Find(part)) t->gameObject()->SetActive(!isFirstFragment);
    if (Engine::Transform* t = button->Find("Text_Free")) t->gameObject()->SetActive(isFirstFragment);
}

void ShopItem::UpVideoLimitBean(const VideoLimitBean& bean) {
    m_videoLimit = bean;
    // The grey state is refreshed before the early return, so goods with a buyByDayCount of -1 get
    // it too, though they show no count of videos left.
    ShowVideoSpent(VideosSpent());
    if (!m_shopItemInfo || m_shopItemInfo->buyByDayCount == -1 || !m_BuyCountObj || !m_BuyCountText) return;
    m_BuyCountText->SetText(StringFormat::Format(
        LangTextManager::GetText(LangTextKey::ui_shop_label_videoleft), bean.Remaining()));
}

bool ShopItem::VideosSpent() const {
    // A counter from an earlier day is not spent: with a limit of 5, 5 used yesterday gives false
    // and 5 used today gives true.
    return m_shopItemInfo && VideoSaveKey(m_shopItemInfo->key) && m_videoLimit && m_videoLimit->IsToday() &&
           m_videoLimit->curUsedCount >= m_videoLimit->limitCount;
}

void ShopItem::ShowVideoSpent(bool spent) {
    QWButton* button = m_ymbutton.Get();
    if (!button) return;
    // Greyed, not disabled: a tap still says why nothing plays.
    std::vector<Engine::UI::Graphic*> graphics;
    button->gameObject()->GetComponentsInChildren(graphics, true);
    for (Engine::UI::Graphic* g : graphics) g->SetGreyFactor(spent ? 1.0f : 0.0f);
}

void ShopItem::SayVideosSpent() {
    auto tip = std::make_shared<NormalTipWindowContextData>();
    tip->tipStr = LangTextManager::GetText(LangTextKey::ui_shop_tip_videoleft_none);
    ShowWindowData data;
    data.contextData = tip;
    if (UIManager* ui = UIManager::I()) ui->ShowWindow(WindowID::WindowID_NormalTip, data);
}

void ShopItem::OnPriceClick() {
    if (!m_shopItemInfo) return;
    if (const char* saveKey = VideoSaveKey(m_shopItemInfo->key)) {
        if (!m_videoLimit) return;
        // The first tap of a new day restarts and saves the counter and skips the limit test: 5 of
        // 5 used yesterday becomes 0 used and the tap goes on. The tap itself does not raise
        // curUsedCount.
        if (!m_videoLimit->IsToday()) {
            m_videoLimit->ResetLastTime();
            m_videoLimit->curUsedCount = 0;
            VideoLimitBean::UpLimitBean(saveKey, *m_videoLimit);
        } else if (m_videoLimit->curUsedCount >= m_videoLimit->limitCount) {
            ShowVideoSpent(true);
            SayVideosSpent();
            return;
        }
        ShowVideoSpent(false);
    }
    if (isFirstFragment && m_shopItemInfo->key == CurrencyDefine::ItemFragment1) {
        // Cleared before the callback runs, so the row already shows its normal price by then and
        // the free look ends with the first tap.
        isFirstFragment = false;
        UpFragmentFreeButtonView();
    }
    if (m_onCallback) m_onCallback(*m_shopItemInfo);
}

void ShopItem::OnDscClick() {
    if (m_shopItemInfo && m_onDscCallback) m_onDscCallback(*this);
}

}  // namespace Brenlow::UI
