/*
 * Checks the two asset loaders, LoadUtil with callbacks and handles and ResUtility with its
 * loading guard, against real files in the test asset folder. A load started with a callback
 * finishes only when the test steps the runtime, so each test starts it, steps, then looks at the
 * results. The built-in templates are the exception and are returned directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LoadUtil.h"
#include "core/PathConstant.h"
#include "core/ResUtility.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using Brenlow::HomeUI::PathConstant;
using Brenlow::UI::ResUtility;
using Quorvel::Util::LoadUtil;

namespace {

// Loads from the small asset folder of the tests, on a runtime stepped by hand.
class Loaders : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        // The old root is read before it is replaced, and the test folder is in place before the
        // engine starts. TearDown stops the engine first, then gives the root back. The guard is
        // static, so it is cleared at both ends to keep a leftover key from swallowing a load in
        // another test.
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(std::string(BRENLOW_TEST_DATA) + "/assets");
        EngineTest::SetUp();
        ResUtility::ResetGuard();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Resources::SetRoot(previousRoot);
        ResUtility::ResetGuard();
    }
    std::string previousRoot;
};

TEST_F(Loaders, MapInstantiatesUnderTheGameRootOnALaterFrame) {
    Engine::GameObject* root = Engine::GameObject::Create("GameRoot");
    // The offset tells the placements apart: had the map kept its world position, its local x
    // under this parent would be 5 - 100 = -95 instead of 5.
    root->transform()->SetLocalPosition({100, 0, 0});
    Engine::GameObject* map = nullptr;
    // The handle list is shared and may hold entries from earlier tests, so the check compares
    // against this count, not zero.
    const size_t kept = LoadUtil::handleList().size();
    LoadUtil::InstantiateAsync(PathConstant::GetMapPath(1), root->transform(),
                               [&](Engine::GameObject* go) { map = go; });
    EXPECT_EQ(map, nullptr);  // never inside the call
    EXPECT_EQ(LoadUtil::handleList().size(), kept + 1);
    Step(2);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->transform()->parent(), root->transform());
    EXPECT_EQ(map->transform()->localPosition(), Engine::Vector3(5, 6, 0));  // local placement kept
    EXPECT_NE(map->transform()->Find("Reception"), nullptr);
    EXPECT_TRUE(LoadUtil::ReleaseInstance(map));
    Engine::GameObject* other = Engine::GameObject::Create("other");
    // An object that LoadUtil did not instantiate is turned down with false.
    EXPECT_FALSE(LoadUtil::ReleaseInstance(other));
}

TEST_F(Loaders, FailuresReachTheErrorCallbackOrEndSilently) {
    TestSupport::LogCapture log;
    std::vector<std::string> errors;
    int loaded = 0;
    // Two loads fail: map 2 has an error callback and map 9 has none. One recorded address proves
    // the first was reported and the second ended without a call.
    LoadUtil::LoadRes<Engine::GameObject>(
        PathConstant::GetMapPath(2), [&](std::shared_ptr<Engine::GameObject>) { ++loaded; },
        [&](const Engine::AssetError& e) { errors.push_back(e.address); });
    LoadUtil::LoadRes<Engine::GameObject>(PathConstant::GetMapPath(9),
                                          [&](std::shared_ptr<Engine::GameObject>) { ++loaded; });
    Step(2);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"Prefabs/Map/map02.prefab"}));
    LoadUtil::ReleaseAllRes();  // failed and live handles alike; nothing breaks
}

TEST_F(Loaders, GuardedWindowLoadThroughTheAssetSystem) {
    int opened = 0;
    auto open = [&](std::shared_ptr<Engine::GameObject> t) {
        ++opened;
        EXPECT_EQ(t->name(), "UITestWindow");
    };
    ResUtility::LoadUIResource<Engine::GameObject>("UITestWindow", open, {});
    // The first load is still pending and holds the key, so no second window opens.
    ResUtility::LoadUIResource<Engine::GameObject>("UITestWindow", open, {});  // a double tap: dropped
    Step(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ResUtility::LoadingKey(), "");
    // Completion cleared the key, so the same name loads again and the count reaches 2.
    ResUtility::LoadUIResource<Engine::GameObject>("UITestWindow", open, {});
    Step(2);
    EXPECT_EQ(opened, 2);
}

TEST_F(Loaders, BuiltInTemplatesReadAtOnce) {
    auto tutorial = ResUtility::LoadUIResource<Engine::GameObject>("UITutorialWindow");
    ASSERT_NE(tutorial, nullptr);
    // Finding a child shows that the template came with its contents, not as a bare object.
    EXPECT_NE(tutorial->transform()->Find("Mask"), nullptr);
    // An unknown name gives null from the direct form, which has no callback to report to.
    EXPECT_EQ(ResUtility::LoadUIResource<Engine::GameObject>("UINoSuchWindow"), nullptr);
    EXPECT_EQ(ResUtility::LoadItemResource<Engine::GameObject>("TaskItem"), nullptr);
}

}  // namespace
