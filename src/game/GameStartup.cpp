#include "game/GameStartup.h"

#include "core/Debuger.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "events/MMEventManager.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "game/StartupFailure.h"
#include "lang/LangComponentTypes.h"
#include "platform/AudioManager.h"
#include "platform/HandleLogManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/UIContextData.h"
#include "scene/SceneComponentTypes.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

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
    Brenlow::UI::UIOutManager::I()->ReadSaveInfo(Brenlow::UI::UIContextData{});
    MMEventManager::StopMessage = false;
}
