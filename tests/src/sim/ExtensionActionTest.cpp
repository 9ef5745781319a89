/*
 * Checks the map extension by comparing what its query promises with what its execute does. Each
 * case of one table writes the level, carriers, gold and peeled logs, asks for a quote, and then
 * executes. A listener and the windows' callback write to one shared log, which shows whether
 * anything was announced and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AreaEvent.h"
#include "events/MMEventManager.h"
#include "events/RedDotEvent.h"
#include "sim/ExtensionAction.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;

namespace {

// The expansions and the red dots announced, and the windows' part, in the order they came.
struct Announcements : MMEventListener<AreaEvent>, MMEventListener<RedDotEvent> {
    // Listens exactly as long as the object lives, so one made inside a case hears nothing of the
    // other cases.
    Announcements() {
        MMEventManager::AddListener<AreaEvent>(this);
        MMEventManager::AddListener<RedDotEvent>(this);
    }
    ~Announcements() override {
        MMEventManager::RemoveListener<AreaEvent>(this);
        MMEventManager::RemoveListener<RedDotEvent>(this);
    }
    void OnMMEvent(const AreaEvent& e) override {
        // Other area events are left out, so that the log can be compared as a whole.
        if (e.type == CommonEventType::Extension) log.push_back("map:" + std::to_string(e.level));
    }
    void OnMMEvent(const RedDotEvent& e) override {
        if (e.type == RedDotType::Extension) log.push_back(e.show ? "dot:on" : "dot:off");
    }
    std::vector<std::string> log;
};

class ExtensionActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(L::Build());
    }
    // Changes only routes of the Stevedore type; routes of other types keep the layout's level.
    void CarriersAt(int level) {
        for (auto& [id, route] : *save().PorterInfo_Save())
            if (route.type == UIPorterType::Stevedore) route.level = level;
    }
    StorageProp& PeeledLogs() { return save().StorageInfo_Save()->TryGet(L::PeeledLogStorage)->props[0]; }
    static void SetGold(int gold) {
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_GOLD, BigNum(gold), true);
    }
};

// The second level asks all carriers at level 5, 2.5K gold and 20 peeled logs.
TEST_F(ExtensionActionTest, TheQueryFollowsTheNextRowAndTheExecutePaysOnlyWhatItAllows) {
    // The top level is read from the table, so its case still holds when rows are added.
    const int last = config().Progression_Configs.back().level;
    const struct {
        const char* name;
        int level, carriers, gold, peeled;
        bool next, condition, cost;
    } cases[] = {
        {"can pay", 1, 5, 2500, 20, true, true, true},
        {"gold short", 1, 5, 2499, 20, true, true, false},
        {"peeled logs short", 1, 5, 2500, 19, true, true, false},
        {"carriers below the level asked", 1, 4, 2500, 20, true, false, true},
        {"the top level", last, 5, 2500, 20, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All four inputs are written anew in each case, because a case that pays changes the
        // level, the gold and the logs.
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, c.level);
        CarriersAt(c.carriers);
        SetGold(c.gold);
        PeeledLogs().num = c.peeled;
        const ExtensionAction::Quote quote = ExtensionAction::Query();
        EXPECT_EQ(quote.next != nullptr, c.next);
        if (quote.next) {
            EXPECT_EQ(quote.next->level, c.level + 1);
        }
        // Condition and cost are judged apart: carriers at level 4 fail the condition while the
        // cost is still covered. Without a next row both are false, whatever the player owns.
        EXPECT_EQ(quote.conditionMet, c.condition);
        EXPECT_EQ(quote.costCovered, c.cost);
        EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(c.gold)) << "the query paid";

        // Made after the setup and the query, so the log holds only what the execute causes.
        Announcements heard;
        int windowsAt = 0;
        const bool done = ExtensionAction::Execute([&](int level) {
            windowsAt = level;
            heard.log.push_back("windows");
        });
        EXPECT_EQ(done, quote.CanDo());
        // A refused execute must leave everything as the case set it, without a partial payment or
        // an announcement.
        if (!done) {
            EXPECT_EQ(PlayerHelper::GetProgressionLevel(), c.level);
            EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(c.gold));
            EXPECT_EQ(PeeledLogs().num, c.peeled);
            EXPECT_TRUE(heard.log.empty());
            continue;
        }
        EXPECT_EQ(PlayerHelper::GetProgressionLevel(), c.level + 1);
        // The paying case owns exactly the price, 2500 gold and 20 logs, so both end at 0.
        EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0));
        EXPECT_EQ(PeeledLogs().num, 0);
        EXPECT_EQ(windowsAt, c.level + 1);
        // The windows close before the red dot goes and the map switches.
        EXPECT_EQ(heard.log, (std::vector<std::string>{"windows", "dot:off", "map:2"}));
    }
}

}  // namespace
