#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PathConstant.h"
#include "core/ResUtilityJson.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "support/LogCapture.h"

namespace {

using Brenlow::HomeUI::AdornType;
using Brenlow::HomeUI::PathConstant;
using Brenlow::UI::LoadFailure;
using Brenlow::UI::ResUtility;

struct Row {
    int level = 0;
    template <class V>
    void JsonFields(V& v) {
        v("level", level);
    }
};

// An asset system that keeps every load pending until the test finishes it.
class PendingLoads {
public:
    // The installed loader captures this object, so it must stay at one address and outlive the
    // requests. The destructor brings the engine's loader back before the vectors go; otherwise a
    // later load would call into a dead object.
    PendingLoads() {
        ResUtility::ResetGuard();
        ResUtility::SetAddressLoader([this](const std::string& address, ResUtility::AddressDone done) {
            started.push_back(address);
            pending.push_back(std::move(done));
        });
    }
    ~PendingLoads() {
        ResUtility::UseEngineLoader();
        ResUtility::ResetGuard();
    }
    // The number travels as the asset's text and comes back through stoi in Results, which lets a
    // test tell which load was delivered.
    void Succeed(size_t i, int value) {
        pending[i](std::make_shared<Engine::TextAsset>("a", "f", std::to_string(value)), "");
    }
    // A null asset together with a reason is how the loader reports failure.
    void Fail(size_t i, const std::string& why) { pending[i](nullptr, why); }

