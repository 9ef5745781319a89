#pragma once

#include "config/PlanterConfig.h"
#include "save/PlanterDetailInfo.h"
#include "ui/production/UICrewWindow.h"

namespace Brenlow::UI {

// The planter crew: gold per planted tree, seconds per planting, and the level-up that can enlarge the
// crew. Its levels are limited by the lumberjacks' limit.
class UIPlanterWindow : public UICrewWindow<PlanterDetailInfo, PlanterConfig> {
public:
    void SetWindowId() override;

protected:
    bool ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const override;
    PlanterInfoSet* Set() const override;
    const PlanterConfig* ConfigOf(int level) const override;
    const std::vector<PlanterConfig>& Table() const override;
    LevelUpKind Kind() const override { return LevelUpKind::Planter; }
    std::string CrewName() const override;
    std::string SpeedLine(const PlanterConfig& row) const override;
    AreaType TutorialAreaType() const override { return AreaType::Planter; }
};

}  // namespace Brenlow::UI
