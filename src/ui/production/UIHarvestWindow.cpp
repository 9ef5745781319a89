/*
 * Supplies the lumberjack crew's records, level table and texts to the shared crew window, and
 * ties two of its behaviours to the tutorial flag.
 */
#include "ui/production/UIHarvestWindow.h"

#include "config/ConfigManager.h"
#include "core/ShownNumber.h"
#include "ui/area/HarvestWindowContextData.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

void UIHarvestWindow::SetWindowId() {
    windowID = WindowID::WindowID_Harvest;
    sortID = 1;
}

bool UIHarvestWindow::ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const {
    // A context of another type yields false, on which the base ShowWindow logs an error and
    // closes the window.
    auto* record = dynamic_cast<const HarvestWindowContextData*>(contextData);
    if (!record) return false;
    out = record->areaData;
    return true;
}

HarvestInfoSet* UIHarvestWindow::Set() const {
    return SaveInfoManager::I()->HarvestInfo_Save();
}

const HarvestConfig* UIHarvestWindow::ConfigOf(int level) const {
    return ConfigManager::I()->GetHarvestConfig(level);
}

const std::vector<HarvestConfig>& UIHarvestWindow::Table() const {
    return ConfigManager::I()->Harvest_Configs;
}

std::string UIHarvestWindow::CrewName() const {
    return LangTextManager::GetText(LangTextKey::ui_GE_name_lumberjack);
}

std::string UIHarvestWindow::SpeedLine(const HarvestConfig& row) const {
    return ShownNumber::Count(row.attackDamage);
}

bool UIHarvestWindow::LocksCloseDuringSlide() const {
    // Asked once per entry slide, when it starts.
    return UIWindowGuard::IsInTutorial;
}

bool UIHarvestWindow::OffersDiamonds() const {
    // When this is false, a press without enough gold merely lets go of the level-up button.
    return !UIWindowGuard::IsInTutorial;
}

}  // namespace Brenlow::UI
