#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "scene/FactoryMachine.h"
#include "scene/actors/PeelWorker.h"

namespace Brenlow::Game {

// The peeling machine: logs from its input pile become peeled logs on its output pile. Its work and
// loading clips leave the workers alone (the peeling control drives them); only the stuck bubble sets
// their faces.
class WoodPeel : public FactoryMachine {
public:
    // The wood skins by tree type.
    static const std::array<std::string, 3> Skin;

    std::string GetResName() const override { return "WoodPeel"; }

    PeelWorker* GetFixPeelWorker() const { return m_peelWorker.Get(); }
    PeelWorker* GetDyPeelWorker() const { return m_peelWorkerDy.Get(); }
    FactoryWorker* FixedWorker() const override { return m_peelWorker.Get(); }
    FactoryWorker* MobileWorker() const override { return m_peelWorkerDy.Get(); }

    void SetLevelSkin(int look) override;
    // "songmucai" for "Pine", "xiangmucai" for "Oak", "mucai" for anything else.
    static const std::string& GetSkinName(const std::string& treeType);
    // A new tree type shows the current look again.
    void SetWoodType(const std::string& treeType);
    const std::string& treeType() const { return m_TreeType; }

    template <class V>
    void Fields(V& v) {
        FactoryMachine::Fields(v);
        v("m_gameObjectEmpty", m_gameObjectEmpty);
        v("m_peelWorker", m_peelWorker);
        v("m_peelWorkerDy", m_peelWorkerDy);
    }

protected:
    int WorkSoundLimit() const override { return 2; }  // look 1 only
    Engine::Vector2 FixedWorkerAnchor(int look) const override;
    void SetWorkersStuck(bool angry) override;

    Engine::Ref<Engine::GameObject> m_gameObjectEmpty;
    Engine::Ref<PeelWorker> m_peelWorker;
    Engine::Ref<PeelWorker> m_peelWorkerDy;
    std::string m_TreeType = "Default";
};

}  // namespace Brenlow::Game