    std::vector<std::string> started;
    // Index i here belongs to the address at index i in started.
    std::vector<ResUtility::AddressDone> pending;
};

struct Results {
    std::vector<int> loaded;
    std::vector<std::string> failures;
    // The callback holds a pointer to this object, so the Results must live until the last load
    // has ended.
    ResUtility::LoadComplete<Engine::TextAsset> Complete() {
        return [this](std::shared_ptr<Engine::TextAsset> v) { loaded.push_back(std::stoi(v->text())); };
    }
    ResUtility::LoadError Error() {
        return [this](const LoadFailure& f) { failures.push_back(f.message); };
    }
};

TEST(ResUtilityGuard, SecondRequestForTheLoadingKeyIsDroppedWithoutCallback) {
    PendingLoads loads;
    Results r;
    ResUtility::LoadUIResource<Engine::TextAsset>("UIShopWindow", r.Complete(), r.Error());
    ResUtility::LoadUIResource<Engine::TextAsset>("UIShopWindow", r.Complete(), r.Error());
    // Two requests, but a single start: the second never reached the loader, and neither of its
    // callbacks runs later.
    ASSERT_EQ(loads.started, (std::vector<std::string>{"UI_Prefab/UIShopWindow.prefab"}));
    EXPECT_EQ(ResUtility::LoadingKey(), "UIShopWindow");
    loads.Succeed(0, 7);
    EXPECT_EQ(r.loaded, (std::vector<int>{7}));
    EXPECT_TRUE(r.failures.empty());
    EXPECT_EQ(ResUtility::LoadingKey(), "");
}

TEST(ResUtilityGuard, RemembersOneKeyOnly) {
    PendingLoads loads;
    Results r;
    ResUtility::LoadUIResource<Engine::TextAsset>("A", r.Complete(), r.Error());
    ResUtility::LoadUIItem<Engine::TextAsset>("B", r.Complete(), r.Error());  // the two loads share the guard
    ResUtility::LoadUIResource<Engine::TextAsset>("A", r.Complete(), r.Error());
    // B overwrote A as the remembered key, so the second request for A was not recognised as a
    // repeat and started its own load.
    EXPECT_EQ(loads.started,
              (std::vector<std::string>{"UI_Prefab/A.prefab", "UI_Item/B.prefab", "UI_Prefab/A.prefab"}));
    // Any completion clears the key, even one that is not the latest.
    loads.Succeed(1, 2);
    EXPECT_EQ(ResUtility::LoadingKey(), "");
    loads.Succeed(0, 1);
    loads.Succeed(2, 3);
    // Clearing the key cancels nothing: the three loads all deliver, in the order they finished
    // rather than the order they started.
    EXPECT_EQ(r.loaded, (std::vector<int>{2, 1, 3}));
}

TEST(ResUtilityGuard, AfterAFailedLoadTheSameKeyLoadsAgain) {
    PendingLoads loads;
    Results r;
    ResUtility::LoadUIItem<Engine::TextAsset>("TaskItem", r.Complete(), r.Error());
    loads.Fail(0, "no such template");
    EXPECT_EQ(r.failures, (std::vector<std::string>{"no such template"}));
    ResUtility::LoadUIItem<Engine::TextAsset>("TaskItem", r.Complete(), r.Error());
    // The failure released the key, so the second request reached the loader.
    ASSERT_EQ(loads.started.size(), 2u);
    // A failure without an error callback ends silently and still frees the key.
    ResUtility::LoadUIItem<Engine::TextAsset>("OrderItem3", r.Complete(), {});
    loads.Fail(2, "gone");
    EXPECT_EQ(ResUtility::LoadingKey(), "");
    // Still 1, the failure from the first load; the last one had no callback to add to the list.
    EXPECT_EQ(r.failures.size(), 1u);
}

TEST(ResUtilityGuard, AnAssetOfAnotherTypeIsAFailure) {
    PendingLoads loads;
    Results r;
    TestSupport::LogCapture log;
    ResUtility::LoadUIResource<Engine::GameObject>(
        "UIMenuWindow", [&](std::shared_ptr<Engine::GameObject>) { r.loaded.push_back(0); }, r.Error());
    loads.Succeed(0, 1);  // a text where a template was asked for
    EXPECT_TRUE(r.loaded.empty());
    // The loader itself reported success here; the mismatch is found on completion and goes to the
    // error callback, with the address in the message. The key is released as for other failures.
    EXPECT_EQ(r.failures, (std::vector<std::string>{"UI_Prefab/UIMenuWindow.prefab is not a Template"}));
    EXPECT_EQ(ResUtility::LoadingKey(), "");
}

TEST(ResUtilityConfig, ReadsATextAssetOrSaysItIsMissing) {
    // The error string is optional: this call omits it, while the failing one below passes it and
    // also expects the same text in the log.
    auto rows = ResUtility::ReadResourcesCfg<std::vector<Row>>("Progression");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->front().level, 1);
    TestSupport::LogCapture log;
    std::string error;
    EXPECT_FALSE(ResUtility::ReadResourcesCfg<std::vector<Row>>("NoSuchTable", &error).has_value());
    EXPECT_EQ(error, "NoSuchTable not found");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "NoSuchTable not found"));
}

TEST(PathConstants, Addresses) {
    EXPECT_EQ(PathConstant::GetMapPath(3), "Prefabs/Map/map03.prefab");
    // The zero is a fixed prefix and not padding to two digits, so map 10 becomes map010.
    EXPECT_EQ(PathConstant::GetMapPath(10), "Prefabs/Map/map010.prefab");
    EXPECT_EQ(PathConstant::GetDialogPath("WarmTip"), "Assets/Prefabs/dialog/WarmTip.prefab");
    // The file name is the enumerator's own name, so renaming an AdornType value calls for a look
    // at the prefab names too.
    EXPECT_EQ(PathConstant::GetAdornPath(AdornType::AdornTree), "Assets/Prefabs/adorn/AdornTree.prefab");
    EXPECT_EQ(PathConstant::GetAdornPath(AdornType::NativeTree), "Assets/Prefabs/adorn/NativeTree.prefab");
    EXPECT_EQ(ResUtility::UIItemAddress("TaskItem"), "UI_Item/TaskItem.prefab");
}

}  // namespace
