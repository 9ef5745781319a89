/*
 * Ends a vehicle's turn at once or, for one that drives through a shown turn, after a delay.
 */
#include "scene/BaseCar.h"

#include "core/TimeUtil.h"

namespace Brenlow::Game {

void BaseCar::TurnEnded(bool shown) {
    if (shown && IsWaitCallback()) {
        m_Is_turn = !IsStopRunOnTurn();
        if (!m_Is_turn) {
            OnTurnStateChange(false);
            return;
        }
        // Until this fires, m_Is_turn keeps CurrentStepSpeed at the turn speed.
        StartRoutine(Quorvel::Util::TimeUtil::WaitCallback(0.3f, [this] {
            m_Is_turn = false;
            OnTurnStateChange(false);
        }));
        return;
    }
    m_Is_turn = false;
    OnTurnStateChange(false);
}

}  // namespace Brenlow::Game
