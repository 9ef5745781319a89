/*
 * Draws a cart in the skin of its mineral, with a moving or standing clip. Both setters play under
 * the same key, which OnDestroy clears.
 */
#include "scene/actors/MineCartMini.h"

#include "config/GameConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

float MineCartMini::BaseSpeed() const {
    return GameConfig::MINECART_MINI_BASE_SPEED;
}

void MineCartMini::OnDestroy() {
    SkeletonUtil::UnRegisterAll(GetHashCode());
    MineVehicle::OnDestroy();
}

void MineCartMini::SetMineral(Mineral mineral, int amountLevel) {
    m_mineral = mineral;
    m_amountLevel = amountLevel;
    // The skin's name is the enum value in decimal, so renumbering Mineral changes the skins asked
    // for. This plays "idle" even while the cart runs, until SetCarRunState(true) is called.
    SkeletonUtil::PlayAnimation(GetHashCode(), m_carSkel.Get(), std::to_string(static_cast<int>(mineral)),
                                "idle", false, {});
}

void MineCartMini::SetCarRunState(bool isRun) {
    SkeletonUtil::PlayAnimation(GetHashCode(), m_carSkel.Get(), std::to_string(static_cast<int>(m_mineral)),
                                isRun ? "move" : "idle", isRun, {});
}

void MineCartMini::SetSkeletonTimeScale(float timeScale) {
    if (m_carSkel) m_carSkel->SetTimeScale(timeScale);
}

}  // namespace Brenlow::Game
