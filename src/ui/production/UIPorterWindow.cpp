/*
 * Shows a porter route and prepares its level rows for the shared level window. LoadRecord has to
 * succeed first: it sets currentInfo, current and next, which the drawing methods read. The
 * route's type then decides the rest, namely which table is used, which icon and name appear, and
 * whether a level is measured in carriers or in load.
 */
#include "ui/production/UIPorterWindow.h"

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "save/SaveInfoManager.h"
#include "sim/LevelUpAction.h"
#include "ui/area/PorterWindowContextData.h"

namespace Brenlow::UI {

void UIPorterWindow::SetWindowId() {
    windowID = WindowID::WindowID_Porter;
    sortID = 1;
}

bool UIPorterWindow::ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const {
    auto* record = dynamic_cast<const PorterWindowContextData*>(contextData);
    if (!record) return false;
    out = record->areaData;
    return true;
}

// Returns null for a route type without level rows, and also while no record is loaded. LoadRecord
// uses that null to refuse the window.
const std::vector<PorterConfig>* UIPorterWindow::Table() const {
    ConfigManager* config = ConfigManager::I();
    switch (currentInfo ? currentInfo->type : UIPorterType::None) {
        case UIPorterType::Stevedore:
            return &config->Carrier_Configs;
        case UIPorterType::Forklift:
            return &config->Forklift_Configs;
        case UIPorterType::LogTruck:
            return &config->LogTruck_Configs;
        default:
            return nullptr;
    }
}

const PorterConfig* UIPorterWindow::ConfigOf(int level) const {
    return LevelUpAction::PorterRow(currentInfo ? currentInfo->type : UIPorterType::None, level);
}

// Finds the saved route by areaID and then its level rows. The record must be assigned before
// Table and ConfigOf are called, since both choose by its type. A true result means current and
// next are both set, which DrawArea relies on.
bool UIPorterWindow::LoadRecord() {
    PorterInfoSet* set = SaveInfoManager::I()->PorterInfo_Save();
    currentInfo = set ? set->TryGet(areaID) : nullptr;
    if (!currentInfo) return false;
    if (!Table()) {
        // No level rows for this kind: nothing to draw or offer.
        if (currentInfo->type == UIPorterType::None)
            Debuger::LogError("无此选项 " + areaID);
        else
            Debuger::LogError(areaID + ": porter routes of kind " +
                              std::to_string(static_cast<int>(currentInfo->type)) + " have no level window");
        return false;
    }
    current = ConfigOf(currentInfo->level);
    next = ConfigOf(currentInfo->level + 1);
    return current && next;
}

// An unknown level gives an empty LevelRow instead of failing.
LevelRow UIPorterWindow::Row(int level) const {
    const PorterConfig* row = ConfigOf(level);
    return row ? LevelRow::Of(*row, Measure(*row)) : LevelRow{};
}

// Each row carries its measure, the carrier count for a Stevedore route and the capacity for the
// others. Without a table the list is empty.
std::vector<LevelRow> UIPorterWindow::Rows() const {
    std::vector<LevelRow> rows;
    if (const std::vector<PorterConfig>* table = Table())
        for (const PorterConfig& row : *table) rows.push_back(LevelRow::Of(row, Measure(row)));
    return rows;
}

std::string UIPorterWindow::IconName() const {
    switch (currentInfo ? currentInfo->type : UIPorterType::None) {
        case UIPorterType::Stevedore:
            return "Stevedore";
        case UIPorterType::Forklift:
            return "Forklift";
        default:
            // Also the answer when no record is loaded, so the name is never empty.
            return "LogTruck";
    }
}

// Reads current and currentInfo without checks, so it may run only after LoadRecord has returned
// true.
void UIPorterWindow::DrawArea() {
    const bool vehicle = !ByQuantity();
    if (m_CapcityLabel) m_CapcityLabel->SetActive(vehicle);
    // The load shown includes the manager's addition: a capacity of 20 with 5 from the manager is
    // shown as 25. A Stevedore route hides the label instead.
    if (vehicle && m_CapcityText)
        m_CapcityText->SetText(ShownNumber::Count(current->capacity + currentInfo->managerCapacity));
    std::string name;
    switch (currentInfo->type) {
        case UIPorterType::Stevedore:
            name = StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_TaskDesc_number_label),
                                        currentInfo->sortID,
                                        LangTextManager::GetText(LangTextKey::ui_GE_name_carrier));
            break;
        case UIPorterType::Forklift:
            name = StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_TaskDesc_number_label),
                                        currentInfo->sortID,
                                        LangTextManager::GetText(LangTextKey::ui_GE_name_forklift));
            break;
        // The other two kinds carry the route's sortID in their name; a log truck is shown by name
        // alone.
        default:
            name = LangTextManager::GetText(LangTextKey::ui_GE_name_logtruck);
            break;
    }
    if (m_TitleText) m_TitleText->SetText(StringFormat::Format("LV{0}\u00b7{1}", current->level, name));
    if (m_HeadIcon)
        if (auto sprite = SpriteManager::GetPorterSprite(IconName())) m_HeadIcon->SetSprite(sprite);
}

void UIPorterWindow::FillEffectPanel() {
    if (!nextEffectConfig) return;
    // The gain is the difference between two rows' measures. Going from 2 carriers to 3 shows +1,
    // and from a capacity of 20 to 30 it is 10. The manager's addition is not part of a row, so it
    // does not enter here.
    const int gain = nextEffectConfig->measure - currentConfig.measure;
    const bool vehicle = !ByQuantity();
    if (m_EffectText2) {
        // The two texts exclude each other: the plain number with the icon is for carriers on
        // foot, the translated capacity line for vehicles. Both are switched each time, so neither
        // is left over from an earlier fill.
        m_EffectText2->gameObject()->SetActive(!vehicle);
        if (!vehicle) m_EffectText2->SetText(StringFormat::Format("+{0}", gain));
    }
    if (m_EffectText3) {
        m_EffectText3->gameObject()->SetActive(vehicle);
        if (vehicle)
            m_EffectText3->SetText(
                StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_label_capacityup), gain));
    }
    if (m_EffectOriginIcon) {
        if (auto sprite = SpriteManager::GetPorterSprite(IconName())) m_EffectOriginIcon->SetSprite(sprite);
        m_EffectOriginIcon->gameObject()->SetActive(!vehicle);
    }
}

void UIPorterWindow::RefreshText() {
    UILevelWindowBase::RefreshText();
    // The texts below need both rows, so a refresh without a loaded record ends here.
    if (!current || !next) return;
    if (m_SpeedText) m_SpeedText->SetText(ShownNumber::OfText(current->speed));
    // At the top level there is no offer, so the price and the next speed are left unwritten.
    if (isMaxLevel) return;
    if (m_LvUpText) m_LvUpText->SetText(price.ToString());
    if (m_NextLevelText)
        m_NextLevelText->SetText(LangTextManager::GetText(LangTextKey::ui_carrier_label_speed) +
                                 ShownNumber::OfText(next->speed));
}

}  // namespace Brenlow::UI
