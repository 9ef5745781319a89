#include "ui/framework/UIOutManager.h"

#include "config/ConfigManager.h"
#include "game/GameManager.h"

namespace Brenlow::UI {

bool UIOutManager::ReadConfig() {
    return ConfigManager::I()->Initialize();
}

void UIOutManager::ReadSaveInfo(const UIContextData& data) {
    iniOver = false;
    GameManager* gm = GameManager::I();
    if (!gm) return;
    gm->Initialize(data);
    iniOver = gm->InitializeOver();
}

void UIOutManager::CompleteLvTul(int level) {
    // The tutorial's step table comes with the tutorial; until then no level has pending steps.
    (void)level;
}

}  // namespace Brenlow::UI
