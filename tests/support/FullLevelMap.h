#pragma once

// The real game on a fully built map of a given progression level, reached through the game's own paths:
// the level set as the expansion stores it, then every area of the layout opened through the facade by its
// type and levelled up with its window's level-up button (machines built and their countdown run out,
// porters, trucks and forklifts added by their rows), gold granted as the cheat window grants it.
// Header-only so the benchmarks can use it too.
//
//   TestSupport::FullLevelMap map(runtime, 5);
//   map.Boot();                     // a new save on map05, tutorial done
//   std::string why;
//   ASSERT_TRUE(map.BuildEverything(&why)) << why;

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/TimeUtil.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseVarRes.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "tutorial/TutorialStep.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/WindowID.h"
#include "ui/production/UILevelWindowBase.h"

namespace TestSupport {

// Marks every tutorial step and the porter lesson done, as a player past the tutorial has them.
inline void CompleteTutorialPrefs() {
    for (int s = static_cast<int>(TutorialStep::None); s <= static_cast<int>(TutorialStep::Tul_22); ++s)
        Engine::PlayerPrefs::SetString("TutorialSaveKey" + ToString(static_cast<TutorialStep>(s)), "1");
    for (int i = 0; i <= 5; ++i) Engine::PlayerPrefs::SetString("Tutorial_00" + std::to_string(i), "1");
    Engine::PlayerPrefs::SetString("Tul_14_completeAlready", "1");
}

class FullLevelMap {
public:
    FullLevelMap(Engine::Runtime& rt, int level) : rt(rt), level(level) {}

    // One tenth of a second of play on the fixed wall clock.
    void Frame() {
        Engine::WallClock::Advance(100);
        rt.Step(0.1f);
    }

    static bool Restored() {
        return Brenlow::Game::GameControl::instance &&
               !Brenlow::Game::GameControl::instance->GetControlList().empty();
    }

    // A new save past the tutorial at the level, booted as the desktop program does, until production runs.
    bool Boot() {
        Engine::WallClock::UseFixed(
            DateTime(2024, 3, 7, 10, 0, 0).MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
        Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
        CompleteTutorialPrefs();
        Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, level);
        GameStartup::Boot();
        Debuger::EnableDebugLog(false);
        int frames = 0;
        while (frames++ < 300 && !Restored()) Frame();
        while (frames++ < 300 && Brenlow::UI::ProfitManager::I()->StopUpdate()) Frame();
        return Restored() && !Brenlow::UI::ProfitManager::I()->StopUpdate();
    }

    // Levels every harvest, planter, peeling and cutting machine and porter route to the top its rows
    // allow at this level, pass after pass until no window has a level left to buy; false (with `why`)
    // when an area cannot be opened or a machine stays under construction.
    bool BuildEverything(std::string* why) {
        using namespace Brenlow::UI;
        std::string still;
        for (int pass = 0; pass < 8; ++pass) {
            still.clear();
            for (const Target& t : Targets()) {
                int bought = 0;
                if (!LevelUpToTop(t, bought, why)) return false;
                if (bought > 0) still += " " + t.areaID + "+" + std::to_string(bought);
            }
            if (!FinishConstructions(why)) return false;
            if (still.empty()) {
                OpenMines();
                return true;
            }
        }
        if (why) *why = "the map kept offering levels after 8 passes:" + still;
        return false;
    }

    // Areas whose level window has levels left (0 when every one is at its top).
    int LevelsLeft() {
        int left = 0;
        for (const Target& t : Targets()) {
            Brenlow::UI::UILevelWindowBase* w = Open(t);
            if (w && !w->IsMaxLevel()) ++left;
            Close(t);
        }
        return left;
    }

    // Every cave the level lets open, opened with a tap on it as a player does, then the cave and each of
    // its miners hired and trained to the top as the cave window does once paid.
    void OpenMines() {
        using namespace Brenlow::UI;
        MineralCaveInfoSet* caves = SaveInfoManager::I()->MineralCaveInfo_Save();
        if (!caves) return;
        for (size_t i = 0; i < caves->size(); ++i) {
            const std::string areaID = (*caves)[i].areaID;
            Brenlow::Game::GamePresenter* presenter =
                Brenlow::Game::GameControl::instance->GetGamePresenter();
            if ((*caves)[i].state != UIBuildingState::Unlock) {
                if (auto* res = dynamic_cast<Brenlow::Game::BaseRes*>(presenter->GetMapObject(areaID))) {
                    const Engine::Vector3 p = res->transform()->position();
                    Brenlow::Game::GameControl::instance->ClickResTarget(res, {p.x, p.y});
                }
                Frame();
            }
            MineralCaveDetailInfo& cave = *MineralCaveHelper::GetMineralCaveInfo(areaID);
            if (cave.state != UIBuildingState::Unlock) continue;
            for (int level = -1; level != cave.level;) {
                level = cave.level;
                MineralCaveHelper::LvUpCave(cave.id);
            }
            for (size_t m = 0; m < cave.workers.size(); ++m) {
                const int miner = cave.workers[m].id;
                if (!cave.workers[m].unlock) MineralCaveHelper::UnlockMiner(cave.id, miner);
                for (int level = -1; level != cave.workers[m].level;) {
                    level = cave.workers[m].level;
                    MineralCaveHelper::LvUpMiner(cave.id, miner);
                }
            }
            Frame();
        }
    }

private:
    struct Target {
        Brenlow::UI::AreaType type;
        WindowID id;
        std::string areaID;
    };

