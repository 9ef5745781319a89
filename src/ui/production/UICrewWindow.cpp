/*
 * Draws at random one saved tree that has no worker, or gives null when there is none.
 */
#include "ui/production/UICrewWindow.h"

#include "engine/io/Random.h"

namespace Brenlow::UI {

Tree* GetFreeCrewTree() {
    constexpr size_t Enough = 4;
    ForestInfoSet* forests = SaveInfoManager::I()->ForestInfo_Save();
    if (!forests) return nullptr;
    std::vector<Tree*> candidates;
    for (auto& [id, forest] : *forests) {
        // A forest is always scanned whole: 3 free trees in the first and 5 in the second give 8
        // candidates.
        for (Tree& tree : forest.trees)
            if (tree.workerID < 1) candidates.push_back(&tree);
        if (candidates.size() >= Enough) break;
    }
    if (candidates.empty()) return nullptr;
    return candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Brenlow::UI
