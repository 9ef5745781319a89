/*
 * Starts the game once to have a save to edit, unlocks two saws and stocks two storages in it,
 * writes both sections out and restarts, so that the scene is built with them. Desk() looks its
 * object up in the running scene, so it is meant for use after Start().
 */
#include "support/BusyReceptionRun.h"

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "save/CuttingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/StorageDetailInfo.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/Reception.h"
#include "sim/PlayerHelper.h"

namespace TestSupport {

using Brenlow::UI::SaveInfoManager;

void BusyReceptionRun::Start() {
    Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 2);
    // The wrapper also ends this method when the inner Start() fails, before the save is touched.
    ASSERT_NO_FATAL_FAILURE(GameRun::Start());
    SaveInfoManager& save = *SaveInfoManager::I();
    for (const char* saw : {"cut_h_01", "cut_v_01"}) {
        auto& m = *save.CuttingInfo_Save()->TryGet(saw);
        m.level = 1;
        m.state = Brenlow::UI::UIBuildingState::Unlock;
    }
    save.WriteSaveInfo(Brenlow::UI::SaveInfoType::Cutting);
    for (const char* storage : {"plankStorage_01", "stripStorage_01"})
        for (auto& prop : save.StorageInfo_Save()->TryGet(storage)->props) prop.num = 400;
    save.WriteSaveInfo(Brenlow::UI::SaveInfoType::Storage);
    Restart();
    ASSERT_TRUE(Restored());
}

Brenlow::Game::Reception* BusyReceptionRun::Desk() {
    using Brenlow::Game::GameControl;
    // Null when the object found is not a Reception.
    return dynamic_cast<Brenlow::Game::Reception*>(
        GameControl::instance->GetGamePresenter()->GetMapObject("reception_01"));
}

}  // namespace TestSupport
