/*
 * Loads the shipped level maps, has a presenter turn their scene objects into area records and a
 * registry by key, and checks both against the config tables and the layout rules. Load does this
 * for one level and copies what the InitMapView callback delivers into the fixture, where Find and
 * Object search it. One test goes through all five levels and another through level one in detail.
 * A test with a runtime of its own covers the presenter's small helpers, and the last one draws
 * every floor into image files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigManager.h"
#include "config/GameKey.h"
#include "core/StateManager.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/path/NavigationGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "save/LayoutCheck.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/SceneComponentTypes.h"
#include "scene/Tree.h"
#include "scene/Worker.h"
#include "sim/PlayerHelper.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Brenlow::Game;
using Brenlow::UI::AreaInfo;
using Brenlow::UI::AreaType;
using Brenlow::UI::UIPorterType;
using R = Brenlow::UI::UIRegionType;

namespace {

// Reads the config at the first call and keeps that one object for the rest of the process; it is
// never deleted, so references to it stay valid in every test.
const Brenlow::UI::ConfigManager& Shipped() {
    static auto* config = [] {
        auto* c = new Brenlow::UI::ConfigManager();
        // ASSERT cannot be used here because the lambda returns a value, so a failed read is
        // reported and the object is still returned.
        EXPECT_TRUE(c->ReadConfig()) << c->LastError();
        return c;
    }();
    return *config;
}

// A level's map from the shipped templates, awake, read by a presenter.
class ShippedMap : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The map templates refer to components by type name, so the types have to be registered
        // before Load instantiates a map.
        RegisterSceneComponentTypes();
    }

    void Load(int level) {
        // InitMapView is given no level, so the level is stored in the preferences before anything
        // of the map exists.
        Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, level);
        auto map =
            Engine::Resources::Load<Engine::Template>("Prefabs/Map/map0" + std::to_string(level) + ".prefab");
        ASSERT_TRUE(map) << "map " << level;
        root = map->Instantiate();
        // The map's scene root would run the whole game start-up; only the presenter is wanted here.
        if (auto* sceneRoot = root->GetComponent<GameControl>()) sceneRoot->SetEnabled(false);
        // This frame wakes the map's components. It has to come after the scene root was disabled
        // and before the presenter reads them.
        Step();
        // The tests read areas and registry right after Load, so they count on the callback having
        // run by then. Both are replaced whole at each load, and the registry's pointers are of
        // use only while that map exists.
        presenter.InitMapView(root->transform(), [&](const Brenlow::UI::UIContextData& c,
                                                     const GamePresenter::ObjectMap& objects) {
            areas = c.areaInfos;
            registry = objects;
        });
    }

    // Returns the broken rules as text, so that a failing comparison prints what is wrong and not
    // just how many.
    std::vector<std::string> Problems() const {
        std::vector<std::string> out;
        for (const auto& p : Brenlow::UI::LayoutCheck::Run(areas, &Shipped())) out.push_back(p.ToString());
        return out;
    }
    // The pointer leads into the areas vector and is valid only until the next Load replaces it.
    const AreaInfo* Find(const std::string& id) const {
        for (const AreaInfo& a : areas)
            if (a.areaID == id) return &a;
        return nullptr;
    }
    template <class T>
    T* Object(const std::string& key) const {
        auto it = registry.find(key);
        // Null means either that the key is unknown or that the object under it has another type.
        return it == registry.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    Engine::GameObject* root = nullptr;
    GamePresenter presenter;
    std::vector<AreaInfo> areas;
    GamePresenter::ObjectMap registry;
};

using Route = std::tuple<std::string, UIPorterType, R, R, R, int>;

// Reduces the porter areas to the fields that make up a route, in the order the presenter listed
// them. The comparison is therefore sensitive to that order too.
std::vector<Route> Routes(const std::vector<AreaInfo>& areas) {
    std::vector<Route> out;
    for (const AreaInfo& a : areas)
        if (a.type == AreaType::Porter)
            out.emplace_back(a.areaID, a.porterType, a.region, a.startRegion, a.endRegion, a.sortID);
    return out;
}

TEST_F(ShippedMap, EveryLevelMapLoadsCleanAndKeepsTheLayoutRules) {
    // Row level - 1 belongs to a level: level 3 reads expected[2], a single log truck route. Level
    // 5 has no porters at all. The numbers in the ids need not start at 01, as level 2 begins with
    // porterArea_04.
    const std::vector<std::vector<Route>> expected = {
        {{"porterArea_01", UIPorterType::Stevedore, R::NommalPorter, R::ForeastPro_1, R::LogStorage_1, 1},
         {"porterArea_02", UIPorterType::Stevedore, R::NommalPorter, R::LogStorage_1, R::PeelingRes_1, 2},
         {"porterArea_03", UIPorterType::Stevedore, R::NommalPorter, R::PeelingPro_1, R::PeeledLog_1, 3}},
        {{"porterArea_04", UIPorterType::Stevedore, R::NommalPorter, R::PeeledLog_1, R::CuttingRes_1, 4},
         {"porterArea_05", UIPorterType::Stevedore, R::NommalPorter, R::CuttingPro_1, R::ProductStorage_1, 5},
         {"porterArea_06", UIPorterType::Forklift, R::TradePorter, R::ProductStorage_1, R::Truck, 4}},
        {{"porterArea_01", UIPorterType::LogTruck, R::NommalPorter, R::ForeastPro_1, R::LogStorage_1, 1}},
        {{"porterArea_03", UIPorterType::Forklift, R::NommalPorter, R::PeelingPro_1, R::PeeledLog_1, 1},
         {"porterArea_04", UIPorterType::Forklift, R::NommalPorter, R::PeeledLog_1, R::CuttingRes_1, 2},
         {"porterArea_05", UIPorterType::Forklift, R::NommalPorter, R::CuttingPro_1, R::ProductStorage_1, 3}},
        {},
    };
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE("map0" + std::to_string(level));
        // Created before Load, so errors logged while the map is built are counted, and anew for
        // each level, so they are not carried over.
        TestSupport::LogCapture log;
        root = nullptr;
        // An ASSERT that fails inside Load only leaves Load. This wrapper ends the test as well,
        // before it works with a missing map.
        ASSERT_NO_FATAL_FAILURE(Load(level));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0);
        EXPECT_THAT(Problems(), ::testing::IsEmpty());
        EXPECT_EQ(Routes(areas), expected[static_cast<size_t>(level - 1)]);

        // As many trees as the forest table gives the level, ten to a forest, each with its log pile.
        size_t trees = 0, forests = 0;
        for (const AreaInfo& a : areas) {
            if (a.type != AreaType::Forest) continue;
            ++forests;
            trees += a.trees.size();
            EXPECT_EQ(a.trees.size(), 10u) << a.areaID;
            EXPECT_EQ(a.id, 201001);
        }
        const int total = Shipped().GetForestConfig(level)->total;
        EXPECT_EQ(trees, static_cast<size_t>(total));
        // With ten trees in each forest, a total of 40 would call for 4 forests. A total that is
        // no multiple of ten could not pass together with the check above.
        EXPECT_EQ(forests, static_cast<size_t>(total / 10));

        // The fixed places later controls look up.
        for (const std::string& key :
             {GameKey::WorkerHostel_AREA, GameKey::Reception_AREA, GameKey::MANAGER_AREA,
              GameKey::OFFLINE_AREA, GameKey::MARKET_MANAGER_AREA})
            EXPECT_TRUE(registry.contains(key)) << key;
        EXPECT_TRUE(registry.contains(GameKey::Transport_AREA)) << "the first workers arrive at the yard";
        // Comparing two bools checks absence as well as presence. At level 2 the machine cut_h_01
        // must be there, while the train area and caveArea_02 must not.
        EXPECT_EQ(registry.contains(GameKey::Train_AREA), level >= 3);
        EXPECT_EQ(Find("cut_h_01") != nullptr, level >= 2);
        EXPECT_EQ(Find("caveArea_02") != nullptr, level >= 3);

        // Bounds and a walkable grid for the camera and the walkers.
        Engine::Transform* lt = root->transform()->Find("LTPos");
        Engine::Transform* rb = root->transform()->Find("RBPos");
        ASSERT_TRUE(lt && rb);
        // LTPos has to lie to the left of RBPos and above it, with y growing upwards.
        EXPECT_LT(lt->position().x, rb->position().x);
        EXPECT_GT(lt->position().y, rb->position().y);
        auto* nav = root->GetComponent<Engine::NavigationGrid>();
        ASSERT_NE(nav, nullptr);
        EXPECT_FALSE(nav->blocked.empty());
        // The old map is removed and a frame is run before the next one loads, so two floors never
        // stand in the scene together.
        Engine::GameObject::Destroy(root);
        Step();
    }
}

TEST_F(ShippedMap, TheLevelOneFloorInDetail) {
    ASSERT_NO_FATAL_FAILURE(Load(1));
    // The first forest, its spots in their placed states, and its log pile listed right after it.
    const AreaInfo* forest = Find("forest_01");
    ASSERT_NE(forest, nullptr);
    EXPECT_EQ(forest->proStorageID, "tree_logArea_01");
    // Steps to the next record of the same vector, which relies on the presenter listing a
    // forest's log pile directly after the forest.
    const AreaInfo& pile = *(forest + 1);
    EXPECT_EQ(pile.areaID, "tree_logArea_01");
    EXPECT_EQ(pile.type, AreaType::Storage);
    EXPECT_EQ(pile.region, R::ForeastPro_1);
    EXPECT_EQ(pile.id, 101001);
    using S = Brenlow::UI::UITreeState;
    // The states are gathered in spot order, so the comparison pins down which spot has which
    // state: the fourth is growing, the seventh is being planted and the last is empty.
    std::vector<S> states;
    for (const auto& t : forest->trees) states.push_back(t.state);
    EXPECT_EQ(states, (std::vector<S>{S::CouldCut, S::CouldCut, S::CouldCut, S::Growing, S::CouldCut,
                                      S::CouldCut, S::Planting, S::CouldCut, S::CouldCut, S::Space}));
    EXPECT_EQ(forest->trees[0].key, "tree_01_01");
    EXPECT_EQ(forest->trees[0].workerID, -1);
    // The key of the area record must also find the scene object in the registry, which ties the
    // two results together.
    auto* tree = Object<Tree>("tree_01_01");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->treeGroupId(), "forest_01");

    // A peeling machine with its own piles, the final storages and the huts.
    const AreaInfo* peel = Find("woodPeel_01");
    ASSERT_NE(peel, nullptr);
    EXPECT_EQ(peel->type, AreaType::Peeling);
    EXPECT_EQ(peel->level, 0) << "the tutorial has the new player build it";
    EXPECT_EQ(peel->resStorageID, "woodPeel_01_res");
    // The lookups are asserted first because the line after each one dereferences the result.
    ASSERT_NE(Find("woodPeel_01_pro"), nullptr);
    EXPECT_EQ(Find("woodPeel_01_pro")->id, 101002);
    ASSERT_NE(Find("logStorage_01"), nullptr);
    EXPECT_EQ(Find("logStorage_01")->region, R::LogStorage_1);
    ASSERT_NE(Find("peeledStorage_01"), nullptr);
    EXPECT_EQ(Find("peeledStorage_01")->region, R::PeeledLog_1);
    ASSERT_NE(Find("workerHostel_01"), nullptr);
    EXPECT_EQ(Find("workerHostel_01")->endRegion, R::Foreast_1);
    // The group's piles carry the group's key.
    auto* group = Object<BaseSaveAreaGroup>("logStorage_01");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->areas().size(), 3u);
    // The last of the three piles carries the group's key, the same one under which the registry
    // lists the group.
    EXPECT_EQ(group->areas()[2]->key(), "logStorage_01");
    EXPECT_EQ(group->areas()[0]->GetMaxSaveCount(), 12);
}

TEST(GamePresenter, AreaKindsPorterKeysAndRegistries) {
    EXPECT_TRUE(GamePresenter::IsPorterAreaKey("porterArea_01"));
    EXPECT_TRUE(GamePresenter::IsPorterAreaKey("porterArea_11"));
    // The prefix alone is not enough: number 11 is accepted and 12 is refused.
    EXPECT_FALSE(GamePresenter::IsPorterAreaKey("porterArea_12"));
    EXPECT_FALSE(GamePresenter::IsPorterAreaKey("woodPeel_01"));
    EXPECT_EQ(GamePresenter::GetResType(nullptr), AreaType::Invaild);

    std::vector<AreaInfo> none;
    // With no areas to work on, the request for 5 adds nothing.
    GamePresenter::AddCarryWorker(none, 5);
    EXPECT_TRUE(none.empty());

    Engine::RuntimeOptions o;
    TestSupport::TempFolder dir;
    o.dataRoot = dir.Path();
    // Game objects need a running runtime, and this test has no fixture to provide one. The folder
    // is declared before the runtime and so is removed after it has shut down.
    Engine::Runtime runtime(o);
    GamePresenter presenter;
    auto* first = Engine::GameObject::Create("a")->AddComponent<Worker>();
    auto* second = Engine::GameObject::Create("b")->AddComponent<Worker>();
    presenter.AddWorker("7", first);
    // The key is already taken, so the first worker keeps it and the second is left without a key.
    presenter.AddWorker("7", second);
    EXPECT_EQ(presenter.GetWorker("7"), first);
    EXPECT_EQ(first->key(), "7");
    EXPECT_EQ(second->key(), "");
    EXPECT_EQ(presenter.GetWorker("8"), nullptr);
    EXPECT_EQ(presenter.GetPorterWorker("1"), nullptr);
}

}  // namespace

namespace {

// Each level's floor drawn whole and at a phone's starting zoom, into the build folder's screenshots.
TEST_F(ShippedMap, PicturesOfEveryFloor) {
    const auto dir = std::filesystem::path(Engine::Resources::GeneratedRoot()).parent_path() / "screenshots";
    // Does nothing when the folder is already there from an earlier run.
    std::filesystem::create_directories(dir);
    Engine::GameObject* camGo = Engine::GameObject::Create("GameCamera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->SetBackgroundColor(Engine::Color::FromRGB(0x7DB65A));
    for (int level = 1; level <= 5; ++level) {
        ASSERT_NO_FATAL_FAILURE(Load(level));
        Step(10);
        struct View {
            const char* suffix;
            float size;
            Engine::Vector3 at;
        };
        // The size is half the visible height. The whole view spans 36 units, from y = -37.7 to
        // -1.7, and the phone view 16 units, from -18.5 to -2.5.
        for (const View& v :
             {View{"whole", 18.0f, {0, -19.7f, -10}}, View{"phone", 8.0f, {0, -10.5f, -10}}}) {
            cam->SetOrthographicSize(v.size);
            camGo->transform()->SetPosition(v.at);
            // Called after the camera has been placed, since the camera is what it is given to
            // work from; the frames that follow let the scenery appear before the picture is
            // taken.
            StateManager::OnCallBackICameraState(cam, 0.5f);  // the scenery near the view comes out
            Step(3);
            const std::string file =
                (dir / ("map0" + std::to_string(level) + "_" + v.suffix + ".png")).string();
            // Only the saving is checked. The pictures are not compared with anything.
            EXPECT_TRUE(Engine::RenderSystem::Get().SaveScreenshot(file)) << file;
        }
        // The map goes but the camera stays, as it was made once for all five levels.
        Engine::GameObject::Destroy(root);
        Step();
    }
}

}  // namespace
