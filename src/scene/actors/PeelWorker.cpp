/*
 * Supplies the clip names, base speed and mood table that the MachineWorker template reads through
 * PeelWorkerKind. The functions keep no state, so a clip follows from the action, load, role and
 * level passed in. The fixed worker has clips per level, picked from four-name lists by
 * FactoryWorker::LevelClip, while the mobile one has them only for peeling.
 */
#include "scene/actors/PeelWorker.h"

#include <array>

#include "config/GameConfig.h"
#include "scene/AnimationCost.h"

namespace Brenlow::Game {

namespace {

using List = std::array<std::string, 4>;
// Used both for the fixed worker's idle action and by its moods, so a change here shows in both.
const List Rest{"idle2_lv1", "idle2_lv2", "idle2_lv3", "idle2_lv4"};
const List PeelFixed{"bopi_lv1_2", "bopi_lv2_2", "bopi_lv3_2", "bopi_lv4_2"};
const List PeelMobile{"bopi_lv1", "bopi_lv2", "bopi_lv3", "bopi_lv4"};
const List Sleep{"sleep2_lv1", "sleep2_lv2", "sleep2_lv3", "sleep2_lv4"};

}  // namespace

bool PeelWorkerKind::AlwaysLoops(Action action) {
    return action == Action::Idle || action == Action::CarryIdle;
}

std::string PeelWorkerKind::ActionClip(Good good, Action action, bool fixedPos, int level) {
    // Only the carrying, lifting and putting-down clips depend on the load: CarryRun gives
    // "zou_banyun" with LogWood and "zou_banyun2" with PeeledLog.
    const bool log = good == Good::LogWood;
    switch (action) {
        case Action::Idle:
            return fixedPos ? FactoryWorker::LevelClip(Rest, level) : "idle";
        case Action::Run:
            return "zou";
        case Action::CarryRun:
            return log ? "zou_banyun" : "zou_banyun2";
        case Action::CarryIdle:
            return log ? "idle_banyun" : "idle_banyun2";
        case Action::PutDown:
            return log ? "fangxia" : "fangxia2";
        case Action::PutUp:
            return log ? "banqi" : "banqi2";
        case Action::Peeling:
            return FactoryWorker::LevelClip(fixedPos ? PeelFixed : PeelMobile, level);
        case Action::Angry:
            return fixedPos ? "bq_lazy" : "bq_angry";
        default:
            return {};  // the moods show only their bubble here
    }
}

std::string PeelWorkerKind::MoodClip(Good, bool fixedPos, int moodAction, int state, int level) {
    return fixedPos ? FactoryWorker::FixedMoodClip(moodAction, state, Rest, Sleep, level)
                    : FactoryWorker::MobileMoodClip(moodAction, state);
}

float PeelWorkerKind::BaseMoveSpeed() {
    return GameConfig::PEEL_WORKER_BASE_MOVE_SPEED;
}

const OrderedMap<int, int>& PeelWorkerKind::MoodTable() {
    return AnimationCost::PeelWorkerState;
}

}  // namespace Brenlow::Game
