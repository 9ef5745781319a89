#include "game/GameStartup.h"

#include "core/Debuger.h"
#include "core/StartupFailure.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "lang/LangComponentTypes.h"
#include "media/AudioManager.h"
#include "platform/HandleLogManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "scene/SceneComponentTypes.h"
#include "sim/StoreGrants.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/framework/UIManager.h"

void GameStartup::Boot() {
    if (!BootServices()) return;
    // The world: the game camera and the layer that loads the map of the progression level behind the
    // loading window from its first frame on; the map's scene root then runs the game's data start-up.
    if (auto layer = Engine::Resources::Load<Engine::GameObject>(GameLayerTemplate)) {
        Engine::Object::Instantiate(layer.get());
    } else {
        StartupFailure::Report(std::string("the game layer template ") + GameLayerTemplate + " did not load");
    }
}

bool GameStartup::ProgressSaved(std::string* folder) {
    const Brenlow::UI::SaveInfoManager* save = Brenlow::UI::SaveInfoManager::Find();
    if (!save || (!save->SavesFailing() && !save->HasPendingWrites())) return true;
    if (folder) *folder = Brenlow::UI::PathUtilsEx::FilesDir();
    return false;
}

bool GameStartup::BootServices() {
    Brenlow::Game::RegisterSceneComponentTypes();
    RegisterLangComponentTypes();
    Brenlow::UI::UIComponentTypes::Register();
    Engine::GameObject* debug = Engine::GameObject::Create("Debuger");
    if (!debug) return false;
    debug->AddComponent<Debuger>();  // first, so the set-up's developer logs are written
    // The object the native layer sends its messages to, and the forwarding of engine exceptions; both
    // before the build configuration binds the bridge.
    Engine::GameObject* bridge =
        Engine::GameObject::Create(Brenlow::NativeBridge::NativeBridgeManager::ObjectName);
    bridge->AddComponent<Brenlow::NativeBridge::NativeBridgeManager>();
    bridge->AddComponent<Brenlow::NativeBridge::HandleLogManager>();
    bridge->AddComponent<Brenlow::UI::StoreGrants>();  // grants every store purchase, once
    // Music and sound effects; the switches come from the settings store.
    AudioManager::Build();
    Engine::GameObject* root = Engine::GameObject::Create("BuildConfig");
    root->AddComponent<BuildConfig>();
    if (StartupFailure::Failed()) return false;
    // The UI canvas with the window manager and its layer roots.
    if (auto canvas = Engine::Resources::Load<Engine::GameObject>("UIPrefab/UIRoot")) {
        Engine::Object::Instantiate(canvas.get());
    } else {
        StartupFailure::Report("the UI canvas template UIPrefab/UIRoot did not load");
        return false;
    }
    Brenlow::UI::UIManager::I();
    GameManager::I();
    return !StartupFailure::Failed();
}
