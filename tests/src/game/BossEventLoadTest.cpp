/*
 * Checks that porters on the map stand still while the boss buyer's window is loading and walk
 * again if it never appears. The fixture starts the second map, then swaps in an address loader
 * that keeps back the completion callback for the event window and passes other addresses on to
 * the engine. The test asks for the window, sees the porters stopped, and then answers the
 * callback with an error, a wrong template or the right one. Frames have to run after each step,
 * because the loads and the porters advance with the game.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/ResUtility.h"
#include "engine/assets/Assets.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/WaypointWalker.h"
#include "support/GameRun.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

namespace {

using namespace Brenlow::UI;
using Brenlow::Game::GameControl;

constexpr int kBuyer = 610002;  // the boss who buys everything

// The boss buyer's window on the real second map, its template served by a loader the test controls.
class BossEvent : public TestSupport::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start(2));
        // Installed after the map has started, so the start itself doesn't go through this loader.
        ResUtility::SetAddressLoader([this](const std::string& address, ResUtility::AddressDone done) {
            if (address == ResUtility::UIResourceAddress("UIEventWindow")) {
                // Nothing answers the request until the test does, which keeps the load pending
                // for as long as a case needs.
                held = std::move(done);
                return;
            }
            Load(address, std::move(done));
        });
    }
    void TearDown() override {
        // The loader captures this fixture, so it is replaced before the fixture is torn down.
        ResUtility::UseEngineLoader();
        GameRun::TearDown();
    }
    static void Load(const std::string& address, ResUtility::AddressDone done) {
        // Success and failure are separate lambdas that need the same callback; shared ownership
        // keeps it alive until the engine has used one of them.
        auto shared = std::make_shared<ResUtility::AddressDone>(std::move(done));
        Engine::Assets::LoadAsync<Engine::Asset>(
            address, [shared](std::shared_ptr<Engine::Asset> a) { (*shared)(std::move(a), ""); },
            [shared](const Engine::AssetError& e) { (*shared)(nullptr, e.message); });
    }
    // The buyer's visit, as its tap on the map asks for it.
    void Visit() {
        EventDetailInfo e;
        // A new id for each visit, boss-1, boss-2 and so on, because earlier records stay in the
        // saved list and the window is asked for by id alone.
        e.id = "boss-" + std::to_string(++visits);
        e.eventID = kBuyer;
        e.type = UIEventType::bossbuyall;
        e.state = UIEventState::Start;
        e.endTime = 9'999'999'999;
        e.duration = 120;
        SaveInfoManager::I()->EventDetailInfo_Save()->push_back(e);
        UIOutManager::I()->ShowSpecialEventWindow(e.id);
    }
    // Walking porters, and how many of them are held.
    static std::pair<int, int> Porters() {
        // This held is a local count, not the member callback of the same name.
        int all = 0, held = 0;
        for (const auto& [key, actor] : GameControl::instance->GetGamePresenter()->GetPorterMap())
            if (auto* w = dynamic_cast<Brenlow::Game::WaypointWalker*>(actor)) {
                ++all;
                if (w->IsBlockMove()) ++held;
            }
        return {all, held};
    }
    ResUtility::AddressDone held;
    int visits = 0;
};

// However the window's load fails, the porters it stopped walk again; a window that shows holds them.
TEST_F(BossEvent, PortersWalkAgainWhenItsWindowDoesNotShow) {
    const struct {
        const char* load;
        std::function<void(ResUtility::AddressDone&)> end;
        bool shows;
    } cases[] = {
        {"fails", [](ResUtility::AddressDone& done) { done(nullptr, "the disk gave out"); }, false},
        {"hands out another window's template",
         [](ResUtility::AddressDone& done) {
             // Here the load itself succeeds and delivers an asset, so the window has to be turned
             // down for what the template contains.
             Load(ResUtility::UIResourceAddress("UIShopWindow"), std::move(done));
         },
         false},
        {"comes in",
         [](ResUtility::AddressDone& done) {
             Load(ResUtility::UIResourceAddress("UIEventWindow"), std::move(done));
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        // With no porters on the map the comparisons below would pass as 0 equal to 0.
        ASSERT_GT(Porters().first, 0);
        ASSERT_EQ(Porters().second, 0);
        Run(1.0f);
        Visit();
        ASSERT_TRUE(held) << "the event window was not asked for";
        Run(0.5f);
        EXPECT_EQ(Porters().second, Porters().first) << "stopped while the window is on its way";
        c.end(held);
        // The first case calls the callback without moving it away, so it would still be set, and
        // the next case's check for a new request could pass on the old one.
        held = nullptr;
        Run(1.0f);
        EXPECT_EQ(UIManager::I()->IsWindowShown(WindowID::WindowID_Event), c.shows);
        // With four porters, say, the count must be 4 if the window shows and 0 if it doesn't.
        EXPECT_EQ(Porters().second, c.shows ? Porters().first : 0);
        // Closing the window must release the porters too, which also gives the next case its
        // start with none held.
        if (c.shows) UIManager::I()->CloseWindow(WindowID::WindowID_Event);
        Run(1.0f);
        EXPECT_EQ(Porters().second, 0);
    }
}

}  // namespace
