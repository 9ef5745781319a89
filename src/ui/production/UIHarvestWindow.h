#pragma once

#include "config/HarvestConfig.h"
#include "save/HarvestDetailInfo.h"
#include "ui/production/UICrewWindow.h"

namespace Brenlow::UI {

// The lumberjack crew: gold per felled tree, the blow's strength, and the level-up that can enlarge the
// crew. During the first-play tutorial its close buttons wait for the slide-in, and a shortfall of gold
// offers nothing.
class UIHarvestWindow : public UICrewWindow<HarvestDetailInfo, HarvestConfig> {
public:
    void SetWindowId() override;

    int GetCurrentLv() const { return currentInfo ? currentInfo->level : 0; }
    PressingBtn* GetPressingLvBtn() const { return m_PressingLvUpBtn.Get(); }

protected:
    bool ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const override;
    HarvestInfoSet* Set() const override;
    const HarvestConfig* ConfigOf(int level) const override;
    const std::vector<HarvestConfig>& Table() const override;
    LevelUpKind Kind() const override { return LevelUpKind::Harvest; }
    std::string CrewName() const override;
    std::string SpeedLine(const HarvestConfig& row) const override;
    AreaType TutorialAreaType() const override { return AreaType::Harvest; }
    Engine::Ease SlideEase() const override { return Engine::Ease::Linear; }
    bool LocksCloseDuringSlide() const override;
    bool OffersDiamonds() const override;
};

}  // namespace Brenlow::UI
