#pragma once

#include <string>

#include "core/OrderedMap.h"
#include "scene/actors/MachineWorker.h"

namespace Brenlow::Game {

enum class CutWorkerDoType {
    Idle = 0,
    Run = 1,
    CarryRun = 2,
    CarryIdle = 3,
    PutDown = 4,
    PutUp = 5,
    Cutting = 6,
    Sleep = 7,
    daydream = 8,
    rest = 9,
    stuck = 10,
    thirsty = 11,
    whistle = 12,
    Angry = 13,
};

// What a cutting worker holds: a peeled log on its way in, or the machine's product.
enum class CutWorkerGood { LogWood = 0, Plank = 1, Strip = 2 };

// The saw's worker record: the clips of a cutting worker, who holds a peeled log on its way in or the
// machine's product on its way out.
struct CutWorkerKind {
    using Good = CutWorkerGood;
    using Action = CutWorkerDoType;
    static constexpr Action Work = Action::Cutting;
    static constexpr const char* ResName = "CutWorker";
    static constexpr bool OutWardKeepsLoop = true;

    // The idle, run and carrying-idle actions always loop.
    static bool AlwaysLoops(Action action);
    static std::string ActionClip(Good good, Action action, bool fixedPos, int level);
    static std::string MoodClip(Good good, bool fixedPos, int moodAction, int state, int level);
    static float BaseMoveSpeed();
    static const OrderedMap<int, int>& MoodTable();
};

// One of the two workers of a saw; the clips follow the action, the good, the role and the machine's look.
using CutWorker = MachineWorker<CutWorkerKind>;

}  // namespace Brenlow::Game
