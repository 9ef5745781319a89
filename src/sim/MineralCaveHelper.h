#pragma once

namespace Brenlow::UI {

// The mineral cave. Only what the game manager calls so far; the simulation completes it.
struct MineralCaveHelper {
    static bool HasUnlockMinerCave() { return false; }
    static void SetOfflineMineralProduceTime() {}
    static void CheckOfflineMineralProduce() {}
};

}  // namespace Brenlow::UI
