/*
 * Runs the template cache and its object pools against a temporary asset root that holds five
 * small templates. The pool tests call Init first, which loads the role table through InitPrefab;
 * tips and scenery trees fetch their own templates on first request, so those tests step a frame
 * before reading the result. Trucks and tips are free for reuse once inactive, while train cars
 * are found again by their area id. A later InitPrefab hides and detaches the pooled trucks, so
 * the next map can take them over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "scene/BaseRole.h"
#include "scene/GamePrefabs.h"
#include "scene/SceneComponentTypes.h"
#include "scene/WarmTip.h"
#include "scene/actors/BaseAdorn.h"
#include "scene/actors/Golds.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"
#include "support/LogCapture.h"

using namespace Brenlow::Game;
using Brenlow::HomeUI::AdornType;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// The value of m_Text names the child object whose TextMesh shows the tip's words.
constexpr const char* kWarmTip =
    R"({"name": "WarmTip", "components": [{"type": "WarmTip", "fields": {"m_Text": "Text"}}],
  "children": [{"name": "Text", "components": [{"type": "TextMesh", "fields": {"text": "", "fontSize": 40}}]}]})";

// Actor templates in an asset root of the test's own; the others of the table are missing.
class GamePrefabsTest : public AssetTests::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        // The text tables, for the tips' texts.
        std::filesystem::copy(std::filesystem::path(BRENLOW_ASSET_ROOT) / "Lang",
                              std::filesystem::path(assets.Path()) / "Lang",
                              std::filesystem::copy_options::recursive);
        // The files must exist before InitPrefab runs. Truck, TrainCar and Gold belong to its
        // table; the tip and the tree are loaded apart from it.
        Write("Prefabs/role/car/Truck.prefab", R"({"name": "Truck", "components": [{"type": "Truck"}]})");
        Write("Prefabs/role/car/TrainCar.prefab",
              R"({"name": "TrainCar", "components": [{"type": "TrainCar"}]})");
        Write("Prefabs/game/animation/Gold.prefab", R"({"name": "Gold", "components": [{"type": "Golds"}]})");
        Write("Prefabs/dialog/WarmTip.prefab", kWarmTip);
        Write("Prefabs/adorn/NativeTree.prefab",
              R"({"name": "NativeTree", "components": [{"type": "NativeTree"}]})");
        root = GameObject::Create("SceneRoot");
        // The offset tells world from local placement: a truck at world (1, 2, 0) under this root
        // has the local position (-9, -18, 0).
        root->transform()->SetPosition({10, 20, 0});
        prefabs = GameObject::Create("Prefabs")->AddComponent<GamePrefabs>();
    }
    // Loads the table and lets three frames pass for it. A failed ASSERT in here leaves only this
    // helper, and the calling test goes on.
    void Init() {
        int done = 0;
        prefabs->InitPrefab([&] { ++done; });
        Step(3);
        ASSERT_EQ(done, 1);
    }

    GameObject* root = nullptr;
    GamePrefabs* prefabs = nullptr;
};

TEST_F(GamePrefabsTest, LoadsEveryTemplateOnceAndCallsBackOnceWhateverFailed) {
    TestSupport::LogCapture log;
    int done = 0;
    prefabs->InitPrefab([&] { ++done; });
    // The first load is never finished within the call itself; the callback comes in a later
    // frame.
    EXPECT_EQ(done, 0);
    Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GamePrefabs::m_PrefabDic().size(), 3u);  // gold, TrainCar and Truck of the fifteen
    // A later map reuses the cache at once.
    prefabs->InitPrefab([&] { ++done; });
    // No frame was stepped in between, so with a filled cache the callback runs inside the call.
    EXPECT_EQ(done, 2);
}

TEST_F(GamePrefabsTest, ASpawnOfAMissingTemplateIsLoggedAndSpawnsNothing) {
    Init();
    TestSupport::LogCapture log;
    // A missing template gives null and no exception, so callers have to check the result.
    EXPECT_EQ(prefabs->AddRole<BaseRole>("Worker", root->transform(), {}), nullptr);
    bool logged = false;
    for (const auto& e : log.Entries()) logged = logged || e.text.find("Worker") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(GamePrefabsTest, FreeSlotPoolsGiveTheFirstInactiveObjectPlacedAtTheWorldPoint) {
    Init();
    Truck* a = prefabs->GetTruck(root->transform(), {1, 2, 0});
    // The first truck is still active and thus not free, which forces a second one to be made.
    Truck* b = prefabs->GetTruck(root->transform(), {3, 4, 0});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(a->transform()->parent(), root->transform());
    // Both in use: a third.
    Truck* c = prefabs->GetTruck(root->transform(), {});
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    // Two free: the first of them, placed again and left inactive for the caller.
    b->gameObject()->SetActive(false);
    a->gameObject()->SetActive(false);
    // Truck b was released first, yet a is returned: the search follows the order of the pool, not
    // of release.
    EXPECT_EQ(prefabs->GetTruck(root->transform(), {7, 7, 0}), a);
    EXPECT_EQ(a->transform()->position(), (Vector3{7, 7, 0}));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(prefabs->GetTrucks().size(), 3u);
    // A later map frees the pools.
    prefabs->InitPrefab({});
    for (const auto& t : prefabs->GetTrucks()) {
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_EQ(t->transform()->parent(), nullptr);
    }
}

TEST_F(GamePrefabsTest, PerAreaObjectsAreMadeOnceAndAPlacedTrainCarStaysWhereItIs) {
    Init();
    TrainCar* car = prefabs->GetTrainCar(root->transform(), "train_01", {1, 1, 0});
    ASSERT_NE(car, nullptr);
    // The area id alone decides which car is returned; the new position is ignored while the car
    // still has its place on the map.
    EXPECT_EQ(prefabs->GetTrainCar(root->transform(), "train_01", {5, 5, 0}), car);
    EXPECT_EQ(car->transform()->position(), (Vector3{1, 1, 0}));
    EXPECT_NE(prefabs->GetTrainCar(root->transform(), "train_02", {}), car);
    // Detached by a later map, it is placed again at its next request.
    prefabs->HideCacheObjects();
    EXPECT_EQ(prefabs->GetTrainCar(root->transform(), "train_01", {5, 5, 0}), car);
    EXPECT_EQ(car->transform()->position(), (Vector3{5, 5, 0}));
}

TEST_F(GamePrefabsTest, AnAnimatedWarningTipRisesThreeUnitsThenFreesItselfAndIsReused) {
    Init();
    WarmTip* got = nullptr;
    prefabs->ShowWarmTip(root->transform(), {2, 3, 0}, "GE_tip_full", "", true, [&](WarmTip* t) { got = t; });
    Step();  // the template arrives
    ASSERT_EQ(prefabs->GetWarmTips().size(), 1u);
    WarmTip* tip = prefabs->GetWarmTips()[0].Get();
    EXPECT_EQ(tip->text()->text(), "full!");
    EXPECT_EQ(tip->transform()->position(), (Vector3{2, 3, 0}));
    // A frame is 1/30 s, so 18 of them make 0.6 s, half of the animation.
    Step(18);  // 0.6 s: held opaque
    EXPECT_NEAR(tip->text()->color().a, 1.0f, 1e-4f);
    EXPECT_EQ(got, nullptr);
    Step(18);  // 1.2 s: risen and faded
    EXPECT_EQ(got, tip);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->transform()->parent(), nullptr);
    // The tip started at y = 3 and rose by 3. The world position is still 6 after the detaching.
    EXPECT_NEAR(tip->transform()->position().y, 6.0f, 1e-3f);
    EXPECT_LT(tip->text()->color().a, 0.05f);
    // The free tip serves the next request; without the flag it stays shown.
    got = nullptr;
    prefabs->ShowWarmTip(root->transform(), {0, 0, 0}, "GE_tip_full", "", false,
                         [&](WarmTip* t) { got = t; });
    // Without the animation the callback runs inside the call, while an animated tip reports only
    // when it has finished.
    EXPECT_EQ(got, tip);
    // Sixty frames are 2 s, well past the 1.2 s after which an animated tip would have hidden
    // itself.
    Step(60);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(prefabs->GetWarmTips().size(), 1u);
}

TEST_F(GamePrefabsTest, AShownWarningTipFollowsLanguageChangesAndAFreshShowStopsTheOldAnimation) {
    Init();
    WarmTip* tip = nullptr;
    WarmTip::Show(root->transform(), {}, [&](WarmTip* t) { tip = t; });
    Step();
    ASSERT_NE(tip, nullptr);
    int firstDone = 0, secondDone = 0;
    // The language is static and outlives the test, so it is remembered here and set back at the
    // end.
    const int english = BuildConfig::_curLanguage;
    tip->ShowWarm("peeling_label_perminute", "12", true, [&](WarmTip*) { ++firstDone; });
    EXPECT_EQ(tip->text()->text(), "12/min");
    GlobalManager::SetLanguage(*LangTextManager::IdOf("de"));
    EXPECT_EQ(tip->text()->text(), "12/Min.");  // the same value in the new language
    Step(10);
    tip->ShowWarm("", "", true, [&](WarmTip*) { ++secondDone; });  // an empty key keeps the text
    EXPECT_EQ(tip->text()->text(), "12/Min.");
    // Forty frames are about 1.33 s, enough for the second animation. The first would have ended
    // in that time as well, so its count of 0 shows that it was stopped.
    Step(40);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    // Hidden, it no longer listens.
    tip->gameObject()->SetActive(false);
    tip->text()->SetText("hidden");
    // Restores the language and serves as the check too: a tip still listening would overwrite
    // "hidden".
    GlobalManager::SetLanguage(english);
    EXPECT_EQ(tip->text()->text(), "hidden");
}

TEST_F(GamePrefabsTest, SceneryTreesComeFromTheirPoolOrFromTheirTemplate) {
    BaseAdorn* first = nullptr;
    // Works without Init, because the scenery trees do not depend on the role table.
    GamePrefabs::GetAdorn(AdornType::NativeTree, [&](BaseAdorn* t) { first = t; });
    EXPECT_EQ(first, nullptr);  // loading
    Step();
    ASSERT_NE(first, nullptr);
    GamePrefabs::AddAdorn(AdornType::NativeTree, first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    BaseAdorn* again = nullptr;
    GamePrefabs::GetAdorn(AdornType::NativeTree, [&](BaseAdorn* t) { again = t; });
    EXPECT_EQ(again, first);  // at once, from the pool
    // A tree leaves the pool when it is handed out, so the pool holds free trees only.
    EXPECT_TRUE(GamePrefabs::Cache().m_nativeTrees.empty());
}

}  // namespace
