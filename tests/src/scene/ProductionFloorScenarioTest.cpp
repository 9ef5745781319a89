/*
 * Plays two production floors through taps on the game's own windows, then checks that long play
 * gets work done and that a restart brings the same floor back. A test starts its level, builds
 * machines through BuildFromItsWindow and hands over to PlayWithRestarts, which steps frames and
 * takes a FloorScene before and after a restart to compare them. Finished work is counted on the
 * side by the fixture's tally, which the tests read once play is over. Pointers to records and map
 * objects last only until the next restart, so they are looked up again afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "events/window/WindowID.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/FactoryMachine.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/actors/PorterCar.h"
#include "scene/actors/TrackWorker.h"
#include "sim/PlayerHelper.h"
#include "support/AnswerTally.h"
#include "support/FullLevelMap.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/ScenarioLength.h"
#include "support/Screenshot.h"
#include "ui/framework/UIManager.h"
#include "ui/production/UILevelWindowBase.h"

using namespace Brenlow::Game;
using namespace Brenlow::UI;

namespace {

GamePresenter* Presenter() {
    return GameControl::instance->GetGamePresenter();
}

// Counts the unit objects that are switched on themselves, whatever the state of their parents:
// five children with two switched off give 3. A pile without a wood group counts as 0.
int UnitsShown(const BaseSaveArea* pile) {
    int n = 0;
    if (Engine::Transform* look = pile->GetWoodGroup())
        for (int i = 0; i < look->childCount(); ++i) n += look->GetChild(i)->gameObject()->activeSelf();
    return n;
}

// Asks for activeInHierarchy, so a child that is on under a switched-off parent does not count as
// shown. A missing child gives false too.
bool Shown(const Engine::Component* c, const std::string& child) {
    Engine::Transform* t = c->transform()->Find(child);
    return t && t->gameObject()->activeInHierarchy();
}

// A missing child, a child without a TextMesh and an empty label all give the same empty string,
// so callers cannot tell them apart.
std::string Text(const Engine::Component* c, const std::string& child) {
    Engine::Transform* t = c->transform()->Find(child);
    auto* text = t ? t->gameObject()->GetComponent<Engine::TextMesh>() : nullptr;
    return text ? text->text() : "";
}

// What the production floor shows that the saved records decide: the piles' units, each machine's look,
// label, empty plot and countdown, and every porter with its kind and level label.
struct FloorScene {
    struct Machine {
        int look = 0;
        std::string label;
        bool plot = false, countdown = false;
        bool operator==(const Machine&) const = default;
    };
    struct Porter {
        std::string kind, label;
        bool operator==(const Porter&) const = default;
    };
    // Both maps are filled under the same keys; PlayWithRestarts relies on this when it reads a
    // capacity after testing only that the pile is there.
    std::map<std::string, int> piles, capacity;
    std::map<std::string, Machine> machines;
    std::map<std::string, Porter> porters;
    std::set<std::string> workers;
    // This takes in the piles, whose counts may differ across a restart, so PlayWithRestarts
    // compares machines, porters and workers one by one and not whole scenes.
    bool operator==(const FloorScene&) const = default;

    // Reads what the scene objects show, not the save records, so that PlayWithRestarts can hold
    // one against the other.
    static FloorScene Take() {
        FloorScene s;
        for (const auto& [key, res] : Presenter()->GetBaseVarResMap()) {
            if (auto* pile = dynamic_cast<BaseSaveArea*>(res)) {
                s.piles[key] = UnitsShown(pile);
                s.capacity[key] = pile->GetMaxSaveCount();
            }
            if (auto* group = dynamic_cast<BaseSaveAreaGroup*>(res))
                for (const BaseSaveArea* pile : group->areas()) {
                    // A group's piles are summed under the group's one key, starting from the 0
                    // that operator[] makes: piles showing 3 and 4 units give 7.
                    s.piles[key] += UnitsShown(pile);
                    s.capacity[key] += pile->GetMaxSaveCount();
                }
            if (auto* m = dynamic_cast<FactoryMachine*>(res))
                s.machines[key] = {m->GetAnimationIndex(), Text(m, "Level"), Shown(m, "Lv0"),
                                   Shown(m, "TimeDown")};
        }
        for (const auto& [id, actor] : Presenter()->GetPorterMap()) {
            // An actor of neither type gets no entry here, and so shows up as a shortfall against
            // the saved stevedores that PlayWithRestarts adds up.
            if (auto* w = dynamic_cast<TrackWorker*>(actor))
                s.porters[id] = {"on foot", w->levelText() ? w->levelText()->text() : ""};
            else if (auto* car = dynamic_cast<PorterCar*>(actor))
                s.porters[id] = {car->GetResName(), car->levelText() ? car->levelText()->text() : ""};
        }
        for (const auto& [id, worker] : Presenter()->GetWorkerMap()) s.workers.insert(id);
        return s;
    }
};

std::ostream& operator<<(std::ostream& o, const FloorScene& s) {
    for (const auto& [k, m] : s.machines)
        o << k << " look " << m.look << " " << m.label << (m.plot ? " plot" : "")
          << (m.countdown ? " countdown" : "") << "; ";
    for (const auto& [k, n] : s.piles) o << k << "=" << n << " ";
    o << "; " << s.porters.size() << " porters, " << s.workers.size() << " workers";
    return o;
}

// The level-1 and level-2 floors as a player runs them: machines bought from their windows after a tap
// on their plot, their countdown run out on the clock, then long play with the program restarted on its
// saves every few minutes.
class ProductionFloorScenario : public TestSupport::GameRun {
protected:
    // The player is handed the fixture's own Frame, so the frames a gesture needs pass through the
    // same stepping as those the test runs itself.
    TestSupport::GamePlayer player{[this] { Frame(); }};
    TestSupport::AnswerTally tally;

    // Gives null when the object is of another type as well as when there is none, so one check
    // covers both. FactoryMachine callers can leave the template argument out.
    template <class T = FactoryMachine>
    static T* MapObject(const std::string& key) {
        return dynamic_cast<T*>(Presenter()->GetMapObject(key));
    }

    // A tap on the machine's plot, then on its window's build button; the window as it opened.
    void BuildFromItsWindow(const std::string& key, WindowID id) {
        FactoryMachine* m = MapObject(key);
        ASSERT_TRUE(m) << key;
        player.BringIntoView(m->transform()->position());
        Engine::WallClock::Advance(1000);  // past the click throttle
        player.TapWorld(m->transform()->position());
        // Goes on as soon as the window is up and gives up after 20 frames, leaving the assertion
        // below to report a window that never came.
        for (int i = 0; i < 20 && !UIManager::I()->IsWindowShown(id); ++i) Frame();
        auto* window = UIManager::I()->GetGameWindowScript<UILevelWindowBase>(id);
        ASSERT_TRUE(window && UIManager::I()->IsWindowShown(id)) << "a tap on " << key << " opens its window";
        for (int i = 0; i < 5; ++i) Frame();  // slid in
        ASSERT_TRUE(player.Tap(*window, "Container/DownRoot/UnlockBtn")) << key;
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_FALSE(UIManager::I()->IsWindowShown(id)) << "the build start closes the window";
    }

    // The whole width of the floor, the camera as far out as the player can pinch it.
    void ShowWholeFloorAround(Engine::Vector3 world) {
        Engine::Camera* camera = Modules::Core::touch::GestureControl::m_Instance->GetGesTureCamera();
        // The zoom is set before the view is moved, so the position is brought into view at the
        // size it will be pictured at.
        camera->SetOrthographicSize(13.3f);
        player.BringIntoView(world);
    }

    // Every porter stands on the floor (never at the world's origin or off the map).
    void ExpectPortersOnTheFloor() {
        Engine::Transform* map = GameLayer::instance->GetMap()->transform();
        // World y grows upwards, so LTPos holds the smallest x and the largest y, and RBPos the
        // reverse. The check below allows one unit of slack on each side: with lt.x at -10, a
        // porter at x -10.5 passes and one at -11 fails, as the comparisons are strict.
        const Engine::Vector3 lt = map->Find("LTPos")->position(), rb = map->Find("RBPos")->position();
        for (const auto& [id, actor] : Presenter()->GetPorterMap()) {
            const Engine::Vector3 p = actor->transform()->position();
            EXPECT_TRUE(p.x > lt.x - 1.0f && p.x < rb.x + 1.0f && p.y < lt.y + 1.0f && p.y > rb.y - 1.0f)
                << "porter " << id << " at " << p.x << ", " << p.y;
        }
    }

    // Plays `minutes`, the program restarted every `restartEvery` minutes: each restart shows the same
    // floor from the saves, and every saved carrier is on the map again.
    void PlayWithRestarts(int minutes, int restartEvery) {
        for (int m = 1; m <= minutes; ++m) {
            // A minute is 60 rounds of 10 frames, 600 in all, with the porters checked in rounds
            // 0, 15, 30 and 45.
            for (int s = 0; s < 60; ++s) {
                for (int f = 0; f < 10; ++f) Frame();
                if (s % 15 == 0) ExpectPortersOnTheFloor();
            }
            // The last minute is not followed by a restart, so the caller finds the floor as play
            // left it: 4 minutes with a restart every 2 restart once, after minute 2.
            if (m % restartEvery != 0 || m == minutes) continue;
            const FloorScene before = FloorScene::Take();
            Restart();
            // A fatal failure leaves only this helper and not the test, which is why the tests
            // call it inside ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(Restored());
            const FloorScene after = FloorScene::Take();
            // Machines, porters and workers as they were; the piles show their saved stock (a unit a
            // carrier was picking up at the restart is back on its pile until the pick-up is replayed).
            EXPECT_EQ(after.machines, before.machines)
                << "minute " << m << "\nbefore: " << before << "\nafter:  " << after;
            EXPECT_EQ(after.porters, before.porters) << "minute " << m;
            EXPECT_EQ(after.workers, before.workers) << "minute " << m;
            for (const auto& [key, info] : *SaveInfoManager::I()->StorageInfo_Save()) {
                // Storages with no pile on this floor and storages with no goods are passed over;
                // at() would throw for the first and props[0] would read from an empty list for
                // the second.
                if (!after.piles.count(key) || info.props.empty()) continue;
                // A pile shows no more than it can hold: 12 saved units on a pile with a capacity
                // of 8 must show as 8.
                EXPECT_EQ(after.piles.at(key), std::min(info.props[0].num, after.capacity.at(key)))
                    << key << ", minute " << m;
            }
            // The comparison of the porters before and after would also pass if one were missing
            // both times, so their number is held against the saved routes as well.
            size_t saved = 0;
            for (const auto& [id, route] : *SaveInfoManager::I()->PorterInfo_Save())
                saved += route.stevedores.size();
            EXPECT_EQ(after.porters.size(), saved) << "minute " << m;
        }
    }
};

TEST_F(ProductionFloorScenario, Map01PortersCarryFromTheForestThroughTheNewPeelerAndTheFloorReloadsAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Start());
    SaveInfoManager& save = *SaveInfoManager::I();
    ASSERT_EQ(save.PeelingInfo_Save()->TryGet("woodPeel_01")->level, 0)
        << "the first peeler is the player's to build";

    ASSERT_NO_FATAL_FAILURE(BuildFromItsWindow("woodPeel_01", WindowID::WindowID_Peeling));
    PeelingDetailInfo* peeler = save.PeelingInfo_Save()->TryGet("woodPeel_01");
    EXPECT_EQ(peeler->state, UIBuildingState::Build);
    // Gives the scene a few frames to put the countdown up before it is looked for.
    for (int i = 0; i < 12; ++i) Frame();
    FactoryMachine* machine = MapObject("woodPeel_01");
    EXPECT_TRUE(Shown(machine, "TimeDown")) << "the build countdown stands over the plot";
    EXPECT_NE(Text(machine, "TimeDown/Text"), "");
    TestSupport::SaveScreenshot("map01_peeler_countdown");

    ASSERT_NO_FATAL_FAILURE(PlayWithRestarts(TestSupport::ScenarioMinutes(30, 4), 2));
    // The records and the map were made again at each restart.
    peeler = SaveInfoManager::I()->PeelingInfo_Save()->TryGet("woodPeel_01");
    // The pointer taken before play belongs to a map that the restarts have replaced.
    machine = MapObject("woodPeel_01");
    EXPECT_EQ(peeler->state, UIBuildingState::Unlock) << "built once its countdown ran out";
    EXPECT_FALSE(Shown(machine, "TimeDown"));
    EXPECT_GT(tally.worked["woodPeel_01"], 0) << "logs peeled";
    for (const char* route : {"porterArea_01", "porterArea_02", "porterArea_03"})
        EXPECT_GT(tally.putDowns[route], 0) << route << " carried goods between its piles";
    player.BringIntoView(machine->transform()->position());
    TestSupport::SaveScreenshot("map01_porters_and_peeler");
}

TEST_F(ProductionFloorScenario, Map02CarriersAndBothSawsMakePlanksAndStripsAndTheFloorReloadsAsItWas) {
    {
        // The level map object lives only for this block and is gone before the first window is
        // tapped.
        TestSupport::FullLevelMap map(*runtime, 2);
        std::string why;
        ASSERT_TRUE(map.Boot(&why)) << why;
    }
    SaveInfoManager& save = *SaveInfoManager::I();
    // A std::map is walked in key order, so the saws cut_h_01 and cut_v_01 are built first and the
    // peeler last, whatever the order written here. Both saws use the same window id, so the
    // window has to close after the first build before the second can wait for it to open.
    for (const auto& [key, id] : std::map<std::string, WindowID>{{"woodPeel_01", WindowID::WindowID_Peeling},
                                                                 {"cut_h_01", WindowID::WindowID_Cutting},
                                                                 {"cut_v_01", WindowID::WindowID_Cutting}})
        ASSERT_NO_FATAL_FAILURE(BuildFromItsWindow(key, id));
    EXPECT_EQ(save.CuttingInfo_Save()->TryGet("cut_h_01")->state, UIBuildingState::Build);
    EXPECT_EQ(save.CuttingInfo_Save()->TryGet("cut_v_01")->state, UIBuildingState::Build);
    EXPECT_EQ(save.CuttingInfo_Save()->TryGet("cut_v_01")->level, 1) << "the first saw of its kind is free";

    ASSERT_NO_FATAL_FAILURE(PlayWithRestarts(TestSupport::ScenarioMinutes(30, 4), 2));
    for (const char* key : {"woodPeel_01", "cut_h_01", "cut_v_01"})
        EXPECT_GT(tally.worked[key], 0) << key << " worked";
    for (const char* route :
         {"porterArea_01", "porterArea_02", "porterArea_03", "porterArea_04", "porterArea_05"})
        EXPECT_GT(tally.putDowns[route], 0) << route << " carried goods between its piles";
    // The two amounts are added, so a stock of either product is enough.
    EXPECT_GT(PlayerHelper::StoredGoods(PropsHelper::PROPID_WOOD_PLANK) +
                  PlayerHelper::StoredGoods(PropsHelper::PROPID_WOOD_STRIP),
              0)
        << "planks and strips reach the product storages";
    ShowWholeFloorAround(MapObject("woodPeel_01")->transform()->position());
    TestSupport::SaveScreenshot("map02_production_floor");
}

}  // namespace
