#include "ui/hud/TopInfo.h"

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "save/SystemDefine.h"
#include "sim/PropsHelper.h"
#include "ui/framework/AnimationUtil.h"

namespace Brenlow::UI {

void TopInfo::WriteGold() {
    if (auto* t = m_GoldText.Get()) t->SetText(PropsHelper::GetGoldNum().ToFormat(Digits));
}

void TopInfo::WriteDiamond() {
    if (auto* t = m_DiamondText.Get()) t->SetText(PropsHelper::GetDiamondNum().ToFormat(Digits));
}

void TopInfo::RefreshShow(bool showFame) {
    WriteGold();
    WriteDiamond();
    if (showFame) RefreshFameShow();
}

// The counter is written at once: a pop that starts while another runs kills it before its peak, so
// under a stream of gains the peak's rewrite alone would leave the label behind the balance.
void TopInfo::RefreshGoldShow() {
    Engine::UI::Text* label = m_GoldText.Get();
    if (!label) return;
    WriteGold();
    AnimationUtil::PlayCoinAnimation(label->transform(), 1.0f, PopScale, [this] { WriteGold(); }, {});
}

void TopInfo::RefreshDiamondShow() {
    Engine::UI::Text* label = m_DiamondText.Get();
    if (!label) return;
    WriteDiamond();
    AnimationUtil::PlayCoinAnimation(label->transform(), 1.0f, PopScale, [this] { WriteDiamond(); }, {});
}

void TopInfo::RefreshFameShow() {
    Engine::Transform* icon = m_FameIcon.Get();
    if (!icon) return;
    Engine::GameObject* go = icon->gameObject();
    if (SystemDefine::HasTutorial(TutorialStep::Tul_8)) {
        if (go->activeSelf()) go->SetActive(false);
        return;
    }
    if (!go->activeSelf()) go->SetActive(true);
    if (auto* t = m_FameText.Get()) t->SetText(BigNum(PropsHelper::GetFame()).ToFormat(Digits));
}

}  // namespace Brenlow::UI
