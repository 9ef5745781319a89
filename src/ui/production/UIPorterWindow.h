#pragma once

#include <string>
#include <vector>

#include "config/PorterConfig.h"
#include "save/PorterDetailInfo.h"
#include "ui/production/UILevelWindowBase.h"

namespace Brenlow::UI {

// A porter route: its team on foot, forklift or log truck, the speed and, for vehicles, the load per trip
// (with the manager's addition). A level-up (LevelUpAction) can add carriers, which walk to their waiting
// place, and raise every carrier's load. Routes of a kind without level rows (tracks, none) show no window.
class UIPorterWindow : public UILevelWindowBase {
public:
    Engine::Ref<Engine::GameObject> m_CapcityLabel;
    Engine::Ref<Engine::UI::Text> m_CapcityText;

    template <class V>
    void Fields(V& v) {
        LevelWindowFields(v);
        v("m_CapcityLabel", m_CapcityLabel);
        v("m_CapcityText", m_CapcityText);
    }

    void SetWindowId() override;
    void RefreshText() override;

    // The carriers the last level-up added.
    const std::vector<Stevedore*>& AddList() const { return lastLevelUp.carriers; }

protected:
    bool ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const override;
    bool LoadRecord() override;
    int RecordLevel() const override { return currentInfo ? currentInfo->level : 0; }
    LevelRow Row(int level) const override;
    std::vector<LevelRow> Rows() const override;
    LevelUpKind Kind() const override { return LevelUpKind::Porter; }
    void DrawArea() override;
    void FillEffectPanel() override;
    AreaType TutorialAreaType() const override { return AreaType::Porter; }
    int GuideID() const override { return 2; }
    Engine::Ease SlideEase() const override { return Engine::Ease::Linear; }

private:
    const PorterConfig* ConfigOf(int level) const;
    const std::vector<PorterConfig>* Table() const;
    bool ByQuantity() const { return currentInfo && currentInfo->type == UIPorterType::Stevedore; }
    int Measure(const PorterConfig& row) const { return ByQuantity() ? row.quantity : row.capacity; }
    std::string IconName() const;

    PorterDetailInfo* currentInfo = nullptr;
    const PorterConfig* current = nullptr;
    const PorterConfig* next = nullptr;
};

}  // namespace Brenlow::UI
