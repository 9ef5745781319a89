#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Brenlow::UI {

// A harness button that closes every open window but the fixed ones and those of the bottom site.
class Test_Btn : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> selfBtn;  // the button on the item's own object

    // The button below `parent` at `position`.
    static Test_Btn* Create(Engine::Transform* parent, Engine::Vector2 position, Engine::Vector2 size);

    void Awake() override;
    void BtnOnClick();
};

}  // namespace Brenlow::UI
