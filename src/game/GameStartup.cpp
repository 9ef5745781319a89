#include "game/GameStartup.h"

#include "core/Debuger.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "events/MMEventManager.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "game/StartupFailure.h"
#include "lang/LangComponentTypes.h"
#include "platform/AudioManager.h"
#include "platform/HandleLogManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/UIContextData.h"
#include "scene/GamePresenter.h"
#include "scene/SceneComponentTypes.h"
#include "sim/PlayerHelper.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

namespace {

// The map of the progression level with a camera over its forests, and the layout the presenter reads
// from it; an empty layout (and no map) when the map does not load.
Brenlow::UI::UIContextData LoadLevelMap() {
    Brenlow::UI::UIContextData layout;
    const std::string path =
        "Prefabs/Map/map0" + std::to_string(Brenlow::UI::PlayerHelper::GetProgressionLevel()) + ".prefab";
    auto map = Engine::Resources::Load<Engine::Template>(path);
    if (!map) {
        Engine::Log::Error("GameStartup: the map " + path +
                           " did not load; the level starts without its areas");
        return layout;
    }
    Engine::GameObject* game = Engine::GameObject::Create("GameLayer");
    Engine::GameObject* root = map->Instantiate(game->transform());
    Brenlow::Game::GamePresenter presenter;
    presenter.InitMapView(root->transform(),
                          [&](const Brenlow::UI::UIContextData& read,
                              const Brenlow::Game::GamePresenter::ObjectMap&) { layout = read; });
    Engine::GameObject* cameraObject = Engine::GameObject::Create("GameCamera", game->transform());
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(13.3f);  // the floor's whole width on a portrait screen
    camera->SetBackgroundColor(Engine::Color::FromRGB(0x7DB65A));
    const Engine::Transform* top = root->transform()->Find("LTPos");
    const float y = top ? top->position().y - 13.3f : 0.0f;
    cameraObject->transform()->SetPosition({0, y, -10});
    return layout;
}

}  // namespace

void GameStartup::Boot() {
    Brenlow::Game::RegisterSceneComponentTypes();
    RegisterLangComponentTypes();
    Brenlow::UI::UIComponentTypes::Register();
    Engine::GameObject* debug = Engine::GameObject::Create("Debuger");
    if (!debug) return;
    debug->AddComponent<Debuger>();  // first, so the set-up's developer logs are written
    // The object the native layer sends its messages to, and the forwarding of engine exceptions; both
    // before the build configuration binds the bridge.
    Engine::GameObject* bridge =
        Engine::GameObject::Create(Brenlow::NativeBridge::NativeBridgeManager::ObjectName);
    bridge->AddComponent<Brenlow::NativeBridge::NativeBridgeManager>();
    bridge->AddComponent<Brenlow::NativeBridge::HandleLogManager>();
    // Music and sound effects; the switches come from the settings store.
    AudioManager::Build();
    Engine::GameObject* root = Engine::GameObject::Create("BuildConfig");
    root->AddComponent<BuildConfig>();
    if (StartupFailure::Failed()) return;
    // The UI canvas with the window manager and its layer roots.
    if (auto canvas = Engine::Resources::Load<Engine::GameObject>("UIPrefab/UIRoot")) {
        Engine::Object::Instantiate(canvas.get());
    } else {
        StartupFailure::Report("the UI canvas template UIPrefab/UIRoot did not load");
        return;
    }
    Brenlow::UI::UIManager::I();
    GameManager* gm = GameManager::I();

    // The first map load, as the game layer runs it: events are held while the saved state is read.
    MMEventManager::StopMessage = true;
    gm->ForbidEnterWindow(false);
    gm->CheckClearData();
    Brenlow::UI::UIOutManager::I()->ReadSaveInfo(LoadLevelMap());
    MMEventManager::StopMessage = false;
}
