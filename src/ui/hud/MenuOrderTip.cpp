/*
 * Runs two endless tweens, a fading glow and a rocking icon, between ShowTip and HideTip, which
 * also switch the object on and off. HideTip undoes what the killed tweens left behind, so that
 * the next ShowTip starts from an upright icon and a full glow.
 */
#include "ui/hud/MenuOrderTip.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "events/AreaEvent.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

void MenuOrderTip::Awake() {
    if (Engine::UI::Button* button = selfBtn.Get()) button->onClick().AddListener([this] { BtnOnClick(); });
}

void MenuOrderTip::OnDestroy() {
    tw1.Kill();
    tw2.Kill();
}

void MenuOrderTip::ShowTip() {
    // These tweens never end by themselves, so a second ShowTip must stop the first pair before
    // their handles are overwritten.
    tw1.Kill();
    tw2.Kill();
    gameObject()->SetActive(true);
    if (Engine::UI::Image* glow = m_AnimBG.Get())
        tw1 = Engine::Tweens::Fade(glow, 0.3f, 1.0f)
                  .SetLoops(-1, Engine::LoopType::Yoyo)
                  .SetTarget(gameObject());
    if (Engine::UI::Image* icon = m_Icon.Get())
        tw2 = Engine::Tweens::LocalRotateZ(icon->rectTransform(), 15.0f, 0.5f)
                  .SetLoops(-1, Engine::LoopType::Yoyo)
                  .SetTarget(gameObject());
}

void MenuOrderTip::HideTip() {
    tw1.Kill();
    tw2.Kill();
    if (Engine::UI::Image* icon = m_Icon.Get()) icon->rectTransform()->SetWorldRotationZ(0.0f);
    if (Engine::UI::Image* glow = m_AnimBG.Get()) {
        Engine::Color c = glow->color();
        c.a = 1.0f;
        glow->SetColor(c);
    }
    gameObject()->SetActive(false);
}

void MenuOrderTip::BtnOnClick() {
    SaveInfoManager* save = SaveInfoManager::I();
    ReceptionInfoSet* receptions = save ? save->ReceptionInfo_Save() : nullptr;
    // With no receptions saved a tap does nothing; otherwise the first entry's area is shown.
    if (!receptions || receptions->empty()) return;
    AreaEvent::ShowObj(receptions->front().second.areaID);
}

}  // namespace Brenlow::UI
