/*
 * Wakes as a tappable map object, replaces its key with the fixed train key after the base
 * wake-up, and converts the two stored track ends to world points through MineArea.
 */
#include "scene/TrainArea.h"

#include "config/GameKey.h"
#include "scene/MineArea.h"

namespace Brenlow::Game {

void TrainArea::OnAwake() {
    BaseVarRes::OnAwake();
    AddClickTouch();
    m_key = GameKey::Train_AREA;
}

std::array<Engine::Vector3, 2> TrainArea::GetMineCarTruckPath() const {
    return {MineArea::GetWorldPos(transform(), m_maxCarStartPos),
            MineArea::GetWorldPos(transform(), m_maxCarEndPos)};
}

}  // namespace Brenlow::Game
