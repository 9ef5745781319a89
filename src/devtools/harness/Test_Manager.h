#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// One hired manager in the harness's manager list; a tap opens the manager window.
class Test_Manager : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> m_IDText;
    Engine::Ref<Engine::UI::Button> m_SelfBtn;
    int _ID = 0;

    template <class V>
    void Fields(V& v) {
        v("m_IDText", m_IDText);
        v("m_SelfBtn", m_SelfBtn);
    }

    void Awake() override;

    static constexpr float Width = 72.0f;
    static constexpr float Height = 40.0f;
    // An item below `parent`: a button with the manager's id.
    static Test_Manager* Create(Engine::Transform* parent);

    void SetInfo(int id);
    void SelfBtnOnClick();
};

}  // namespace Brenlow::UI
