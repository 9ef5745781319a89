/*
 * Draws one manager's card in the colours of its group and opens a window when it is tapped. Show
 * stores the manager, its hired state and its configuration, and OnClick later chooses between the
 * description and the tip from them. The group comes from the card background's name through
 * GroupOf, and the three colour getters look it up in one table.
 */
#include "ui/meta/ManualManagerItem.h"

#include <memory>

#include "config/ManagerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "save/ManagerDetailInfo.h"
#include "sim/ManagerHelper.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/ManagerDesWindowContextData.h"
#include "ui/meta/MetaWidgets.h"

namespace Brenlow::UI {

namespace {

using MetaWidgets::SetActive;
using MetaWidgets::TextOr;

// One row of the table: the group's word and its colours as HTML hex strings.
struct GroupColours {
    const char* group;
    const char* name;
    const char* shadow;
    const char* level;
};

// The words must equal what GroupOf cuts from the background name; a group without a row leaves
// the card's colours unchanged.
constexpr GroupColours kColours[] = {
    {"famu", "#276707", "#518039", "#91CF87"},
    {"boupi", "#8C0707", "#C24B4B", "#FB988E"},
    {"qiege", "#643F00", "#BD7422", "#FAB77B"},
    {"banyun", "#07506F", "#37809F", "#6ABCE0"},
};

// The member pointer picks the column, so the three getters share one search. A colour text that
// cannot be parsed ends like an unknown group, with no value.
std::optional<Engine::Color> Colour(const std::string& group, const char* GroupColours::*which) {
    for (const GroupColours& g : kColours) {
        Engine::Color c;
        if (group == g.group && Engine::ColorUtility::TryParseHtmlString(g.*which, c)) return c;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Engine::Color> ManualManagerItem::GetTextColor(const std::string& group) {
    return Colour(group, &GroupColours::name);
}

std::optional<Engine::Color> ManualManagerItem::GetShadowColor(const std::string& group) {
    return Colour(group, &GroupColours::shadow);
}

std::optional<Engine::Color> ManualManagerItem::GetLvBGColor(const std::string& group) {
    return Colour(group, &GroupColours::level);
}

// For "a_famu_b" the underscores are at 1 and 6, so 4 characters from position 2 give "famu". With
// "a_famu" the rest of the name is taken, and a name without an underscore gives an empty word.
std::string ManualManagerItem::GroupOf(const std::string& resCardBack) {
    const size_t first = resCardBack.find('_');
    if (first == std::string::npos) return "";
    const size_t second = resCardBack.find('_', first + 1);
    return resCardBack.substr(first + 1,
                              second == std::string::npos ? std::string::npos : second - first - 1);
}

void ManualManagerItem::Awake() {
    if (auto* b = m_SelfBtn.Get()) b->onClick().AddListener([this] { OnClick(); });
}

void ManualManagerItem::Show(int managerID, bool hired) {
    // Stored before the configuration is looked up: for an unknown manager the card stays active
    // with its former pictures, and a tap gives the tip since _config is null.
    id = managerID;
    unlock = hired;
    _config = ManagerHelper::GetManagerConfig(managerID);
    gameObject()->SetActive(true);
    if (!_config) return;
    const std::string group = GroupOf(_config->resCardBack);
    if (auto* bg = m_SelfBG.Get()) bg->SetSprite(SpriteManager::GetManualManagerSprite(_config->resCardBack));
    if (auto* head = m_HeadIcon.Get()) head->SetSprite(SpriteManager::GetManagerSprite(_config->resChara));
    SetActive(m_UnlockIcon.Get(), !hired);
    SetActive(m_LevelBG.Get(), hired);
    if (auto colour = GetTextColor(group); colour && m_NameText) m_NameText->SetColor(*colour);
    if (hired) {
        if (auto colour = GetLvBGColor(group); colour && m_LevelBG) m_LevelBG->SetColor(*colour);
        const ManagerDetailInfo* info = ManagerHelper::GetManager(managerID);
        // A hired manager without saved details is shown at level 1.
        if (auto* t = m_LevelText.Get()) t->SetText("LV" + std::to_string(info ? info->Level : 1));
        if (auto* t = m_NameText.Get()) t->SetText(TextOr(_config->nameKey, "xx管理员"));
    } else {
        if (auto* shadow = m_UnlockIcon.Get()) {
            // Reuses the sprite the head was given above, so this must come after it; the group's
            // shadow colour then turns the copy into the silhouette.
            shadow->SetSprite(m_HeadIcon ? m_HeadIcon->sprite() : nullptr);
            if (auto colour = GetShadowColor(group)) shadow->SetColor(*colour);
        }
        if (auto* t = m_NameText.Get()) t->SetText("???");
    }
}

// The hired state is the one from the last Show, so a card has to be shown again after hiring
// before a tap opens the description.
void ManualManagerItem::OnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    ShowWindowData data;
    if (unlock && _config) {
        auto record = std::make_shared<ManagerDesWindowContextData>();
        // The texts are looked up here because the pop-up's data carries finished texts, not keys.
        record->TitleStr = TextOr(_config->nameKey, "xx管理员");
        record->DesStr = TextOr(_config->descKey, "xx管理员介绍");
        record->HeadIconRes = _config->resChara;  // the manager's own picture, whatever skin it wears
        record->HeadBGRes = _config->resCardBack;
        data.contextData = record;
        UIManager::I()->ShowWindow(WindowID::WindowID_ManagerDes, data);
        return;
    }
    // Reached for a manager not hired and also for one without configuration, whose description
    // could not be filled.
    auto tip = std::make_shared<NormalTipWindowContextData>();
    tip->tipStr = LangTextManager::GetText(LangTextKey::ui_tutorial_unlock_not);
    data.contextData = tip;
    UIManager::I()->ShowWindow(WindowID::WindowID_NormalTip, data);
}

}  // namespace Brenlow::UI
