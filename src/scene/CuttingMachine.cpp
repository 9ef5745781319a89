/*
 * Relays the machine's state changes to its two cutters as actions; a cutter that is not set is
 * skipped.
 */
#include "scene/CuttingMachine.h"

namespace Brenlow::Game {

Engine::Vector2 CuttingMachine::FixedWorkerAnchor(int look) const {
    return look <= 2 ? Engine::Vector2{0.0f, -1.6f} : Engine::Vector2{0.0f, 0.0f};
}

void CuttingMachine::OnWorkStarted(bool isLoop) {
    if (m_cutWorker) m_cutWorker->SetWorkerDoType(GetGood(), CutWorkerDoType::Cutting, isLoop, {});
    if (m_cutWorkerDy) m_cutWorkerDy->SetWorkerDoType(GetGood(), CutWorkerDoType::Cutting, isLoop, {});
}

// Only the fixed cutter goes idle; the mobile one gets no new action here, nor when loading
// starts.
void CuttingMachine::OnWentIdle(bool isLoop) {
    if (m_cutWorker) m_cutWorker->SetWorkerDoType(GetGood(), CutWorkerDoType::Idle, isLoop, {});
}

void CuttingMachine::OnPutDownStarted() {
    if (m_cutWorker) m_cutWorker->SetWorkerDoType(GetGood(), CutWorkerDoType::Idle, false, {});
}

// SetBubbleState passes angry for each stuck state but 2; state 2 puts both cutters back to a
// looping idle.
void CuttingMachine::SetWorkersStuck(bool angry) {
    const CutWorkerDoType action = angry ? CutWorkerDoType::Angry : CutWorkerDoType::Idle;
    if (m_cutWorker) m_cutWorker->SetWorkerDoType(GetGood(), action, true, {});
    if (m_cutWorkerDy) m_cutWorkerDy->SetWorkerDoType(GetGood(), action, true, {});
}

}  // namespace Brenlow::Game
