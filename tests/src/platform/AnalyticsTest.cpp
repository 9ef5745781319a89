/*
 * Calls the reporting helpers on the Android path and checks what the recorded native layer
 * received: event names with a joined item string, tokens, and user properties. A test triggers a
 * sender, then reads the recorded calls back in order through Events or Tokens, or through CallsTo
 * for user properties. State that the senders depend on, such as the progression level, card
 * counts, sent markers and the rewarded-ad counter, lives in PlayerPrefs, so tests seed or inspect
 * it by key before or after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "platform/EventReportManager.h"
#include "save/KeyValue.h"
#include "src/platform/PlatformFixture.h"
#include "support/LogCapture.h"

using namespace Brenlow::NativeBridge;
using Engine::NativeArgs;

namespace {

// Reports as the phone's native layer receives them: event name and the joined pair list.
class AnalyticsTest : public PlatformTests::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Android();
        SetProgressionLevel(4);
    }
    void TearDown() override {
        // The switch is set through a static call, so it would outlast this fixture object.
        // Turning it off here rather than in the test body also covers a test that ends early on a
        // failed ASSERT.
        Debuger::EnableDebug(false);
        PlatformFixture::TearDown();
    }
    static void SetProgressionLevel(int level) {
        Engine::PlayerPrefs::SetInt("ProgressionConfig_SaveKey", level);
    }

    // The defaulted comparison lets EXPECT_EQ compare whole vectors, so order and number of events
    // count as well as their text. PrintTo is found by gtest and makes a failure read as
    // name(items).
    struct Event {
        std::string name, items;
        bool operator==(const Event&) const = default;
        friend void PrintTo(const Event& e, std::ostream* os) { *os << e.name << "(" << e.items << ")"; }
    };
    // Argument 0 is the event name and argument 1 the joined pairs. at() and std::get throw when
    // an argument is missing or has another type, so a changed native call fails the test instead
    // of comparing something else.
    std::vector<Event> Events() const {
        std::vector<Event> out;
        for (const auto& c : native->CallsTo("doskelEvent"))
            out.push_back({std::get<std::string>(c.args.at(0)), std::get<std::string>(c.args.at(1))});
        return out;
    }
    std::vector<std::string> Tokens() const {
        std::vector<std::string> out;
        for (const auto& c : native->CallsTo("adjust")) out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }
};

TEST_F(AnalyticsTest, ReportsOfTheChannelWithTheirPairsInOrder) {
    // Pairs that the DKHelper reports with an area put ahead of their own; the 4 comes from SetUp.
    // The plain SendReport row and the EventReportManager rows don't start with it, so their
    // expected strings are written out in full.
    const std::string prefix = "area_id,main,progress_level,4,";
    const struct {
        const char* name;
        std::function<void()> send;
        const char* event;
        std::string items;
    } cases[] = {
        {"counting without amount or id", [] { DKHelper::SendCountingReport("recruit_guests", 0, ""); },
         "counting", prefix + "target_key,recruit_guests"},
        {"counting with both", [] { DKHelper::SendCountingReport("finish_order", 3, "order_7"); }, "counting",
         prefix + "target_key,finish_order,amount,3,target_id,order_7"},
        {"counting negative amount", [] { DKHelper::SendCountingReport("auto_order", -2, "x"); }, "counting",
         prefix + "target_key,auto_order,target_id,x"},
        {"upgrade of an area", [] { DKHelper::SendUpgradeReport("forest_01", 5); }, "upgrade",
         prefix + "target_key,levels_up,target_id,forest_01,levels,5"},
        {"upgrade with a key", [] { DKHelper::SendUpgradeReport("caves", "cave_1", 2); }, "upgrade",
         prefix + "target_key,caves,target_id,cave_1,levels,2"},
        {"upgrade from pairs",
         [] {
             // A zero passed as a pair is still sent, as time_cost,0 shows. The counting report
             // differs: an amount of 0 or -2 drops out together with its key, and so does an empty
             // id.
             DKHelper::SendUpgradeReport({Brenlow::UI::KeyValue("target_key", "progress_levels_up"),
                                          Brenlow::UI::KeyValue("levels", 1),
                                          Brenlow::UI::KeyValue("time_cost", 0)});
         },
         "upgrade", prefix + "target_key,progress_levels_up,levels,1,time_cost,0"},
        {"upgrade with a null pair",
         [] { DKHelper::SendUpgradeReport({Brenlow::UI::KeyValue(nullptr, nullptr)}); }, "upgrade",
         prefix + ","},
        {"unlock", [] { DKHelper::SendUnlockReport("machine", "cut_1", 1); }, "unlock",
         prefix + "target_key,machine,target_id,cut_1,levels,1"},
        {"tutorial", [] { DKHelper::SendTutorialReport(DKHelper::G_harvest); }, "guide",
         prefix + "guide_evt_key,harvest"},
        {"mission", [] { DKHelper::SendMissionReport(12, "daily"); }, "mission",
         prefix + "mission_id,12,mission_type,daily"},
        {"res_get without event id",
         [] { DKHelper::SendResGetReport("diamond", "finish_train_order", 30, ""); }, "res_get",
         prefix + "res_id,diamond,res_evt_key,finish_train_order,amount,30"},
        {"res_get with event id", [] { DKHelper::SendResGetReport("cash", "pig", 7, "ev9"); }, "res_get",
         prefix + "res_id,cash,res_evt_id,ev9,res_evt_key,pig,amount,7"},
        {"res_use without event id", [] { DKHelper::SendResUseReport("diamond", "coins", 12, ""); },
         "res_use", prefix + "res_id,diamond,res_evt_key,coins,amount,12"},
        {"res_use with event id", [] { DKHelper::SendResUseReport("diamond", "manager", 5, "ev2"); },
         "res_use", prefix + "res_id,diamond,res_evt_key,manager,res_evt_id,ev2,amount,5"},
        {"button", [] { DKHelper::SendBtnClickReport("progress_entry"); }, "button_click",
         prefix + "button_id,progress_entry"},
        {"plain report",
         [] {
             // Values are joined as they come, with no area pairs added. The null becomes an empty
             // field but keeps its place, giving two commas in a row: k,1,,v.
             DKHelper::SendReport("custom", {"k", 1, nullptr, "v"});
         },
         "custom", "k,1,,v"},
        {"button event", [] { EventReportManager::OnButtonEvent("forest_01", "btn_up"); }, "button_click",
         "area_id,forest_01,scene_id,main,pos,-1,button_id,btn_up"},
        {"buy button", [] { EventReportManager::OnBuyButtonEvent("shop", "inapp_diamond_lv1"); },
         "pay_btnshow", "area_id,shop,scene_id,main,pos,-1,item_id,inapp_diamond_lv1"},
        {"buy button without item", [] { EventReportManager::OnBuyButtonEvent("shop", ""); }, "pay_btnshow",
         "area_id,shop,scene_id,main,pos,-1,item_id,-1"},
        {"diamonds gained", [] { EventReportManager::OnDiamondEvent("shop", false, 350, "-1"); }, "res_get",
         "area_id,main,res_id,diamond,res_evt_key,shop,amount,350,res_evt_id,-1"},
        {"diamonds used", [] { EventReportManager::OnDiamondEvent("speed", true, 8, "e1"); }, "res_use",
         "area_id,main,res_id,diamond,res_evt_key,speed,amount,8,res_evt_id,e1"},
    };
    for (const auto& c : cases) {
        // Without clearing, Events would also return the reports of earlier rows. Comparing with a
        // one-element list then catches a sender that reports twice as well as one that sends the
        // wrong text.
        native->ClearCalls();
        c.send();
        EXPECT_EQ(Events(), (std::vector<Event>{{c.event, c.items}})) << c.name;
    }
}

TEST_F(AnalyticsTest, ProgressLevelIsReadAtEachReport) {
    DKHelper::SendTutorialReport("cut");
    // The same call is made before and after this change. A level remembered from the first report
    // would put 4 in both events instead of 4 and then 7.
    SetProgressionLevel(7);
    DKHelper::SendTutorialReport("cut");
    EXPECT_EQ(Events(), (std::vector<Event>{{"guide", "area_id,main,progress_level,4,guide_evt_key,cut"},
                                            {"guide", "area_id,main,progress_level,7,guide_evt_key,cut"}}));
}

TEST_F(AnalyticsTest, AdButtonReportSwapsItsArgumentsAndAsksForAVideo) {
    native->SetAnswer("hasVideo", true);
    // This helper takes the ad id first and the area second, while OnAdButtonEvent takes the area
    // first. Both must give the same items, with area_id,speed_area in front and
    // ad_id,ADID_SPEED_UP at the end.
    DKHelper::AdBtnShowReport("ADID_SPEED_UP", "speed_area");
    native->SetAnswer("hasVideo", false);
    EventReportManager::OnAdButtonEvent("speed_area", "ADID_SPEED_UP");
    const std::string items =
        "area_id,speed_area,scene_id,main,ad_type,video,flags,{},pos,-1,ad_id,ADID_SPEED_UP";
    // Works on a copy, so the template keeps its {} for the next call. The placeholder must be
    // present: replace throws if find returns npos.
    auto with = [&](const char* flags) {
        std::string s = items;
        return s.replace(s.find("{}"), 2, flags);
    };
    EXPECT_EQ(Events(), (std::vector<Event>{{"ad_btnshow", with("has_ad")}, {"ad_btnshow", with("no_ad")}}));
    // One question to the native layer per report: the answer changed from true to false in
    // between, and has_ad followed by no_ad shows that it is not remembered.
    EXPECT_EQ(native->CountOf("hasVideo"), 2);
}

TEST_F(AnalyticsTest, DeveloperLogLines) {
    Debuger::EnableDebug(true);
    TestSupport::LogCapture log;
    // Only target_key is passed in; the area and level pairs in the expected line are added by the
    // call. The log form writes key=value with two spaces between pairs, unlike the commas sent to
    // the native layer.
    DKHelper::SendReportWithAreaID("upgrade", {"target_key", "levels_up"});
    DKHelper::SendUserSetReport("first_ad_game_time", "120", true);
    DKHelper::SendUserSetReport("latest_ad_game_time", "120", false);
    DKHelper::AdBtnShowReport("ADID_OFFLINE", "offline");
    AdjustHelper::SendReport(AdjustHelper::Video_offline);
    EXPECT_TRUE(log.Has(
        Engine::LogType::Info,
        "VantorLog3:DK埋点 eventID:upgrade content:area_id=main  progress_level=4  target_key=levels_up  <"));
    EXPECT_TRUE(log.Has(Engine::LogType::Info,
                        "VantorLog1:DK埋点 用户属性first_ad_game_time value:120 setOnce:True<"));
    EXPECT_TRUE(
        log.Has(Engine::LogType::Info, "DK埋点 用户属性latest_ad_game_time value:120 setOnce:False<"));
    EXPECT_TRUE(log.Has(Engine::LogType::Info,
                        "VantorLog1:DK埋点 广告按钮显示埋点ad_id:ADID_OFFLINE area_id:offline<"));
    EXPECT_TRUE(log.Has(Engine::LogType::Info, "VantorLog1:Adjust埋点 eventID:q9lwb4<"));
    // Three values make one full pair and a key without a value. The null key and the absent value
    // both turn into empty text, leaving a lone = after the separator.
    EXPECT_EQ(DKHelper::PairsText({"a", 1, nullptr}), "a=1  =");
    // Direct events write no log line.
    const size_t before = log.Entries().size();
    EventReportManager::OnButtonEvent("a", "b");
    EXPECT_EQ(log.Entries().size(), before);
}

TEST_F(AnalyticsTest, UserProperties) {
    DKHelper::SendUserSetReport("latest_sum_coins", "1.5K", false);
    DKHelper::SendUserSetReport("first_ad_game_time", "3", true);
    const auto props = native->CallsTo("setUserProperty");
    ASSERT_EQ(props.size(), 2u);
    // The set-once flag is the last parameter of the helper but the first native argument. Values
    // travel as text, so "1.5K" arrives unchanged.
    EXPECT_EQ(props[0].args, (NativeArgs{false, std::string("latest_sum_coins"), std::string("1.5K")}));
    EXPECT_EQ(props[1].args, (NativeArgs{true, std::string("first_ad_game_time"), std::string("3")}));
}

TEST_F(AnalyticsTest, ManagerCardsInTableOrder) {
    auto* config = Brenlow::UI::ConfigManager::I();
    ASSERT_NE(config, nullptr);
    // The config manager is reached through a shared instance, so its rows are replaced here and
    // emptied again at the end to keep them from later tests.
    config->Manager_Configs.clear();
    // Deliberately not in id order. The rows 5003, 5001, 5002 hold -4, 3 and 1, which gives
    // [0,3,1]; sorting by id would give [3,1,0].
    for (int id : {5003, 5001, 5002}) {
        Brenlow::UI::ManagerConfig row;
        row.id = id;
        config->Manager_Configs.push_back(row);
    }
    Engine::PlayerPrefs::SetInt("PropFlagHead5001", 3);
    Engine::PlayerPrefs::SetInt("PropFlagHead5002", 1);
    Engine::PlayerPrefs::SetInt("PropFlagHead5003", -4);  // read as at least 0
    DKHelper::SendManagerCardNum();
    const auto props = native->CallsTo("setUserProperty");
    // All the counts go out in a single property, not one for each manager.
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].args,
              (NativeArgs{false, std::string("latest_current_managercards"), std::string("[0,3,1]")}));
    config->Manager_Configs.clear();
}

TEST_F(AnalyticsTest, OncePerRunMarkers) {
    EXPECT_TRUE(DKHelper::CanSendInThisTime("progress_entry"));
    DKHelper::SendInThisTime("progress_entry");
    EXPECT_FALSE(DKHelper::CanSendInThisTime("progress_entry"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SendInThisTime_progress_entry"), 1);
    DKHelper::SendInThisTime("other");
    DKHelper::ClearSendInThisTimeKey();
    EXPECT_TRUE(DKHelper::CanSendInThisTime("progress_entry"));
    EXPECT_FALSE(DKHelper::CanSendInThisTime("other"));  // only the progress entry is cleared
    // The marker is normally stored as 1. A 2 blocks sending too, so the check is not a comparison
    // with exactly 1.
    Engine::PlayerPrefs::SetInt("SendInThisTime_odd", 2);
    EXPECT_FALSE(DKHelper::CanSendInThisTime("odd"));
}

TEST_F(AnalyticsTest, RewardedAdMilestones) {
    // Each entry is the stored count before the ad is added, so 0 stands for the first rewarded ad
    // and 24 for the twenty-fifth.
    const int milestones[] = {0, 1, 2, 3, 5, 7, 9, 11, 13, 16, 19, 24};
    // Matched to milestones by index: both arrays must keep the same length and order.
    const char* tokens[] = {"e5xip8", "d4yjo7", "o7nyz2", "s3jud6", "g7vgr2", "n6ozy9",
                            "b2alm5", "c3zkn6", "l4qbw7", "v6grg9", "t4ite7", "w7fqh2"};
    std::vector<std::string> expected;
    // Goes on past the last milestone to show that later ads send the common token alone. Thirty
    // ads and twelve milestones make 42 tokens in all.
    for (int count = 0; count < 30; ++count) {
        expected.push_back("i9tet4");
        // The milestone token is expected directly after the common one of the same ad; swapping
        // the two sends would fail the comparison.
        for (size_t m = 0; m < std::size(milestones); ++m)
            if (milestones[m] == count) expected.push_back(tokens[m]);
        EventReportManager::OnAdEvent("ad_rewarded");
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("bk_pux_ui_event_ad_ad_rewarded"), count + 1);
    }
    EXPECT_EQ(Tokens(), expected);
}

TEST_F(AnalyticsTest, OtherAdEventsSendNoMilestone) {
    EventReportManager::OnAdEvent("ad_show");
    EventReportManager::OnAdEvent("ad_close");
    EventReportManager::OnAdEvent("ad_click");
    EventReportManager::OnAdEvent("interstitial_show");
    EventReportManager::OnAdEvent("");
    // Five events, the empty name among them, yield one token in total.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"y9doj4"}));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("bk_pux_ui_event_ad_ad_rewarded"));
    // The fifth rewarded ad (count 4) sends only the common token; the sixth its milestone too.
    Engine::PlayerPrefs::SetInt("bk_pux_ui_event_ad_ad_rewarded", 4);
    EventReportManager::OnAdEvent("ad_rewarded");
    EventReportManager::OnAdEvent("ad_rewarded");
    // The recorded calls were not cleared, so the token from the first part of the test still
    // leads the list.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"y9doj4", "i9tet4", "i9tet4", "g7vgr2"}));
}

}  // namespace
