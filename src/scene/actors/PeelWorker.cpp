#include "scene/actors/PeelWorker.h"

#include <array>

#include "config/GameConfig.h"
#include "scene/AnimationCost.h"

namespace Brenlow::Game {

namespace {

using List = std::array<std::string, 4>;
const List Rest{"idle2_lv1", "idle2_lv2", "idle2_lv3", "idle2_lv4"};
const List PeelFixed{"bopi_lv1_2", "bopi_lv2_2", "bopi_lv3_2", "bopi_lv4_2"};
const List PeelMobile{"bopi_lv1", "bopi_lv2", "bopi_lv3", "bopi_lv4"};
const List Sleep{"sleep2_lv1", "sleep2_lv2", "sleep2_lv3", "sleep2_lv4"};

}  // namespace

std::string PeelWorker::ActionClip(PeelWorkerDoType action, bool isLogWood, bool fixedPos, int level) {
    switch (action) {
        case PeelWorkerDoType::Idle:
            return fixedPos ? LevelClip(Rest, level) : "idle";
        case PeelWorkerDoType::Run:
            return "zou";
        case PeelWorkerDoType::CarryRun:
            return isLogWood ? "zou_banyun" : "zou_banyun2";
        case PeelWorkerDoType::CarryIdle:
            return isLogWood ? "idle_banyun" : "idle_banyun2";
        case PeelWorkerDoType::PutDown:
            return isLogWood ? "fangxia" : "fangxia2";
        case PeelWorkerDoType::PutUp:
            return isLogWood ? "banqi" : "banqi2";
        case PeelWorkerDoType::Peeling:
            return LevelClip(fixedPos ? PeelFixed : PeelMobile, level);
        case PeelWorkerDoType::Angry:
            return fixedPos ? "bq_lazy" : "bq_angry";
        default:
            return {};  // the moods show only their bubble here
    }
}

void PeelWorker::SetWorkerDoType(PeelWorkerDoType action, bool isLogWood, bool loop,
                                 Quorvel::Delegate::OnCallback<> onCallback) {
    if (m_Level == 0) return;
    m_IsLogWood = isLogWood;
    Remember(static_cast<int>(action), loop, onCallback);
    const std::string clip = ActionClip(action, isLogWood, m_IsFixedPos, m_Level);
    if (clip.empty()) return;
    if (action == PeelWorkerDoType::Peeling) RefreshSpeed();
    const bool loops = loop || action == PeelWorkerDoType::Idle || action == PeelWorkerDoType::CarryIdle;
    SetRoleAnimation(clip, action != PeelWorkerDoType::Angry, loops, std::move(onCallback));
}

void PeelWorker::RunToPosition(PeelWorkerDoType action, bool isLogWood, Engine::Vector3 worldPos,
                               Quorvel::Delegate::OnCallback<> onCallback) {
    SetWorkerDoType(action, isLogWood, true, {});
    MoveToTarget(worldPos, std::move(onCallback));
}

void PeelWorker::ReapplyAction() {
    SetWorkerDoType(doType(), m_IsLogWood, m_Loop, m_Callback);
}

std::string PeelWorker::MoodClip(int moodAction, int state) const {
    return m_IsFixedPos ? FixedMoodClip(moodAction, state, Rest, Sleep, m_Level)
                        : MobileMoodClip(moodAction, state);
}

float PeelWorker::BaseMoveSpeed() const {
    return GameConfig::PEEL_WORKER_BASE_MOVE_SPEED;
}

const OrderedMap<int, int>& PeelWorker::MoodTable() const {
    return AnimationCost::PeelWorkerState;
}

}  // namespace Brenlow::Game
