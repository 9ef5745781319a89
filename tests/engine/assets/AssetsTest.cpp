/*
 * Loads assets from files that each test writes into its own root, mostly through the asynchronous
 * calls. A request returns at once, and its success or failure callback runs during a later Step,
 * so the tests check the state before and after stepping. Handles keep a loaded asset alive until
 * they are released, while weak Refs show when an object is really gone. Instances, whole scenes
 * and the immediate Resources calls are covered in the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

using namespace Engine;
using AssetTests::AssetTest;

namespace {

constexpr const char* kItem =
    R"({"name": "Item", "transform": {"position": [0, 100]}, "children": [{"name": "Icon"}]})";

TEST_F(AssetTest, AsyncLoadCompletesOnALaterFrame) {
    Write("UI_Item/Item.prefab", kItem);
    Write("Configs/Table.json", R"([1, 2])");
    std::vector<std::string> log;
    // The callbacks capture locals by reference. That works because they run inside Step, while
    // this test function is still active.
    AssetHandle h =
        Assets::LoadAsync<GameObject>("UI_Item/Item.prefab", [&](std::shared_ptr<GameObject> root) {
            log.push_back(root->name() + "@" + std::to_string(Time::frameCount()));
            // Asked inside a completion: delivered on the frame after.
            Assets::LoadAsync<TextAsset>("Configs/Table.json", [&](std::shared_ptr<TextAsset> t) {
                log.push_back(t->text() + "@" + std::to_string(Time::frameCount()));
            });
        });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Assets::Status(h), AssetStatus::Loading);
    // The first frame delivers the item and issues the nested request from within its callback.
    // That request must wait for frame 2, so the log has one entry here and two after the next
    // Step.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Item@1"}));
    EXPECT_EQ(Assets::Status(h), AssetStatus::Succeeded);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"Item@1", "[1, 2]@2"}));
}

TEST_F(AssetTest, FailuresNameTheAddressAndEndTheLoad) {
    Write("UI_Item/Item.prefab", kItem);
    Write("Data/blob.xyz", "?");
    struct Case {
        const char* address;
        const char* message;
    };
    // The cases fail for different reasons: the file does not exist, the address leaves the root,
    // the extension has no loader, or the file loads but has another type. The last one needs the
    // real Item file written above.
    const Case cases[] = {
        {"UI_Prefab/Missing.prefab",
         "Cannot load 'UI_Prefab/Missing.prefab': 'UI_Prefab/Missing.prefab' not found"},
        {"../secrets.json", "'../secrets.json' is not a valid address"},
        {"Data/blob.xyz", "no loader for '.xyz' files"},
        {"UI_Item/Item.prefab", "'UI_Item/Item.prefab' is a Template, not a TextAsset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        TestSupport::LogCapture logs;
        bool succeeded = false;
        std::vector<AssetError> errors;
        AssetHandle h = Assets::LoadAsync<TextAsset>(
            c.address, [&](std::shared_ptr<TextAsset>) { succeeded = true; },
            [&](const AssetError& e) { errors.push_back(e); });
        Step();
        EXPECT_FALSE(succeeded);
        // Exactly one error must arrive. The assertion also protects the errors[0] accesses that
        // follow.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].address, c.address);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
        EXPECT_TRUE(logs.Has(LogType::Error, c.message));
        EXPECT_EQ(Assets::Status(h), AssetStatus::Failed);
    }
    // Without a failure callback the error is still logged and nothing waits.
    TestSupport::LogCapture logs;
    Assets::LoadAsync<GameObject>("Nope.prefab", [](std::shared_ptr<GameObject>) { FAIL(); });
    Step();
    EXPECT_TRUE(logs.Has(LogType::Error, "Cannot load 'Nope.prefab'"));
}

TEST_F(AssetTest, LoadsAreSharedAcrossAddressFormsAndHeldByHandles) {
    Write("Prefabs/Item.prefab", kItem);
    std::shared_ptr<GameObject> a, b;
    AssetHandle ha = Assets::LoadAsync<GameObject>("Prefabs/Item.prefab", [&](auto r) { a = r; });
    // The same file is addressed with and without the leading "Assets/". Both forms must lead to
    // one shared object, which the pointer comparison confirms.
    AssetHandle hb = Assets::LoadAsync<GameObject>("Assets/Prefabs/Item.prefab", [&](auto r) { b = r; });
    Step();
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    // The Ref does not keep the object alive. Once a and b are reset, only the two handles hold
    // it, so the Ref turns empty exactly when the second handle is released.
    Ref<GameObject> root = a.get();
    a.reset();
    b.reset();
    Assets::Release(ha);
    EXPECT_TRUE(root);  // the other handle still holds it
    Assets::Release(hb);
    EXPECT_FALSE(root);
    EXPECT_EQ(Assets::Status(hb), AssetStatus::None);
}

TEST_F(AssetTest, ReleasedBeforeDeliveryCallsNoOne) {
    Write("Prefabs/Item.prefab", kItem);
    int calls = 0;
    AssetHandle h = Assets::LoadAsync<GameObject>(
        "Prefabs/Item.prefab", [&](auto) { ++calls; }, [&](const AssetError&) { ++calls; });
    // The release comes before the first Step, when nothing has been delivered yet. Both callbacks
    // count into the same variable, so neither success nor failure may be reported.
    Assets::Release(h);
    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetTest, LoadAllTakesTheUnionOfAddressesAndFolders) {
    Write("Items/b.prefab", R"({"name": "B"})");
    Write("Items/a.prefab", R"({"name": "A"})");
    Write("Items/deep/c.prefab", R"({"name": "C"})");
    Write("Items/notes.txt", "notes");
    std::vector<std::string> names;
    std::vector<std::string> texts;
    // Items/a.prefab is named directly and also lies inside the folder, yet it must appear once.
    // The result A, B, C also shows that subfolders are searched and that notes.txt is left out
    // because of its type.
    Assets::LoadAllAsync<GameObject>({"Items/a.prefab", "Items"},
                                     [&](std::vector<std::shared_ptr<GameObject>> all) {
                                         for (auto& g : all) names.push_back(g->name());
                                     });
    Assets::LoadAllAsync<TextAsset>({"Items"}, [&](std::vector<std::shared_ptr<TextAsset>> all) {
        for (auto& t : all) texts.push_back(t->text());
    });
    bool failed = false;
    // One missing address fails the whole request, although "Items" alone could be loaded. The
    // success callback must not run with a partial list.
    Assets::LoadAllAsync<Asset>(
        {"Items", "Missing"}, [](auto) { FAIL(); },
        [&](const AssetError& e) { failed = e.address == "Missing"; });
    TestSupport::LogCapture quiet;
    Step();
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"notes"}));
    EXPECT_TRUE(failed);
}

TEST_F(AssetTest, InstantiateAsyncKeepsLocalPlacementUnderTheParent) {
    Write("UI_Item/Item.prefab", kItem);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
    GameObject* made = nullptr;
    Assets::InstantiateAsync("UI_Item/Item.prefab", parent->transform(), [&](GameObject* go) { made = go; });
    EXPECT_EQ(made, nullptr);
    Step();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), parent);
    // The template's position [0, 100] stays local and gets z = 0. With the parent at x = 10 the
    // world position becomes (10, 100, 0).
    EXPECT_EQ(made->transform()->localPosition(), (Vector3{0.0f, 100.0f, 0.0f}));
    EXPECT_EQ(made->transform()->position(), (Vector3{10.0f, 100.0f, 0.0f}));
    EXPECT_TRUE(made->activeInHierarchy());

    Ref<GameObject> instance = made;
    // The first release succeeds and makes the instance unknown, so a second one returns false.
    // The parent was made with Create and was never a tracked instance. The Ref is checked after a
    // Step, by which time the object is gone.
    EXPECT_TRUE(Assets::ReleaseInstance(made));
    EXPECT_FALSE(Assets::ReleaseInstance(made));  // no longer known
    EXPECT_FALSE(Assets::ReleaseInstance(parent));
    Step();
    EXPECT_FALSE(instance);
}

TEST_F(AssetTest, InstantiateAsyncFailsWhenTheParentDies) {
    Write("UI_Item/Item.prefab", kItem);
    GameObject* parent = GameObject::Create("Parent");
    std::string error;
    Assets::InstantiateAsync(
        "UI_Item/Item.prefab", parent->transform(), [](GameObject*) { FAIL(); },
        [&](const AssetError& e) { error = e.message; });
    // The parent dies between the request and its delivery. The load must then report an error and
    // must not leave an instance without a parent at the top of the scene, which the empty root
    // list checks.
    Object::DestroyImmediate(parent);
    TestSupport::LogCapture quiet;
    Step();
    EXPECT_NE(error.find("its parent was destroyed"), std::string::npos) << error;
    std::vector<GameObject*> roots;
    runtime->activeScene().GetRootGameObjects(roots);
    EXPECT_TRUE(roots.empty());
}

TEST_F(AssetTest, SceneLoadReplacesTheCurrentScene) {
    Write("Scenes/Main.scene", R"({"name": "MainScene", "children": [
        {"name": "Canvas", "components": [{"type": "Probe"}]}, {"name": "GameRoot"}]})");
    GameObject* old = GameObject::Create("OldStuff");
    old->AddComponent<AssetTests::Probe>();
    GameObject* kept = GameObject::Create("Keeper");
    runtime->DontDestroyOnLoad(kept);
    Ref<GameObject> oldRef = old, keptRef = kept;
    // Cleared after the old Probe was added, since its Awake has already been counted. The later
    // value of 1 then belongs to the Probe in the loaded scene alone.
    AssetTests::g_awakes = 0;
    Scene* loaded = nullptr;
    Assets::LoadSceneAsync("Scenes/Main.scene", [&](Scene& s) { loaded = &s; });
    Step();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded, &runtime->activeScene());
    EXPECT_EQ(loaded->name(), "MainScene");
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(AssetTests::g_destroys, 1);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(AssetTests::g_awakes, 1);
    // The file's top object is itself the only root, so paths may begin with "MainScene". The kept
    // object is still alive but does not count among this scene's roots.
    ASSERT_EQ(loaded->rootCount(), 1u);
    EXPECT_NE(GameObject::Find("MainScene/GameRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas"), nullptr);
}

TEST_F(AssetTest, BuiltInResourcesLoadAtOnce) {
    Write("UIPrefab/UITutorialWindow.prefab", R"({"name": "UITutorialWindow"})");
    Write("UIPrefab/Broken.prefab", R"({"name": )");
    Write("Configs/Progression.json", R"({"levels": 3})");
    // Resources addresses leave out the extension, and the result is there without a Step. Loading
    // the same address again gives the same object while window holds it.
    auto window = Resources::Load<GameObject>("UIPrefab/UITutorialWindow");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->name(), "UITutorialWindow");
    EXPECT_EQ(window.get(), Resources::Load<GameObject>("UIPrefab/UITutorialWindow").get());
    auto config = Resources::Load<TextAsset>("Configs/Progression");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->text(), R"({"levels": 3})");
    TestSupport::LogCapture logs;
    EXPECT_FALSE(Resources::Load<GameObject>("UIPrefab/Missing"));
    EXPECT_EQ(logs.Count(LogType::Error), 0);  // missing is an answer, not an error
    // The file exists but is a template, so asking for text gives null. The broken file also gives
    // null, but it logs an error with its name.
    EXPECT_FALSE(Resources::Load<TextAsset>("UIPrefab/UITutorialWindow"));
    EXPECT_FALSE(Resources::Load<GameObject>("UIPrefab/Broken"));
    EXPECT_TRUE(logs.Has(LogType::Error, "UIPrefab/Broken.prefab: not valid JSON"));
}

}  // namespace
