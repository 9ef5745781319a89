/*
 * Fits the shared factory machine to peeling. The tree type picks the wood skin name, the look
 * picks the fixed worker's place and the empty view, and a stuck machine passes one mood to both
 * workers.
 */
#include "scene/WoodPeel.h"

#include "engine/core/GameObject.h"

namespace Brenlow::Game {

const std::array<std::string, 3> WoodPeel::Skin{"mucai", "songmucai", "xiangmucai"};

void WoodPeel::SetLevelSkin(int look) {
    FactoryMachine::SetLevelSkin(look);
    // Negative looks show this object; look 0 and up hide it.
    if (m_gameObjectEmpty) m_gameObjectEmpty->SetActive(look < 0);
}

const std::string& WoodPeel::GetSkinName(const std::string& treeType) {
    if (treeType == "Pine") return Skin[1];
    if (treeType == "Oak") return Skin[2];
    return Skin[0];
}

void WoodPeel::SetWoodType(const std::string& treeType) {
    // The same type again returns early, so it does not set the look anew.
    if (treeType == m_TreeType) return;
    m_TreeType = treeType;
    SetLevelSkin(m_Level);
}

Engine::Vector2 WoodPeel::FixedWorkerAnchor(int look) const {
    if (look == 1) return {0.0f, -1.3f};
    if (look == 2) return {0.0f, -2.3f};
    return {0.0f, 0.0f};
}

void WoodPeel::SetWorkersStuck(bool angry) {
    const PeelWorkerDoType action = angry ? PeelWorkerDoType::Angry : PeelWorkerDoType::Idle;
    // Both workers get the fixed worker's good, not each its own; without a fixed worker it is
    // PeeledLog.
    const PeelWorkerGood good = m_peelWorker ? m_peelWorker->good() : PeelWorkerGood::PeeledLog;
    if (m_peelWorker) m_peelWorker->SetWorkerDoType(good, action, true, {});
    if (m_peelWorkerDy) m_peelWorkerDy->SetWorkerDoType(good, action, true, {});
}

}  // namespace Brenlow::Game
