#pragma once

#include <string>

#include "core/RecordRef.h"
#include "devtools/harness/TestPanel.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"
#include "events/anim/PeelingAnimContext.h"
#include "save/PeelingDetailInfo.h"

namespace Brenlow::UI {

// The panel of one peeling machine: name and level, id, and its operator's state as the button's colour.
// Each step of the operator is answered 2 s later (1 s for putting the peeled log in store).
class Test_Peeling : public TestPanel,
                     public MMEventListener<AreaEvent>,
                     public MMEventListener<AnimStartEvent> {
public:
    static constexpr float StepDelay = 2.0f;
    static constexpr float PutInStorageDelay = 1.0f;

    // Scene data.
    Engine::Ref<Engine::UI::Button> btn;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> ID;

    InitSlot Slot() const override { return InitSlot::Peeling; }
    void InitPanel() override { Init(startAreaID); }

    // Listens from now on, binds the machine's saved record and shows it (which may answer at once).
    void Init(const std::string& id);
    void ChangeState(const Operator* op);
    void BtnOnClick();
    const std::string& AreaID() const { return areaID; }

    void Awake() override;
    void OnMMEvent(const AreaEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

private:
    void SendEndAnim(FactoryAnimType type, float second);

    std::string areaID;
    RecordRef<PeelingDetailInfo> info;
};

}  // namespace Brenlow::UI
