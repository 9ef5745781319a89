#pragma once

#include "config/CuttingConfig.h"
#include "save/CuttingDetailInfo.h"
#include "save/SaveSets.h"
#include "ui/production/UIMachineAreaWindow.h"

namespace Brenlow::UI {

// A cutting machine of kind 230001 (planks) or 230002 (battens): peeled logs in, its product out. The
// first machine of each kind is built for free; its levels are the rows of its kind.
class UICuttingWindow : public UIMachineAreaWindow<CuttingDetailInfo, CuttingLevelConfig> {
public:
    static constexpr int PlankKind = 230001;
    static constexpr int StripKind = 230002;

    Engine::Ref<Engine::GameObject> m_PlankIcon;
    Engine::Ref<Engine::GameObject> m_StripIcon;

    template <class V>
    void Fields(V& v) {
        MachineFields(v);
        v("m_PlankIcon", m_PlankIcon);
        v("m_StripIcon", m_StripIcon);
    }

    void SetWindowId() override;

protected:
    bool ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const override;
    CuttingInfoSet* Set() const override;
    const CuttingLevelConfig* ConfigOf(int level) const override;
    const std::vector<CuttingLevelConfig>* Table() const override;
    int CountBuilt() const override;
    double Seconds(const CuttingLevelConfig& row) const override { return row.cutSpeed; }
    std::shared_ptr<Engine::Sprite> SkinSprite(int skinID) const override;
    void DrawArea() override;
    bool BuildShownAtLimit() const override { return false; }
    LevelUpKind Kind() const override { return LevelUpKind::Cutting; }
    AreaType TutorialAreaType() const override { return AreaType::Cutting; }
    int GuideID() const override { return 3; }
    void Release() override;
};

}  // namespace Brenlow::UI
