/*
 * Shows a miner's row in one of three layouts and passes its clicks on to MineLevelUpAction.
 * SetInfo stores the ids and config, and RefreshText and RefreshShow then draw from them.
 * RefreshShow fetches the record and a fresh quote on every call, and the quote decides between
 * hire, top level and level-up. Both click handlers execute the action on the same Target() and
 * redraw through RefreshShow, so the row keeps no price or level of its own. A hire also refreshes
 * the window, while a level-up redraws this row alone.
 */
#include "ui/production/MinerItem.h"

#include "config/MinerConfig.h"
#include "config/MinerLevelConfig.h"
#include "core/BigNum.h"
#include "core/StringFormat.h"
#include "engine/ui/LayoutRebuilder.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "sim/MineLevelUpAction.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PropsHelper.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/UIMineralCaveWindow.h"

namespace Brenlow::UI {

namespace {

void SetActive(Engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void SetHeight(Engine::UI::RectTransform* rect, float height) {
    if (!rect) return;
    Engine::Vector2 size = rect->sizeDelta();
    // A held level-up button redraws the row again and again; without this check each redraw would
    // also request a layout rebuild.
    if (size.y == height) return;
    size.y = height;
    rect->SetSizeDelta(size);
    Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(rect);  // the list moves the rows below
}

// "Digging efficiency: {0}/min" with the row's dig power.
std::string AbilityText(const MinerLevelConfig* row) {
    // Without a level row the speed reads 0.
    return LangTextManager::GetText(LangTextKey::ui_mine_label_miner_speed) + " " +
           StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_peeling_label_perminute),
                                row ? row->digAtk : std::string("0"));
}

}  // namespace

void MinerItem::BindButtons() {
    // SetInfo may run many times on one row. A second listener on the unlock button would make one
    // click fire twice.
    if (bound) return;
    bound = true;
    if (m_UnlockBtn) m_UnlockBtn->onClick().AddListener([this] { UnlockBtnOnClick(); });
    if (m_LvUpBtn) m_LvUpBtn->SetPressingAction([this] { LvUpBtnOnClick(); });
}

void MinerItem::SetInfo(int caveID, int minerID, UIMineralCaveWindow* window) {
    BindButtons();
    _caveID = caveID;
    _minerID = minerID;
    _window = window;
    // The ids and the config must be set before RefreshText, because the refresh it starts reads
    // them.
    _config = MineralCaveHelper::GetMinerConfig(minerID);
    RefreshText();
    // Portrait and silhouette share one sprite; RefreshShow shows the silhouette while the miner
    // is not hired. Without a config both get a null sprite.
    const auto head = _config ? SpriteManager::GetMinerSprite(_config->resChara) : nullptr;
    if (m_HeadIcon) m_HeadIcon->SetSprite(head);
    if (m_HeadShadow) m_HeadShadow->SetSprite(head);
}

void MinerItem::RefreshText() {
    RefreshShow();
    if (m_NameText) {
        // Without a config or a translated name, the row falls back to a generic name with the id,
        // so miner 7 reads "矿工7".
        const bool named = _config && LangTextManager::HasTextKey(_config->nameKey);
        m_NameText->SetText(named ? LangTextManager::GetText(_config->nameKey)
                                  : StringFormat::Format("矿工{0}", _minerID));
    }
}

void MinerItem::RefreshShow() {
    _info = MineralCaveHelper::GetMinerDetailInfo(_caveID, _minerID);
    // Leaving early, here or after the quote, keeps whatever the row showed before.
    if (!_info || !_config) return;
    _currentConfig = MineralCaveHelper::GetMinerLevelConfig(*_config, _info->level);
    _nextConfig = MineralCaveHelper::GetMinerLevelConfig(*_config, _info->level + 1);
    const MineLevelUpQuote quote = MineLevelUpAction::Query(Target());
    if (!quote.found || !_currentConfig || !_nextConfig) return;
    if (m_AbilityText) m_AbilityText->SetText(AbilityText(_currentConfig));
    // Reset on each redraw and set again in the top-level branch, because a row can be given
    // another miner.
    isMaxLevel = false;
    // The three cases exclude one another, and each sets the height and both level panels itself,
    // so nothing remains from the layout shown before.
    if (quote.hire) {
        SetHeight(m_SelfRT.Get(), LockedH);
        SetActive(m_NextLevel.Get(), false);
        SetActive(m_LeveMax.Get(), false);
        if (m_UnlockBtn) {
            m_UnlockBtn->gameObject()->SetActive(true);
            // An unaffordable or otherwise refused hire keeps its button visible but not
            // clickable, whereas the level-up button below is hidden.
            m_UnlockBtn->SetInteractable(quote.CanDo());
        }
        if (m_UnlockBtnText) m_UnlockBtnText->SetText(quote.cost.price.ToString());
        if (m_UnlockPropIcon) m_UnlockPropIcon->SetSprite(PropsHelper::GetPropsSprite(quote.cost.propID, 1));
        if (m_HeadShadow) m_HeadShadow->gameObject()->SetActive(true);
        return;
    }
    if (m_HeadShadow) m_HeadShadow->gameObject()->SetActive(false);
    if (m_UnlockBtn) m_UnlockBtn->gameObject()->SetActive(false);
    if (quote.topLevel) {
        // LvUpBtnOnClick tests this flag, so a button still held when the top level is reached
        // asks for nothing more.
        isMaxLevel = true;
        SetHeight(m_SelfRT.Get(), MaxLvH);
        SetActive(m_NextLevel.Get(), false);
        SetActive(m_LeveMax.Get(), true);
        if (m_LevelMaxText) m_LevelMaxText->SetText(StringFormat::Format("LV{0}", _info->level));
        return;
    }
    SetHeight(m_SelfRT.Get(), UnlockH);
    SetActive(m_NextLevel.Get(), true);
    SetActive(m_LeveMax.Get(), false);
    if (m_LevelText) m_LevelText->SetText(StringFormat::Format("LV{0}", _info->level));
    if (m_LvUpText) m_LvUpText->SetText(quote.cost.price.ToString());
    if (m_LvUpIcon) m_LvUpIcon->SetSprite(PropsHelper::GetPropsSprite(quote.cost.propID, 1));
    if (m_NextLevelText) m_NextLevelText->SetText(AbilityText(_nextConfig));
    if (m_LvUpBtn) {
        if (quote.CanDo())
            m_LvUpBtn->Show();
        else
            m_LvUpBtn->Hide();
    }
}

void MinerItem::UnlockBtnOnClick() {
    // The flag is read through the record, so a click on an already hired miner ends here without
    // a second purchase.
    if (!UIWindowGuard::CanClickBtn() || !_info || _info->unlock) return;
    if (!MineLevelUpAction::Execute(Target())) return;
    RefreshShow();
    // The hire adds a worker to the cave, so the window has to update more than this row.
    if (_window) _window->RefreshMiner();
}

void MinerItem::LvUpBtnOnClick() {
    if (isMaxLevel || !_info || !_info->unlock) return;
    if (!MineLevelUpAction::Execute(Target())) {
        // A refused level-up hides the button and leaves the texts alone, as nothing was bought.
        if (m_LvUpBtn) m_LvUpBtn->Hide();
        return;
    }
    // Each repeat of a held button passes here, so the next price and speed are shown and the
    // button hides once the new quote cannot be met.
    RefreshShow();
}

}  // namespace Brenlow::UI
