/*
 * Works out an object's speed-up: an area ratio of 2 and a bonus of 0.5 give 2.5.
 */
#include "scene/BaseVarRes.h"

#include "config/GameConfig.h"

namespace Brenlow::Game {

float BaseVarRes::GetSpeedUpRatio() const {
    const float area = m_aloneSpeedRatio != 1.0f ? m_aloneSpeedRatio : GameConfig::m_globalSpeedRatio;
    return area + m_skinSpeedRatio;
}

}  // namespace Brenlow::Game
