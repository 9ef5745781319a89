/*
 * Sets up a playable floor in three layers of lifetime: the configuration is initialized once per
 * process, the runtime and map template once per suite, and the floor once per test. SetUp creates
 * the managers first, then the floor and its hand-made root, and steps frames until the presenter
 * reports the map loaded. TearDown also resets the speed ratio, message stop and clock, which are
 * global and would leak into the next test.
 */
#include "support/MachineFloor.h"

#include "config/ConfigManager.h"
#include "config/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/WallClock.h"
#include "events/MMEventManager.h"
#include "save/SaveInfoManager.h"
#include "scene/GamePrefabs.h"
#include "scene/SceneComponentTypes.h"

namespace TestSupport {

using Brenlow::Game::GameControl;
using Brenlow::Game::GamePrefabs;

HeardEnds::HeardEnds() {
    MMEventManager::AddListener<AnimEndEvent>(this);
}
HeardEnds::~HeardEnds() {
    MMEventManager::RemoveListener<AnimEndEvent>(this);
}
void HeardEnds::OnMMEvent(const AnimEndEvent& e) {
    all.push_back({e.animType, e.context, Engine::Time::time()});
}

namespace {

const Brenlow::UI::ConfigManager& Shipped() {
    // Built on the first call and not deleted, so each test's ConfigManager is constructed from it
    // without running Initialize again.
    static const Brenlow::UI::ConfigManager* shipped = [] {
        auto* config = new Brenlow::UI::ConfigManager();
        EXPECT_TRUE(config->Initialize()) << config->LastError();
        return config;
    }();
    return *shipped;
}

}  // namespace

void MachineFloorTest::SetUpTestSuite() {
    folder = new TempFolder();
    Engine::RuntimeOptions o;
    o.dataRoot = folder->Path();
    o.seed = 12345;
    runtime = new Engine::Runtime(o);
    Brenlow::Game::RegisterSceneComponentTypes();
    map = new std::shared_ptr<Engine::Template>(
        Engine::Resources::Load<Engine::Template>("Prefabs/Map/map02.prefab"));
}

void MachineFloorTest::TearDownTestSuite() {
    // Reverse order of creation: the template goes before its runtime, and the runtime before the
    // folder that is its dataRoot.
    delete map;
    delete runtime;
    delete folder;
}

double MachineFloorTest::Now() {
    return Engine::Time::time();
}

void MachineFloorTest::SetUp() {
    ASSERT_TRUE(*map);
    Engine::WallClock::UseFixed(1'700'000'000'000);
    Engine::GameObject::Create("ConfigManager")->AddComponent<Brenlow::UI::ConfigManager>(Shipped());
    Engine::GameObject::Create("SaveInfoManager")->AddComponent<Brenlow::UI::SaveInfoManager>();
    mapObject = (*map)->Instantiate();
    // The map's own root would run the game's start-up; this one is started by hand.
    if (auto* own = mapObject->GetComponent<GameControl>()) Engine::Object::DestroyImmediate(own);
    root = mapObject->AddComponent<HandRoot>();
    root->m_GamePrefabs = mapObject->GetComponent<GamePrefabs>();
    bool loaded = false;
    root->GetGamePresenter()->InitMap(root->m_GamePrefabs.Get(), mapObject->transform()->Find("Floor"),
                                      [&](const Brenlow::UI::UIContextData&) { loaded = true; });
    // Gives the callback up to 60 frames of 1/30 s, two seconds of game time, to arrive.
    for (int i = 0; i < 60 && !loaded; ++i) Step();
    ASSERT_TRUE(loaded);
}

void MachineFloorTest::TearDown() {
    Brenlow::Game::GameConfig::m_globalSpeedRatio = 1.0f;
    MMEventManager::StopMessage = false;
    // mapObject is still null if SetUp stopped at its first assertion, because TearDown runs even
    // then.
    for (Engine::GameObject* go :
         {mapObject, Engine::GameObject::Find("ConfigManager"), Engine::GameObject::Find("SaveInfoManager")})
        if (go) Engine::Object::Destroy(go);
    Step();
    Engine::WallClock::UseSystem();
}

}  // namespace TestSupport
