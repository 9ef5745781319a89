#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "scene/GameControl.h"
#include "support/SimTest.h"

namespace Brenlow::Game {
class BaseSaveArea;
class BaseSaveAreaGroup;
class GamePrefabs;
class Tree;
}  // namespace Brenlow::Game

namespace TestSupport {

// A scene root that never runs the game's start-up: the controls under test are made on it by hand.
class IdleSceneRoot : public Brenlow::Game::GameControl {
public:
    void Start() override {}
};

// A new object under parent at a local point.
Engine::GameObject* AddChild(const std::string& name, Engine::Transform* parent, Engine::Vector3 at);

// A small forest floor for the forest and storage controls: one forest "forest_01" of `trees` trees
// (keys "tree_01_01"...) with its log pile "tree_logArea_01" (4 units), the lumberjacks' hut
// "workerHostel_01" and the planters' hut "plantHostel_01" with their doors, and the log storage
// "logStorage_01" of three piles of 4 units. The shipped actor templates are loaded, the floor is read by
// the root's presenter and a new save is made from its areas.
//
//   class TreeControlTest : public TestSupport::ForestFloor {};
//   TEST_F(TreeControlTest, ...) { Build(); TreeControl control(root); control.InitData(); ... }
class ForestFloor : public SimTest {
protected:
    void Build(int trees = 4);

    Brenlow::Game::GamePresenter& presenter() { return *root->GetGamePresenter(); }
    Brenlow::Game::Tree* TreeAt(int index) const;  // from 1

    IdleSceneRoot* root = nullptr;
    Brenlow::Game::GamePrefabs* prefabs = nullptr;
    Engine::GameObject* floor = nullptr;
    Brenlow::Game::BaseSaveArea* logPile = nullptr;
    Brenlow::Game::BaseSaveAreaGroup* logStorage = nullptr;
};

}  // namespace TestSupport
