#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Brenlow::UI {

// The HUD's note that the reception can take orders: it glows and its icon rocks; a tap shows the
// reception.
class MenuOrderTip : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> selfBtn;
    Engine::Ref<Engine::UI::Image> m_AnimBG;
    Engine::Ref<Engine::UI::Image> m_Icon;

    template <class V>
    void Fields(V& v) {
        v("selfBtn", selfBtn);
        v("m_AnimBG", m_AnimBG);
        v("m_Icon", m_Icon);
    }

    void Awake() override;
    void OnDestroy() override;
    void ShowTip();
    void HideTip();
    void BtnOnClick();

private:
    Engine::TweenRef tw1;
    Engine::TweenRef tw2;
};

}  // namespace Brenlow::UI
