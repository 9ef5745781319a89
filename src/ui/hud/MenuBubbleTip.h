#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

// The HUD's pointer to a waiting bubble event: it glows and swings; a tap flies the camera to the bubble,
// or hides the tip when the event has meanwhile ended.
class MenuBubbleTip : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> selfBtn;
    Engine::Ref<Engine::UI::Image> BG;
    Engine::Ref<Engine::UI::RectTransform> animPointer;

    template <class V>
    void Fields(V& v) {
        v("selfBtn", selfBtn);
        v("BG", BG);
        v("animPointer", animPointer);
    }

    void Awake() override;
    void OnDestroy() override;
    void ShowTip();
    void HideTip();
    void BtnOnClick();
    Engine::UI::Button* GetBtn() const { return selfBtn.Get(); }

private:
    void KillTweens();

    Engine::TweenRef tw1;
    Engine::TweenRef tw2;
    Engine::TweenRef sq;
};

}  // namespace Brenlow::UI
