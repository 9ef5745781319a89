/*
 * Builds the test floor by hand in place of a shipped map: objects are made under an inactive
 * root, given their keys and private fields, and only then switched on. The root's presenter next
 * reads the finished floor into a layout, which is trimmed of porter areas and loaded as a new
 * save. That order matters, because the layout comes from the objects and the save from the
 * layout. Later lookups go through the presenter by key, so the keys set while building are what
 * tie the objects, the layout and the tests together.
 */
#include "support/ForestFloor.h"

#include <gtest/gtest.h>

#include <string>

#include "core/StringFormat.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/path/PathService.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/GamePrefabs.h"
#include "scene/LumberHostel.h"
#include "scene/PlantHostel.h"
#include "scene/Tree.h"
#include "scene/TreeGroup.h"
#include "support/SetField.h"

namespace TestSupport {

using namespace Brenlow::Game;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

GameObject* AddChild(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

namespace {

// Both hut types take the same set-up, so the component type is the only template parameter. The
// key names the object as well as the hut, and the door is a child half a unit below the hut's
// origin, so it follows the hut's position.
template <class Hut>
void AddHut(const std::string& key, Transform* parent, Vector3 at, int level) {
    GameObject* go = AddChild(key, parent, at);
    GameObject* door = AddChild("Door", go->transform(), {0, -0.5f, 0});
    auto* hut = go->AddComponent<Hut>();
    hut->key(key);
    SetField(*hut, "m_Level", level);
    SetField(*hut, "m_bothTf", Ref<Transform>(door->transform()));
}

// A pile of four unit sprites with its full marker.
BaseSaveArea* AddPile(const std::string& key, Transform* parent, Vector3 at) {
    GameObject* go = AddChild(key.empty() ? "pile" : key, parent, at);
    GameObject* look = AddChild("Look0", go->transform(), {});
    // The units stand at x = 0, 0.3, 0.6 and 0.9 under the look, which is registered below as the
    // pile's only wood group.
    for (int u = 0; u < 4; ++u) AddChild("unit", look->transform(), {0.3f * static_cast<float>(u), 0, 0});
    GameObject* full = AddChild("Full", go->transform(), {0, 0.5f, 0});
    auto* pile = go->AddComponent<BaseSaveArea>();
    pile->key(key);
    SetField(*pile, "m_Level", 1);
    SetField(*pile, "m_wood_Groups", std::vector<Ref<Transform>>{look->transform()});
    SetField(*pile, "m_warmTf", Ref<Transform>(full->transform()));
    SetField(*pile, "m_startPos", Vector2{-0.7f, 0});
    SetField(*pile, "m_endPos", Vector2{0.7f, 0});
    return pile;
}

}  // namespace

void ForestFloor::Build(int trees) {
    // Open ground around the floor, so that workers walk straight to their trees.
    Engine::PathService::Get().SetGrid(
        Engine::NavGrid::FromRows(std::vector<std::string>(40, std::string(40, '.')), 0.5f, {-10, -10}));

    GameObject* rootObject = GameObject::Create("map01");
    // Kept inactive until the whole floor stands, so that no component below it is active while
    // its key and fields are still unset.
    rootObject->SetActive(false);
    prefabs = rootObject->AddComponent<GamePrefabs>();
    root = rootObject->AddComponent<IdleSceneRoot>();
    root->m_GamePrefabs = prefabs;
    floor = AddChild("Floor", rootObject->transform(), {});
    root->m_Decorations_Lock = floor->transform();

    AddHut<LumberHostel>("workerHostel_01", floor->transform(), {-4, 4, 0}, 2);
    AddHut<PlantHostel>("plantHostel_01", floor->transform(), {4, 4, 0}, 3);

    GameObject* group = AddChild("forest_01", floor->transform(), {0, 0, 0});
    group->AddComponent<TreeGroup>();
    for (int i = 1; i <= trees; ++i) {
        // Two digits, so i = 1 gives "tree_01_01" and sits at x = 0, and i = 4 gives "tree_01_04"
        // at x = 4.5. TreeAt builds its key with the same format, so the two must change together.
        const std::string key = StringFormat::Format("tree_01_{0:00}", i);
        GameObject* go = AddChild(key, group->transform(), {1.5f * static_cast<float>(i - 1), 0, 0});
        GameObject* body = AddChild("Body", go->transform(), {});
        auto* skeleton = body->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset("Skeletons/Tree");
        auto* tree = go->AddComponent<Tree>();
        tree->key(key);
        // Names the pile by key before it exists; it must match the key given to logPile after the
        // loop.
        tree->saveAreakey({"tree_logArea_01"});
        SetField(*tree, "m_Tree_Group_Id", std::string("forest_01"));
        SetField(*tree, "m_Level", 1);
        SetField(*tree, "m_SkeletonAnimation", Ref<Engine::SkeletonAnimation>(skeleton));
        SetField(*tree, "m_lumberPos", Vector2{-0.45f, -0.15f});
        SetField(*tree, "m_planterPos", Vector2{0.45f, -0.15f});
    }
    logPile = AddPile("tree_logArea_01", floor->transform(), {-3, 0, 0});

    GameObject* storage = AddChild("logStorage_01", floor->transform(), {0, -4, 0});
    // These piles get an empty key and the object name "pile"; only the group that holds them has
    // a key of its own.
    for (int i = 0; i < 3; ++i) AddPile("", storage->transform(), {1.5f * static_cast<float>(i), 0, 0});
    logStorage = storage->AddComponent<BaseSaveAreaGroup>();
    logStorage->key("logStorage_01");
    SetField(*logStorage, "m_Level", 1);
    SetField(*logStorage, "m_isFinallyArea", true);
    rootObject->SetActive(true);

    Brenlow::UI::UIContextData layout;
    bool read = false;
    // The callback writes to locals of this method and may come some frames later, so the loop
    // below steps until it has run, for ten frames at most.
    presenter().InitMap(prefabs, floor->transform(), [&](const Brenlow::UI::UIContextData& c) {
        layout = c;
        read = true;
    });
    for (int i = 0; i < 10 && !read; ++i) Step();
    // A failed ASSERT leaves only this method, so a test that goes on after Build would find the
    // floor without its save.
    ASSERT_TRUE(read) << "the actor templates did not load";
    // No porter routes: this floor has no machines to carry to.
    std::erase_if(layout.areaInfos,
                  [](const Brenlow::UI::AreaInfo& a) { return a.type == Brenlow::UI::AreaType::Porter; });
    ASSERT_FALSE(layout.areaInfos.empty());
    LoadLayout(layout);
    ASSERT_TRUE(save().StorageInfo_Save()) << "the floor's save was refused";
}

// Indexes start at 1, as in the keys. The result is null when what the presenter returns for the
// key is not a Tree.
Tree* ForestFloor::TreeAt(int index) const {
    return dynamic_cast<Tree*>(
        root->GetGamePresenter()->GetMapObject(StringFormat::Format("tree_01_{0:00}", index)));
}

}  // namespace TestSupport
