#pragma once

#include <string>

#include "core/OrderedMap.h"
#include "scene/actors/MachineWorker.h"

namespace Brenlow::Game {

enum class PeelWorkerDoType {
    Idle = 0,
    Run = 1,
    CarryRun = 2,
    CarryIdle = 3,
    PutDown = 4,
    PutUp = 5,
    Peeling = 6,
    Sleep = 7,
    daydream = 8,
    rest = 9,
    stuck = 10,
    thirsty = 11,
    whistle = 12,
    Angry = 13,
};

// What a peeling worker holds: a log on its way in or a peeled log on its way out.
enum class PeelWorkerGood { PeeledLog = 0, LogWood = 1 };

// The peeling machine's worker record: the clips of a peeling worker.
struct PeelWorkerKind {
    using Good = PeelWorkerGood;
    using Action = PeelWorkerDoType;
    static constexpr Action Work = Action::Peeling;
    static constexpr const char* ResName = "PeelWorker";
    static constexpr bool OutWardKeepsLoop = false;

    // The idle and carrying-idle actions always loop.
    static bool AlwaysLoops(Action action);
    static std::string ActionClip(Good good, Action action, bool fixedPos, int level);
    static std::string MoodClip(Good good, bool fixedPos, int moodAction, int state, int level);
    static float BaseMoveSpeed();
    static const OrderedMap<int, int>& MoodTable();
};

// One of the two workers of a peeling machine; the clips follow the action, the load, the role and the
// machine's look.
//
//   worker->SetWorkerDoType(PeelWorkerGood::LogWood, PeelWorkerDoType::CarryRun, true, {});
using PeelWorker = MachineWorker<PeelWorkerKind>;

}  // namespace Brenlow::Game
