#include "game/GameStartup.h"

#include "engine/core/GameObject.h"
#include "events/MMEventManager.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "game/StartupFailure.h"
#include "save/UIContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

void GameStartup::Boot() {
    Engine::GameObject* root = Engine::GameObject::Create("BuildConfig");
    if (!root) return;
    root->AddComponent<BuildConfig>();
    if (StartupFailure::Failed()) return;
    Brenlow::UI::UIManager::I();
    GameManager* gm = GameManager::I();

    // The first map load, as the game layer runs it: events are held while the saved state is read.
    MMEventManager::StopMessage = true;
    gm->ForbidEnterWindow(false);
    gm->CheckClearData();
    Brenlow::UI::UIOutManager::I()->ReadSaveInfo(Brenlow::UI::UIContextData{});
    MMEventManager::StopMessage = false;
}
