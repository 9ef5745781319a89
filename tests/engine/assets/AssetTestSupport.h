/*
 * Gives the asset tests a component to put into templates and a fixture with a temporary asset
 * root. A test writes its files with Write and loads them by relative address, and the templates
 * create Probe objects by their registered name. Probe counts its awakenings and destructions in
 * two globals, which the fixture sets to zero before each test.
 */
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/json/EnumNames.h"
#include "engine/math/AnimationCurve.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace AssetTests {

enum class Site { Bottom = 0, Middle = 1, Top = 2 };
// The unnamed parameter only selects this overload by its type, and its value is not used. The
// returned span points into a static array, so it stays valid after the call.
inline std::span<const Engine::EnumName<Site>> EnumNames(Site) {
    static constexpr std::array<Engine::EnumName<Site>, 3> names{
        {{"Bottom", Site::Bottom}, {"Middle", Site::Middle}, {"Top", Site::Top}}};
    return names;
}

// Inline variables exist once in the whole program, so every source file that includes this header
// sees the same counts.
inline int g_awakes = 0;
inline int g_destroys = 0;

// A component with one field of every kind templates know.
class Probe : public Engine::Component {
public:
    float speed = 0.0f;
    int count = 0;
    bool flag = false;
    std::string label;
    Site site = Site::Bottom;
    Engine::Color tint;
    Engine::Vector2 size;
    Engine::Vector3 offset;
    std::vector<int> ids;
    std::vector<Engine::Vector2> points;
    Engine::Ref<Engine::GameObject> self;
    Engine::Ref<Engine::Transform> arm;
    Engine::Ref<Probe> other;
    std::vector<Engine::Ref<Engine::Transform>> stops;
    Engine::Ref<Engine::GameObject> itemTemplate;
    Engine::AssetRef<Engine::TextAsset> table;
    Engine::AnimationCurve curve;

    // Hands each member to the visitor by reference together with its template key, so a visitor
    // can read or fill it. A new member has to be added here too, or visitors will not see it.
    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("count", count);
        v("flag", flag);
        v("label", label);
        v("site", site);
        v("tint", tint);
        v("size", size);
        v("offset", offset);
        v("ids", ids);
        v("points", points);
        v("self", self);
        v("arm", arm);
        v("other", other);
        v("stops", stops);
        v("itemTemplate", itemTemplate);
        v("table", table);
        v("curve", curve);
    }

    void Awake() override { ++g_awakes; }
    void OnDestroy() override { ++g_destroys; }
};

// A runtime with an asset root of its own, filled by the test.
class AssetTest : public TestSupport::EngineTest {
protected:
    // The old root is remembered before it is replaced. The counters are cleared last, so a test
    // starts from zero.
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot_ = Engine::Resources::Root();
        Engine::Resources::SetRoot(assets.Path());
        Engine::ComponentRegistry::Register<Probe>("Probe");
        g_awakes = 0;
        g_destroys = 0;
    }
    // The runtime is taken down while the test's root is still set, and the earlier root returns
    // afterwards.
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Resources::SetRoot(oldRoot_);
    }
    // Creates missing folders and replaces an existing file. Binary mode keeps line ends as given,
    // and the temporary stream closes at the end of the statement, so the file is complete on
    // return.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = std::filesystem::path(assets.Path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    TestSupport::TempFolder assets;

private:
    std::string oldRoot_;
};

}  // namespace AssetTests
