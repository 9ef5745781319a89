/*
 * Binds the shared machine window to peeling records and peeling level rows, mostly through small
 * overrides that answer the base class's questions.
 */
#pragma once

#include "config/PeelingConfig.h"
#include "save/PeelingDetailInfo.h"
#include "save/SaveSets.h"
#include "ui/production/UIMachineAreaWindow.h"

namespace Brenlow::UI {

// A peeling machine: logs in, peeled logs out. The first peeling machine of the map is built for free.
class UIPeelingWindow : public UIMachineAreaWindow<PeelingDetailInfo, PeelingConfig> {
public:
    // Adds no fields of its own; a widget declared in this class would have to be visited here
    // after MachineFields.
    template <class V>
    void Fields(V& v) {
        MachineFields(v);
    }

    void SetWindowId() override;

protected:
    bool ReadContext(const BaseWindowContextData* contextData, BaseAreaContextData& out) const override;
    PeelingInfoSet* Set() const override;
    const PeelingConfig* ConfigOf(int level) const override;
    const std::vector<PeelingConfig>* Table() const override;
    int CountBuilt() const override;
    // The value goes out unchanged as a number of seconds, so despite its name a larger peelSpeed
    // means slower work: 4 is four seconds.
    double Seconds(const PeelingConfig& row) const override { return row.peelSpeed; }
    std::shared_ptr<Engine::Sprite> SkinSprite(int skinID) const override;
    void WriteTitleInRefreshText() override;
    LevelUpKind Kind() const override { return LevelUpKind::Peeling; }
    AreaType TutorialAreaType() const override { return AreaType::Peeling; }
    int GuideID() const override { return 2; }
    void Release() override;
};

}  // namespace Brenlow::UI
