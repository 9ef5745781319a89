#pragma once

#include <string>

#include "core/IUpdateable.h"
#include "core/RecordRef.h"
#include "devtools/harness/TestCountdown.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/MachineDetailInfo.h"

namespace Brenlow::UI {

// One machine slot of the machine group: its level as the background's colour and the machine's icon.
// It answers no request; its countdown runs only if something ticks it.
class Test_Machine : public Engine::Component, public IUpdateable {
public:
    // Scene data.
    Engine::Ref<Engine::UI::Image> BG;
    Engine::Ref<Engine::UI::Text> emptyText;
    Engine::Ref<Engine::UI::Image> icon;
    TestCountdown countdown;

    // A slot of its own below `parent`.
    static Test_Machine* Create(Engine::Transform* parent, Engine::Vector2 size);

    void Init(const std::string& id);
    void BtnOnClick();
    void OnUpdate(float at, float pt) override;

    const std::string& AreaID() const { return areaID; }

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> selfBtn;
    std::string areaID;
    RecordRef<MachineDetailInfo> info;
};

}  // namespace Brenlow::UI
