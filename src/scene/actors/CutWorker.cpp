#include "scene/actors/CutWorker.h"

#include <array>

#include "config/GameConfig.h"
#include "scene/AnimationCost.h"

namespace Brenlow::Game {

namespace {

using List = std::array<std::string, 4>;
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

// The idle, run, carrying and putting actions always loop where the design says so.
bool AlwaysLoops(CutWorkerDoType action) {
    return action == CutWorkerDoType::Idle || action == CutWorkerDoType::Run ||
           action == CutWorkerDoType::CarryIdle;
}

}  // namespace

std::string CutWorker::ActionClip(CutWorkerGood good, CutWorkerDoType action, bool fixedPos, int level) {
    const bool plank = good == CutWorkerGood::Plank;
    switch (action) {
        case CutWorkerDoType::Idle:
            if (!IsProduct(good)) return ByGood(good, "idle", "", "");
            return fixedPos ? LevelClip(plank ? PlankRest : StripRest, level) : "idle";
        case CutWorkerDoType::Run:
            return "zou";
        case CutWorkerDoType::CarryRun:
            return ByGood(good, "zou_banyun", "zou_banyun3", "zou_banyun2");
        case CutWorkerDoType::CarryIdle:
            return ByGood(good, "idle_banyun", "idle_banyun3", "idle_banyun2");
        case CutWorkerDoType::PutDown:
            return ByGood(good, "fangxia", "fangxia3", "fangxia2");
        case CutWorkerDoType::PutUp:
            return ByGood(good, "banqi", "banqi3", "banqi2");
        case CutWorkerDoType::Cutting:
            if (!IsProduct(good)) return {};
            if (plank) return LevelClip(fixedPos ? PlankCutFixed : PlankCutMobile, level);
            return LevelClip(fixedPos ? StripCutFixed : StripCutMobile, level);
        case CutWorkerDoType::Angry:
            return fixedPos ? "bq_lazy" : "bq_angry";
        default:
            return {};  // the moods show only their bubble here
    }
}

void CutWorker::SetWorkerDoType(CutWorkerGood good, CutWorkerDoType action, bool loop,
                                Quorvel::Delegate::OnCallback<> onCallback) {
    if (m_Level == 0) return;
    m_CutWorkerGood = good;
    Remember(static_cast<int>(action), loop, onCallback);
    const std::string clip = ActionClip(good, action, m_IsFixedPos, m_Level);
    if (clip.empty()) return;
    if (action == CutWorkerDoType::Cutting) RefreshSpeed();
    SetRoleAnimation(clip, action != CutWorkerDoType::Angry, AlwaysLoops(action) || loop,
                     std::move(onCallback));
}

void CutWorker::RunToPosition(CutWorkerGood good, CutWorkerDoType action, Engine::Vector3 worldPos,
                              Quorvel::Delegate::OnCallback<> onCallback) {
    SetWorkerDoType(good, action, true, {});
    MoveToTarget(worldPos, std::move(onCallback));
}

void CutWorker::ReapplyAction() {
    SetWorkerDoType(m_CutWorkerGood, doType(), m_Loop, m_Callback);
}

std::string CutWorker::MoodClip(int moodAction, int state) const {
    const CutWorkerGood good = m_CutWorkerGood;
    if (good != CutWorkerGood::LogWood && !IsProduct(good)) return {};
    if (!m_IsFixedPos) return MobileMoodClip(moodAction, state);
    if (IsProduct(good)) {
        const bool plank = good == CutWorkerGood::Plank;
        return FixedMoodClip(moodAction, state, plank ? PlankRest : StripRest,
                             plank ? PlankSleep : StripSleep, m_Level);
    }
    // A log in hand at the machine.
    if (state == 2) return "idle";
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

float CutWorker::BaseMoveSpeed() const {
    return GameConfig::CUT_WORKER_BASE_MOVE_SPEED;
}

const OrderedMap<int, int>& CutWorker::MoodTable() const {
    return AnimationCost::CutWorkerState;
}

}  // namespace Brenlow::Game
