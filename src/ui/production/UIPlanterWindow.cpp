/*
 * Supplies the planter crew's data to the shared crew window UICrewWindow: the saved set, the
 * level rows and the texts that differ from other crews.
 */
#include "ui/production/UIPlanterWindow.h"

#include "config/ConfigManager.h"
#include "core/ShownNumber.h"
#include "ui/area/PlanterWindowContextData.h"

namespace Brenlow::UI {

void UIPlanterWindow::SetWindowId() {
    windowID = WindowID::WindowID_Planter;
    sortID = 1;
}

// Copies the area data only when the context is a planter one; otherwise out keeps its old value
// and the result is false.
bool UIPlanterWindow::ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const {
    auto* record = dynamic_cast<const PlanterWindowContextData*>(contextData);
    if (!record) return false;
    out = record->areaData;
    return true;
}

PlanterInfoSet* UIPlanterWindow::Set() const {
    return SaveInfoManager::I()->PlanterInfo_Save();
}

const PlanterConfig* UIPlanterWindow::ConfigOf(int level) const {
    return ConfigManager::I()->GetPlanterConfig(level);
}

const std::vector<PlanterConfig>& UIPlanterWindow::Table() const {
    return ConfigManager::I()->Planter_Configs;
}

std::string UIPlanterWindow::CrewName() const {
    return LangTextManager::GetText(LangTextKey::ui_planter_title);
}

// Puts the planting time into a translated pattern. A plantTime of 5 is passed in as 5s, so the
// pattern itself must not add the unit.
std::string UIPlanterWindow::SpeedLine(const PlanterConfig& row) const {
    return StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_forest_label_pertree),
                                ShownNumber::Count(row.plantTime) + "s");
}

}  // namespace Brenlow::UI
