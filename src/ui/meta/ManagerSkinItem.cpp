/*
 * Fills a skin row from its configuration, shows the button that fits the skin's state and carries
 * out the clicks. SetInfo has to run first, as it stores the manager, skin and window the other
 * methods read. RefreshShow works out the buttons from the saved manager, so it must follow a
 * change of ownership or worn skin. Between those refreshes, prop events update just whether the
 * buy button can be pressed.
 */
#include "ui/meta/ManagerSkinItem.h"

#include <algorithm>
#include <charconv>

#include "config/ManagerConfig.h"
#include "config/ManagerSkinConfig.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "engine/core/GameObject.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "save/ManagerDetailInfo.h"
#include "sim/ManagerSkinAction.h"
#include "sim/PropsHelper.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/ManagerEffect.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/UIManagerWindow.h"

namespace Brenlow::UI {

using MetaWidgets::SetActive;
using MetaWidgets::TextOr;

void ManagerSkinItem::Awake() {
    // The handlers may be clicked before SetInfo has run, so they check the stored configuration
    // themselves.
    if (auto* b = m_UseBtn.Get()) b->onClick().AddListener([this] { UseBtnOnClick(); });
    if (auto* b = m_TakeOffBtn.Get()) b->onClick().AddListener([this] { TakeOffBtnOnClick(); });
    if (auto* b = m_UnlockBtn.Get()) b->onClick().AddListener([this] { UnlockBtnOnClick(); });
    MMEventManager::AddListener<PropChangeEvent>(this);
}

// Undoes the registration made in Awake; without it an event could still be sent to a destroyed
// row.
void ManagerSkinItem::OnDestroy() {
    MMEventManager::RemoveListener<PropChangeEvent>(this);
}

// Returns 0 when no skin is set, the same number TakeOffBtnOnClick passes for wearing none.
int ManagerSkinItem::SkinID() const {
    return _skinConfig ? _skinConfig->id : 0;
}

void ManagerSkinItem::SetInfo(UIManagerWindow* window, const ManagerConfig* config, int skinID) {
    // Switched on first because an earlier call may have hidden the row for a skin without
    // configuration.
    gameObject()->SetActive(true);
    _window = window;
    _config = config;
    _skinConfig = ManagerHelper::GetManagerSkinConfig(skinID);
    // With _skinConfig null, RefreshShow returns at once and CheckUnlock answers false.
    if (!_skinConfig) {
        Debuger::LogError("ManagerSkinItem: skin " + std::to_string(skinID) + " has no row");
        gameObject()->SetActive(false);
        return;
    }
    // Only the first bonus is shown. When there is none the kind becomes Invaild, so the cases
    // below that read first are reached only when it is set.
    const TypeValue* first = _skinConfig->buffs.empty() ? nullptr : &_skinConfig->buffs.front();
    _effectType = first ? ManagerEffect::EffectTypeOf(first->type) : ManagerEffectType::Invaild;
    if (auto* head = m_HeadIcon.Get())
        head->SetSprite(SpriteManager::GetManagerSprite(_skinConfig->resChara));
    switch (_effectType) {
        case ManagerEffectType::cash:
        case ManagerEffectType::speed:
            SetActive(m_EffectText.Get(), false);
            SetActive(m_EffectTitleText.Get(), true);
            if (auto* t = m_EffectTitleText.Get()) t->SetText(TextOr(first->labelKey, "收益xx:"));
            if (auto* t = m_EffectValueText.Get()) t->SetText("+" + ShownNumber::OfText(first->value) + "%");
            break;
        case ManagerEffectType::outfit:
            SetActive(m_EffectText.Get(), true);
            SetActive(m_EffectTitleText.Get(), false);
            if (auto* t = m_EffectText.Get()) t->SetText(TextOr(first->labelKey, "特殊皮肤xx"));
            break;
        case ManagerEffectType::Invaild:
            Debuger::LogError("ManagerSkinItem: skin " + std::to_string(skinID) + " has no bonus kind");
            break;
        default:
            break;  // worker, capacity, machine: the texts stay as they are
    }
    RefreshShow();
}

// An owned skin shows either the use or the take-off button; one not owned shows the buy button
// with its price.
void ManagerSkinItem::RefreshShow() {
    if (!_skinConfig || !_config) return;
    const ManagerDetailInfo* info = ManagerHelper::GetManager(_config->id);
    // A manager without saved details counts as not owning the skin, which also keeps the read of
    // InUseSkinID from a null pointer.
    if (info && ManagerSkinAction::Owns(_config->id, _skinConfig->id)) {
        const bool worn = info->InUseSkinID == _skinConfig->id;
        SetActive(m_UnlockBtn.Get(), false);
        SetActive(m_UseBtn.Get(), !worn);
        SetActive(m_TakeOffBtn.Get(), worn);
        return;
    }
    SetActive(m_UnlockBtn.Get(), true);
    SetActive(m_UseBtn.Get(), false);
    SetActive(m_TakeOffBtn.Get(), false);
    // All three currency icons go off first, so a row refilled with another price type does not
    // keep the old icon. An unknown type shows none of them.
    SetActive(m_Card.Get(), false);
    SetActive(m_Diamond.Get(), false);
    SetActive(m_Cash.Get(), false);
    Engine::UI::Text* price = m_UnlockBtnText.Get();
    switch (_skinConfig->priceType) {
        case PropsHelper::PROPID_MANAGER_TICKET:
            SetActive(m_Card.Get(), true);
            // Ticket prices are shown as configured, while diamond and gold prices go through
            // BigNum's formatting.
            if (price) price->SetText(_skinConfig->priceValue);
            break;
        case PropsHelper::PROPID_DIAMOND:
            SetActive(m_Diamond.Get(), true);
            if (price) price->SetText(BigNum(_skinConfig->priceValue).ToString());
            break;
        case PropsHelper::PROPID_GOLD:
            SetActive(m_Cash.Get(), true);
            if (price) price->SetText(BigNum(_skinConfig->priceValue).ToString());
            break;
        default:
            break;
    }
    // The button stays visible when the purchase is not possible and just cannot be pressed.
    if (auto* b = m_UnlockBtn.Get()) b->SetInteractable(CheckUnlock());
}

// Queries with the same manager and skin that UnlockBtnOnClick passes to Buy; false while either
// is unset.
bool ManagerSkinItem::CheckUnlock() const {
    return _skinConfig && _config && ManagerSkinAction::Query(_config->id, *_skinConfig).CanDo();
}

void ManagerSkinItem::UnlockBtnOnClick() {
    if (!_skinConfig || !_config || !UIWindowGuard::CanClickBtn()) return;
    // A refused purchase leaves the row and the window as they were.
    if (!ManagerSkinAction::Buy(_config->id, *_skinConfig)) return;
    // The window reloads its data before its head icon and buttons are refreshed. This handler
    // does not call RefreshShow itself.
    if (UIManagerWindow* w = _window) {
        w->InitData();
        w->RefreshHeadIcon();
        w->RefreshItemBtnShow();
    }
}

void ManagerSkinItem::UseBtnOnClick() {
    if (!_skinConfig || !_config || !UIWindowGuard::CanClickBtn()) return;
    // Has to come before the window's refresh, which follows the change of skin.
    ManagerHelper::ChangeManagerSkin(_config->id, _skinConfig->id);
    if (UIManagerWindow* w = _window) {
        w->InitData();
        w->RefreshHeadIcon();
        w->RefreshItemBtnShow();
    }
}

void ManagerSkinItem::TakeOffBtnOnClick() {
    if (!_config || !UIWindowGuard::CanClickBtn()) return;
    // Skin 0 stands for wearing none. RefreshShow comes after the change because it compares
    // InUseSkinID with this row's skin.
    ManagerHelper::ChangeManagerSkin(_config->id, 0);
    RefreshShow();
    if (UIManagerWindow* w = _window) {
        w->InitData();
        w->RefreshHeadIcon();
    }
}

void ManagerSkinItem::OnMMEvent(const PropChangeEvent& e) {
    // These three are the currencies RefreshShow can price a skin in; other changes do not affect
    // whether it can be bought.
    if (e.EventType != PropChangeType::Gold && e.EventType != PropChangeType::Diamond &&
        e.EventType != PropChangeType::ManagerTicket)
        return;
    if (auto* b = m_UnlockBtn.Get()) b->SetInteractable(CheckUnlock());
}

}  // namespace Brenlow::UI