    std::vector<Target> Targets() const {
        using namespace Brenlow::UI;
        std::vector<Target> out;
        SaveInfoManager* save = SaveInfoManager::I();
        if (!save) return out;
        auto add = [&](auto* set, AreaType type, WindowID id) {
            if (!set) return;
            for (const auto& [areaID, info] : *set) out.push_back({type, id, areaID});
        };
        add(save->HarvestInfo_Save(), AreaType::Harvest, WindowID::WindowID_Harvest);
        add(save->PlanterInfo_Save(), AreaType::Planter, WindowID::WindowID_Planter);
        add(save->PeelingInfo_Save(), AreaType::Peeling, WindowID::WindowID_Peeling);
        add(save->CuttingInfo_Save(), AreaType::Cutting, WindowID::WindowID_Cutting);
        if (PorterInfoSet* porters = save->PorterInfo_Save())
            for (const auto& [areaID, info] : *porters)
                if (info.type == UIPorterType::Stevedore || info.type == UIPorterType::Forklift ||
                    info.type == UIPorterType::LogTruck)
                    out.push_back({AreaType::Porter, WindowID::WindowID_Porter, areaID});
        return out;
    }

    // The saved level of the area behind the window.
    static int Level(const Target& t) {
        using namespace Brenlow::UI;
        SaveInfoManager* save = SaveInfoManager::I();
        auto of = [&](auto* set) {
            const auto* info = set ? set->TryGet(t.areaID) : nullptr;
            return info ? info->level : -1;
        };
        switch (t.type) {
            case AreaType::Harvest:
                return of(save->HarvestInfo_Save());
            case AreaType::Planter:
                return of(save->PlanterInfo_Save());
            case AreaType::Peeling:
                return of(save->PeelingInfo_Save());
            case AreaType::Cutting:
                return of(save->CuttingInfo_Save());
            default:
                return of(save->PorterInfo_Save());
        }
    }

    static bool UnderConstruction(const Brenlow::UI::BaseDetailInfo& info) {
        return info.state == Brenlow::UI::UIBuildingState::Build;
    }

    bool AnyUnderConstruction() const {
        using namespace Brenlow::UI;
        SaveInfoManager* save = SaveInfoManager::I();
        bool any = false;
        if (PeelingInfoSet* set = save->PeelingInfo_Save())
            for (const auto& [id, info] : *set) any = any || UnderConstruction(info);
        if (CuttingInfoSet* set = save->CuttingInfo_Save())
            for (const auto& [id, info] : *set) any = any || UnderConstruction(info);
        return any;
    }

    // A tap on the area as the scene hands it to the facade; the level window once loaded and slid in
    // (none for a machine under construction, which offers its build skip instead).
    Brenlow::UI::UILevelWindowBase* Open(const Target& t) {
        using namespace Brenlow::UI;
        Engine::WallClock::Advance(1000);  // past the click throttle
        if (!UIOutManager::I()->ShowAreaWindow(t.type, BaseAreaContextData(t.areaID))) return nullptr;
        for (int i = 0; i < 20 && UIManager::I()->IsLoading(); ++i) Frame();
        for (int i = 0; i < 5; ++i) Frame();
        return UIManager::I()->GetGameWindowScript<UILevelWindowBase>(t.id);
    }

    void Close(const Target& t) {
        using namespace Brenlow::UI;
        UIManager* ui = UIManager::I();
        ui->CloseWindowDirectly(t.id);
        ui->CloseWindowDirectly(WindowID::WindowID_ADSkip);
        Frame();
    }

    bool LevelUpToTop(const Target& t, int& bought, std::string* why) {
        using namespace Brenlow::UI;
        UILevelWindowBase* w = Open(t);
        if (!w) {
            Close(t);
            if (AnyUnderConstruction()) return true;  // its window comes after the countdown
            if (why) *why = "no level window for " + t.areaID;
            return false;
        }
        for (int guard = 0; guard < 2000 && UIWindowBase::IsAlive(w) && !w->IsMaxLevel(); ++guard) {
            // The cheat window's gold, as much as the next level asks.
            const BigNum short_ = w->Price() - PropsHelper::GetGoldNum();
            if (short_ > BigNum(0)) PropsHelper::AddGoldNum(short_ + BigNum(10000000));
            const int before = Level(t);
            w->LvUpBtnOnClick();
            ++bought;
            // A machine's first level starts its construction and the window gives way to the countdown.
            if (AnyUnderConstruction() || Level(t) == before) break;
        }
        Close(t);
        return true;
    }

    // Runs the clock past every construction's end and frames until the machines report built.
    bool FinishConstructions(std::string* why) {
        for (int i = 0; i < 600 && AnyUnderConstruction(); ++i) {
            Engine::WallClock::Advance(60 * 1000);
            Frame();
        }
        if (AnyUnderConstruction()) {
            if (why) *why = "a machine stayed under construction";
            return false;
        }
        return true;
    }

    Engine::Runtime& rt;
    int level;
};

}  // namespace TestSupport
