#pragma once

#include <string>

#include "core/RecordRef.h"
#include "devtools/harness/TestCountdown.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"
#include "events/anim/CuttingAnimContext.h"
#include "save/CuttingDetailInfo.h"

namespace Brenlow::UI {

// One cutting machine of the cutting group: name and level, id, its operator's state as the button's
// colour, and the construction countdown while it is built. Each step of the operator is answered 3 s
// later (20 s for producing). Its cutting requests come through the group; it hears its bubbles itself.
class Test_Cutting : public Engine::Component, public MMEventListener<AnimStartEvent> {
public:
    static constexpr float StepDelay = 3.0f;
    static constexpr float ProducingDelay = 20.0f;

    // Scene data.
    Engine::Ref<Engine::UI::Button> selfBtn;
    Engine::Ref<Engine::UI::Text> titleText;
    Engine::Ref<Engine::UI::Text> idText;
    TestCountdown countdown;

    // An item of its own below `parent`, `width` wide.
    static Test_Cutting* Create(Engine::Transform* parent, float width);
    // The machine's name by its configuration id; empty for an unknown one.
    static std::string GetTitileName(int id);

    void Init(CuttingDetailInfo* record);
    void ChangeState(const Operator* op);
    void ChangeState(const AreaEvent& e);
    void ChangeState(const CuttingAnimContext& context);
    void BtnOnClick();

    const std::string& AreaID() const { return areaID; }
    CuttingDetailInfo* Info() const { return info.get(); }

    void Awake() override;
    void Update() override;
    void OnMMEvent(const AnimStartEvent& e) override;

private:
    void SendEndAnim(FactoryAnimType type, float second);
    void SetColour(Engine::Color colour);

    std::string areaID;
    RecordRef<CuttingDetailInfo> info;
};

}  // namespace Brenlow::UI
