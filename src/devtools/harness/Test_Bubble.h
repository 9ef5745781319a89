#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// One debug bubble of the harness: a button with a developer text, placed at the panel of the area whose
// worker or machine shows a bubble event. A tap runs the bubble's answer once; the harness root keeps the
// bubbles and hands out hidden ones again (Test::ShowBubble, Test::HideBubble).
class Test_Bubble : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> selfBtn;
    Engine::Ref<Engine::UI::Text> text;
    std::string id;                     // the bubble request's event id
    std::function<void()> clickAction;  // none after it ran or after Hide

    template <class V>
    void Fields(V& v) {
        v("selfBtn", selfBtn);
        v("text", text);
    }

    // The bubble template below `parent`, hidden.
    static Test_Bubble* Create(Engine::Transform* parent);

    void Awake() override;

    void SetData(const std::string& id, const std::string& text, std::function<void()> clickAction);
    void Hide();
    void SelfBtnOnClick();
};

}  // namespace Brenlow::UI
