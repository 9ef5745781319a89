#pragma once

// The real game on a fully built map of a given progression level, reached through the game's own paths:
// a new save on map01 expanded level by level from the expansion window (so the save carries every
// earlier level's porter routes, as a player's does), then every area of the layout opened through the
// facade by its type and levelled up with its window's level-up button (machines built and their
// countdown run out, porters, trucks and forklifts added by their rows), gold granted as the cheat window
// grants it. Header-only so the benchmarks can use it too.
//
//   TestSupport::FullLevelMap map(runtime, 5);
//   map.Boot();                     // a new save expanded to map05, tutorial done
//   std::string why;
//   ASSERT_TRUE(map.BuildEverything(&why)) << why;

#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/DateTime.h"
#include "core/Debuger.h"
#include "core/TimeUtil.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/window/WindowID.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "save/SaveInfoManager.h"
#include "save/TutorialStep.h"
#include "scene/BaseVarRes.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/meta/UIExtensionWindow.h"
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

    // A new save past the tutorial on map01, booted as the desktop program does until production runs,
    // then expanded from the expansion window up to the level; false (with `why`) when a step fails.
    bool Boot(std::string* why = nullptr) {
        Engine::WallClock::UseFixed(
            DateTime(2024, 3, 7, 10, 0, 0).MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
        Engine::PlayerPrefs::SetString(GameManager::ClearDataKey, "value");
        CompleteTutorialPrefs();
        Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 1);
        GameStartup::Boot();
        Debuger::EnableDebugLog(false);
        if (!RunUntilPlayable(1)) {
            if (why) *why = "map01 did not come up";
            return false;
        }
        while (Brenlow::UI::PlayerHelper::GetProgressionLevel() < level)
            if (!Expand(why)) return false;
        return true;
    }

    // Frames until the map of the level is in, restored, its loading window closed and production running.
    bool RunUntilPlayable(int mapLevel, int maxFrames = 600) {
        for (int frames = 0; frames < maxFrames; ++frames) {
            if (Playable(mapLevel)) return true;
            Frame();
        }
        return Playable(mapLevel);
    }

    static bool Playable(int mapLevel) {
        using Brenlow::Game::GameLayer;
        GameLayer* layer = GameLayer::instance;
        Engine::GameObject* map = layer ? layer->GetMap() : nullptr;
        const std::string name = "map0" + std::to_string(mapLevel);
        return map && map->name().rfind(name, 0) == 0 && !layer->GetLoadingWindow() &&
               layer->GetLoadingProgress() == 1.0f && Restored() &&
               Brenlow::Game::GameControl::instance->gameObject() == map &&
               !Brenlow::UI::ProfitManager::I()->StopUpdate();
    }

    // Stands in for the play that meets the next level's expansion: the carriers levelled through their
    // window to the top of this level (which the next level's porter condition never exceeds), the prices
    // in gold and fame granted as the cheat window grants them and the goods it asks for put in store.
    void MeetExpansion() {
        using namespace Brenlow::UI;
        const ProgressionConfig* next =
            ConfigManager::I()->GetProgressionConfig(PlayerHelper::GetProgressionLevel() + 1);
        if (!next) return;
        for (const Target& t : Targets()) {
            const PorterDetailInfo* route = t.type == AreaType::Porter
                                                ? SaveInfoManager::I()->PorterInfo_Save()->TryGet(t.areaID)
                                                : nullptr;
            int bought = 0;
            if (route && route->type == UIPorterType::Stevedore) LevelUpToTop(t, bought, nullptr);
        }
        SaveInfoManager* save = SaveInfoManager::I();
        for (const StringKeyValue& price : next->upgradePrice) {
            const int id = std::stoi(price.key);
            if (id == PropsHelper::PROPID_GOLD)
                PropsHelper::AddGoldNum(BigNum(std::string_view(price.value)));
            if (id == PropsHelper::PROPID_FAME) PropsHelper::AddFame(std::stoi(price.value), true);
            if (id != PropsHelper::PROPID_PEELEDLOG && id != PropsHelper::PROPID_WOOD_PLANK &&
                id != PropsHelper::PROPID_WOOD_STRIP)
                continue;
            const UIRegionType region = id == PropsHelper::PROPID_PEELEDLOG ? UIRegionType::PeeledLog_1
                                                                            : UIRegionType::ProductStorage_1;
            for (const std::string& area : save->RegionToAreaDic()[region]) {
                StorageDetailInfo* st = save->StorageInfo_Save()->TryGet(area);
                if (!st || st->props.empty() || st->props[0].id != id) continue;
                st->props[0].num = std::max(st->props[0].num, std::stoi(price.value));
                break;
            }
        }
    }

    // The expansion window, opened as the HUD's button opens it, once it has checked the condition and
    // the costs (it does so once a second); null when it did not open.
    Brenlow::UI::UIExtensionWindow* OpenExpansion() {
        using namespace Brenlow::UI;
        Engine::WallClock::Advance(1000);  // past the click throttle
        UIManager::I()->ShowWindow(WindowID::WindowID_Extension);
        for (int i = 0; i < 20 && UIManager::I()->IsLoading(); ++i) Frame();
        for (int i = 0; i < 12; ++i) Frame();
        return UIManager::I()->GetGameWindowScript<UIExtensionWindow>(WindowID::WindowID_Extension);
    }

    // One expansion as a player makes it: met, confirmed from the window, and played on until the next
    // level's map runs.
    bool Expand(std::string* why) {
        using namespace Brenlow::UI;
        const int next = PlayerHelper::GetProgressionLevel() + 1;
        MeetExpansion();
        UIExtensionWindow* window = OpenExpansion();
        if (!window || !window->CanLvUp()) {
            if (why) *why = "the expansion to level " + std::to_string(next) + " could not be confirmed";
            return false;
        }
        Engine::WallClock::Advance(1000);
        window->ConfirmBtnOnClick();
        if (!RunUntilPlayable(next)) {
            if (why) *why = "map0" + std::to_string(next) + " did not come up after the expansion";
            return false;
        }
        return true;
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
