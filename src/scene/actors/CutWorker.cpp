/*
 * Picks clip names for a worker from the good in hand, the action or mood, the level and whether
 * the worker is fixed at the machine. The functions keep no state, so equal arguments give equal
 * names, and an empty string stands for a combination without a clip. CutWorkerKind hands these
 * choices, with the base speed and the mood table, to the MachineWorker template.
 */
#include "scene/actors/CutWorker.h"

#include <array>

#include "config/GameConfig.h"
#include "scene/AnimationCost.h"

namespace Brenlow::Game {

namespace {

using List = std::array<std::string, 4>;
// In each of these lists the entry for level L sits at index L - 1, so level 3 reads
// "idle2_Hcut_lv3" at index 2.
const List PlankRest{"idle2_Hcut_lv1", "idle2_Hcut_lv2", "idle2_Hcut_lv3", "idle2_Hcut_lv4"};
const List StripRest{"idle2_Scut_lv1", "idle2_Scut_lv2", "idle2_Scut_lv3", "idle2_Scut_lv4"};
const List PlankCutFixed{"Hcut_lv1_2", "Hcut_lv2_2", "Hcut_lv3_2", "Hcut_lv4_2"};
const List PlankCutMobile{"Hcut_lv1", "Hcut_lv2", "Hcut_lv3", "Hcut_lv4"};
const List StripCutFixed{"Scut_lv1_2", "Scut_lv2_2", "Scut_lv3_2", "Scut_lv4_2"};
const List StripCutMobile{"Scut_lv1", "Scut_lv2", "Scut_lv3", "Scut_lv4"};
const List PlankSleep{"sleep2_Hcut_lv1", "sleep2_Hcut_lv2", "sleep2_Hcut_lv3", "sleep2_Hcut_lv4"};
const List StripSleep{"sleep2_Scut_lv1", "sleep2_Scut_lv2", "sleep2_Scut_lv3", "sleep2_Scut_lv4"};

// The clip of each good, in the order log, plank, strip; empty for a good outside the three.
std::string ByGood(CutWorkerGood good, const char* log, const char* plank, const char* strip) {
    switch (good) {
        case CutWorkerGood::LogWood:
            return log;
        case CutWorkerGood::Plank:
            return plank;
        case CutWorkerGood::Strip:
            return strip;
    }
    return {};
}

bool IsProduct(CutWorkerGood good) {
    return good == CutWorkerGood::Plank || good == CutWorkerGood::Strip;
}

}  // namespace

bool CutWorkerKind::AlwaysLoops(Action action) {
    return action == Action::Idle || action == Action::Run || action == Action::CarryIdle;
}

std::string CutWorkerKind::ActionClip(Good good, Action action, bool fixedPos, int level) {
    // False for a log as well as for a strip, so the branches that choose between two lists test
    // IsProduct first; without that a log would get the strip's clips.
    const bool plank = good == CutWorkerGood::Plank;
    switch (action) {
        case CutWorkerDoType::Idle:
            if (!IsProduct(good)) return ByGood(good, "idle", "", "");
            return fixedPos ? FactoryWorker::LevelClip(plank ? PlankRest : StripRest, level) : "idle";
        case CutWorkerDoType::Run:
            return "zou";
        case CutWorkerDoType::CarryRun:
            // Suffix 3 belongs to planks and 2 to strips, the reverse of the enum's order, so the
            // suffix can't be computed from the good.
            return ByGood(good, "zou_banyun", "zou_banyun3", "zou_banyun2");
        case CutWorkerDoType::CarryIdle:
            return ByGood(good, "idle_banyun", "idle_banyun3", "idle_banyun2");
        case CutWorkerDoType::PutDown:
            return ByGood(good, "fangxia", "fangxia3", "fangxia2");
        case CutWorkerDoType::PutUp:
            return ByGood(good, "banqi", "banqi3", "banqi2");
        case CutWorkerDoType::Cutting:
            if (!IsProduct(good)) return {};
            if (plank) return FactoryWorker::LevelClip(fixedPos ? PlankCutFixed : PlankCutMobile, level);
            return FactoryWorker::LevelClip(fixedPos ? StripCutFixed : StripCutMobile, level);
        case CutWorkerDoType::Angry:
            return fixedPos ? "bq_lazy" : "bq_angry";
        default:
            return {};  // the moods show only their bubble here
    }
}

std::string CutWorkerKind::MoodClip(Good good, bool fixedPos, int moodAction, int state, int level) {
    // Tested ahead of the mobile branch, which doesn't look at the good and would return a clip
    // for a value outside the enum.
    if (good != CutWorkerGood::LogWood && !IsProduct(good)) return {};
    if (!fixedPos) return FactoryWorker::MobileMoodClip(moodAction, state);
    if (IsProduct(good)) {
        const bool plank = good == CutWorkerGood::Plank;
        return FactoryWorker::FixedMoodClip(moodAction, state, plank ? PlankRest : StripRest,
                                            plank ? PlankSleep : StripSleep, level);
    }
    // A log in hand at the machine.
    if (state == 2) return "idle";
    // moodAction is the integer FactoryWorker keeps, so the enum must stay in step with its
    // numbering. Rest (9) gives "sleep" and Sleep (7) gives "bq_lazy" here, the opposite of
    // MobileMoodClip.
    switch (static_cast<CutWorkerDoType>(moodAction)) {
        case CutWorkerDoType::Sleep:
        case CutWorkerDoType::thirsty:
            return "bq_lazy";
        case CutWorkerDoType::rest:
            return "sleep";
        default:
            return "idle";
    }
}

float CutWorkerKind::BaseMoveSpeed() {
    return GameConfig::CUT_WORKER_BASE_MOVE_SPEED;
}

const OrderedMap<int, int>& CutWorkerKind::MoodTable() {
    return AnimationCost::CutWorkerState;
}

}  // namespace Brenlow::Game
