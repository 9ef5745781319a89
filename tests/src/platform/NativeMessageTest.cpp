/*
 * Feeds JSON texts to the bridge object the way the native side does and checks what follows. A
 * text goes through the engine's message queue to OnReceiveMessage in the next frame, and from
 * there to the registered listeners, which write into `heard`. StoreGrants sits on the same object
 * and turns reset purchases into diamonds or the offline manager. Rejected texts are recognised by
 * their warning in the log and by the absence of listener and native calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/NativeMessages.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventManager.h"
#include "events/anim/ManagerAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "sim/PropsHelper.h"
#include "sim/StoreGrants.h"
#include "src/platform/PlatformFixture.h"
#include "support/LogCapture.h"

using namespace Brenlow::NativeBridge;
using Brenlow::UI::PropsHelper;

namespace {

// Native messages sent to the bridge object and delivered by the engine in the next frame. The listeners
// write what they hear into one log.
class NativeMessageTest : public PlatformTests::PlatformFixture, public MMEventListener<AnimStartEvent> {
protected:
    struct VideoListener : IVideoRewarded {
        // Keeps a reference to the shared log, not a copy, so the lines of both video listeners
        // interleave in the order the calls came.
        VideoListener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
        void OnVideoRewardedCallback(const std::string& onlyTag) override {
            log.push_back(name + ":" + onlyTag);
        }
        std::vector<std::string>& log;
        std::string name;
    };

    void SetUp() override {
        // Must run first: the base SetUp clears the listener registries, so callbacks added before
        // it would be lost.
        PlatformFixture::SetUp();
        Engine::GameObject* bridge = Engine::GameObject::Create(NativeBridgeManager::ObjectName);
        bridge->AddComponent<NativeBridgeManager>();
        bridge->AddComponent<Brenlow::UI::StoreGrants>();  // as the game has it
        MessageManager::AddVideoRewardedCallback(&first);
        MessageManager::AddVideoRewardedCallback(&second);
        // Builds one callback per message kind, differing in the prefix alone. The lambda keeps
        // the bare pointer, which works because the prefixes passed in are string literals.
        auto product = [this](const char* list) {
            return [this, list](ProductType t, const ProductBean& b) {
                std::string line = std::string(list) + ":" + ToString(t);
                for (const auto& p : b.lists()) line += ":" + p._code + "=" + p._price;
                heard.push_back(line);
            };
        };
        MessageManager::AddGetProductInfoCallback(this, product("info"));
        MessageManager::AddProductBuySuccessCallback(this, product("success"));
        MessageManager::AddBuyHistoryCallback(this, product("history"));
        MessageManager::AddBuyResetCallback(this, product("reset"));
        MessageManager::AddRemoveAdChange(this, [this] { heard.push_back("remove_ad"); });
        MMEventManager::AddListener<AnimStartEvent>(this);
    }
    void TearDown() override {
        // The base class clears the MessageManager registries, but this listener is held by
        // MMEventManager. It is removed by hand so that the event manager does not keep a pointer
        // to a finished test.
        MMEventManager::RemoveListener<AnimStartEvent>(this);
        PlatformFixture::TearDown();
    }
    void OnMMEvent(const AnimStartEvent& e) override {
        // The cast gives null for another kind of context, which is then logged as "anim:other". A
        // manager context is logged as its ID, type and state, such as
        // "anim:manager:81111111:1:1".
        auto* m = dynamic_cast<ManagerAnimContext*>(e.context.get());
        heard.push_back(m ? "anim:manager:" + std::to_string(m->ID) + ":" +
                                std::to_string(static_cast<int>(m->type)) + ":" +
                                std::to_string(static_cast<int>(m->state))
                          : "anim:other");
    }

    void Receive(const std::string& message) {
        Engine::NativeMessages::Send(NativeBridgeManager::ObjectName, "OnReceiveMessage", message);
        // Send does not deliver the message at once. Without this frame the listeners would not
        // have been called when the test makes its checks.
        Step();
    }
    std::vector<std::string> Tokens() const {
        std::vector<std::string> out;
        // Both `at` and `std::get` throw on a call without arguments or with another type first,
        // so a malformed call fails the test instead of being skipped.
        for (const auto& c : native->CallsTo("adjust")) out.push_back(std::get<std::string>(c.args.at(0)));
        return out;
    }

    // Declared ahead of the two video listeners, which are built with a reference to it.
    std::vector<std::string> heard;
    VideoListener first{heard, "first"}, second{heard, "second"};
};

TEST_F(NativeMessageTest, RewardedAdReportsThenPaysEveryListenerInOrder) {
    Android();
    // The stored time is in seconds and the report in minutes. 119 * 60 + 1 = 7141 seconds is one
    // second past 119 minutes and is reported as "120", so a started minute counts in full.
    Engine::PlayerPrefs::SetInt("TotalGameTime_SaveKey", 119 * 60 + 1);
    Receive(R"({"onlyTag":"SPEED_UP","ad_event":"ad_rewarded"})");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:SPEED_UP", "second:SPEED_UP"}));
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"i9tet4", "e5xip8"}));
    const auto props = native->CallsTo("setUserProperty");
    ASSERT_EQ(props.size(), 2u);
    // The leading flag is the one journaled as "once": true for the first ad time and false for
    // the latest, though both carry the same 120 minutes here.
    EXPECT_EQ(props[0].args,
              (Engine::NativeArgs{true, std::string("first_ad_game_time"), std::string("120")}));
    EXPECT_EQ(props[1].args,
              (Engine::NativeArgs{false, std::string("latest_ad_game_time"), std::string("120")}));
    // Reports come before the reward.
    const auto methods = Methods();
    EXPECT_EQ(methods, (std::vector<std::string>{"adjust", "adjust", "setUserProperty", "setUserProperty"}));
}

TEST_F(NativeMessageTest, AdEventsOtherThanTheRewardOnlyReport) {
    Android();
    Receive(R"({"onlyTag":"SPEED_UP","ad_event":"ad_show"})");
    Receive(R"({"onlyTag":"SPEED_UP","ad_event":"ad_close"})");
    Receive(R"({"onlyTag":"AD_OFFLINE","ad_event":"ad_click"})");
    Receive(R"({"onlyTag":"tag_over_interstitial","ad_event":"interstitial_show"})");
    EXPECT_TRUE(heard.empty());
    // The four messages produce one token between them, so three of these events send none. No
    // listener is paid and no property is set.
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"y9doj4"}));
    EXPECT_EQ(native->CountOf("setUserProperty"), 0);
}

// Runs on the desktop without a bound bridge, which shows that a payout from a message does not
// need one. Tags are matched by exact case: "AD_fragment" is accepted as written, while the
// malformed cases below reject "speed_up".
TEST_F(NativeMessageTest, EveryAdTagAndBothVideoTagsPayOut) {
    const char* tags[] = {"MACHINE_BUILD",
                          "ORDER_WAIT",
                          "AUTO_HARVEST",
                          "SPEED_UP",
                          "AD_CASH",
                          "AD_DIAMOND",
                          "AD_EVENT",
                          "AD_OFFLINE",
                          "AD_BUBBLEEVENT",
                          "AD_MARKET",
                          "AD_fragment",
                          "AD_TEMPHIRE_AUTOORDER",
                          "AD_SKIP_TRAINBACKTIME",
                          "tag_skip_Tip",
                          "tag_over_interstitial"};
    for (const char* tag : tags) {
        // The log builds up across messages, so it is emptied to compare the lines of one tag at a
        // time.
        heard.clear();
        Receive(std::string(R"({"onlyTag":")") + tag + R"(","ad_event":"ad_rewarded"})");
        EXPECT_EQ(heard,
                  (std::vector<std::string>{std::string("first:") + tag, std::string("second:") + tag}));
    }
}

TEST_F(NativeMessageTest, StoreMessagesReachTheirListeners) {
    // The product type may arrive as a number or as digits in a string. Type 1 reads as SUB, while
    // both 2 and 3 read as INAPP.
    const struct {
        // `info` may be an array, a string that itself holds a JSON array, or an empty string
        // meaning no products. The history row also shows that "Code" and "PRICE" are accepted in
        // other letter cases, and that a numeric price 0.99 becomes the text "0.99".
        const char* message;
        // An empty list means that the message is accepted but has no listener to call, as with
        // "test".
        std::vector<std::string> heard;
    } cases[] = {
        {R"({"onlyTag":"key_buy_success","key_product_type":1,"info":[]})", {"success:SUB"}},
        {R"({"onlyTag":"key_buy_success","key_product_type":3,"info":""})", {"success:INAPP"}},
        {R"({"onlyTag":"key_buy_success","key_product_type":"2","info":"[{\"code\":\"noads\",\"price\":\"$1\"}]"})",
         {"success:INAPP:noads=$1"}},
        {R"({"onlyTag":"key_buy_history","key_product_type":"3","info":[{"Code":"inapp_diamond_lv1","PRICE":0.99}]})",
         {"history:INAPP:inapp_diamond_lv1=0.99"}},
        {R"({"onlyTag":"product_info","key_product_type":1,"info":[{"code":"a","price":"1"},{"code":"b","price":"2"}]})",
         {"info:SUB:a=1:b=2"}},
        {R"({"onlyTag":"key_buy_err_reset","key_product_type":3,"info":[]})", {"reset:INAPP"}},
        {R"({"onlyTag":"remove_ad"})", {"remove_ad"}},
        {R"({"onlyTag":"test"})", {}},
    };
    for (const auto& c : cases) {
        heard.clear();
        Receive(c.message);
        EXPECT_EQ(heard, c.heard) << c.message;
    }
}

TEST_F(NativeMessageTest, ResetRegrantsDiamondPacksAndTheOfflineManager) {
    Android();
    const struct {
        const char* code;
        int diamonds;
    } packs[] = {{"inapp_diamond_lv1", 50},
                 {"inapp_diamond_lv2", 150},
                 {"inapp_diamond_lv3", 350},
                 {"inapp_diamond_lv4", 800},
                 {"inapp_diamond_lv5", 2500}};
    // The balance carries over from pack to pack, so it is checked against a running sum: 50, 200,
    // 550, 1350 and finally 3850.
    int total = 0;
    for (const auto& p : packs) {
        heard.clear();
        native->ClearCalls();
        Receive(std::string(R"({"onlyTag":"key_buy_err_reset","key_product_type":3,"info":[{"code":")") +
                p.code + R"(","price":"1"}]})");
        total += p.diamonds;
        EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(total)) << p.code;
        const auto events = native->CallsTo("doskelEvent");
        // Guards the indexing below, and also shows that one reset gives one res_get event. The
        // amount in it is that of the pack, not the new balance.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].args.at(0), Engine::NativeValue(std::string("res_get")));
        EXPECT_EQ(events[0].args.at(1),
                  Engine::NativeValue("area_id,main,res_id,diamond,res_evt_key,shop,amount," +
                                      std::to_string(p.diamonds) + ",res_evt_id,-1"));
        // The re-grant comes first, then the reset listeners.
        EXPECT_EQ(heard.back(), std::string("reset:INAPP:") + p.code + "=1");
    }

    heard.clear();
    native->ClearCalls();
    // Mixes a product that has nothing to re-grant, an entry without a code and the offline
    // manager. Missing fields read as empty text, so the three entries are logged as "noads=",
    // "=9" and "inapp_manager_offline=".
    const std::string offline =
        R"({"onlyTag":"key_buy_err_reset","key_product_type":3,"info":[{"code":"noads"},{"price":"9"},{"code":"inapp_manager_offline"}]})";
    Receive(offline);
    EXPECT_TRUE(PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine));
    // The manager's animation event is logged before the reset line, so the grant is already done
    // when the reset listeners run.
    EXPECT_EQ(heard, (std::vector<std::string>{"anim:manager:81111111:1:1",
                                               "reset:INAPP:noads=:=9:inapp_manager_offline="}));
    // Owned now: a second reset grants nothing more.
    heard.clear();
    Receive(offline);
    // The reset listeners are still told about the purchase. What is missing the second time is
    // the animation event of a new grant.
    EXPECT_EQ(heard, (std::vector<std::string>{"reset:INAPP:noads=:=9:inapp_manager_offline="}));
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(total));
    // Covers both deliveries, since the calls were last cleared before the first: granting the
    // manager reports no resource gain.
    EXPECT_EQ(native->CountOf("doskelEvent"), 0);
}

// A message is taken whole or not at all. One bad entry in `info` rejects the good ones beside it,
// so the row with inapp_diamond_lv1 followed by 7 grants nothing.
TEST_F(NativeMessageTest, MalformedMessagesAreLoggedAndIgnored) {
    Android();
    const struct {
        const char* message;
        // A fragment of the expected warning. Out of range numbers are refused too: 1e999 is too
        // large for a double and makes the text invalid, or the info bad when nested in a string,
        // and 99999999999 does not fit in 32 bits.
        const char* why;
    } cases[] = {
        {"not json", "not valid JSON"},
        {"{\"onlyTag\":\"SPEED_UP\"", "not valid JSON"},
        {R"({"onlyTag":"SPEED_UP","ad_event":"ad_rewarded","n":1e999})", "not valid JSON"},
        {R"({"onlyTag":"key_buy_success","key_product_type":1,"info":"[{\"price\":1e999}]"})", "bad info"},
        {"[1,2]", "not a JSON object"},
        {"\"SPEED_UP\"", "not a JSON object"},
        {R"({"ad_event":"ad_rewarded"})", "no onlyTag"},
        {R"({"onlyTag":null,"ad_event":"ad_rewarded"})", "no onlyTag"},
        {R"({"onlyTag":"SPEED_UP"})", "no ad_event"},
        {R"({"onlyTag":"SPEED_UP","ad_event":"ad_paid"})", "unknown ad event ad_paid"},
        {R"({"onlyTag":"speed_up","ad_event":"ad_rewarded"})", "unknown onlyTag speed_up"},
        {R"({"onlyTag":"ORDER","ad_event":"ad_rewarded"})", "unknown onlyTag ORDER"},
        {R"({"onlyTag":"key_buy_success","info":[]})", "no key_product_type"},
        {R"({"onlyTag":"key_buy_success","key_product_type":"inapp","info":[]})", "not a whole number"},
        {R"({"onlyTag":"key_buy_success","key_product_type":1.5,"info":[]})", "not a whole number"},
        {R"({"onlyTag":"key_buy_success","key_product_type":"99999999999","info":[]})", "not a whole number"},
        {R"({"onlyTag":"key_buy_success","key_product_type":[1],"info":[]})", "not a whole number"},
        {R"({"onlyTag":"key_buy_success","key_product_type":1})", "no info"},
        {R"({"onlyTag":"key_buy_success","key_product_type":1,"info":{"code":"noads"}})", "bad info"},
        {R"({"onlyTag":"key_buy_success","key_product_type":1,"info":"[{\"code\":"})", "bad info"},
        {R"({"onlyTag":"key_buy_err_reset","key_product_type":3,"info":[{"code":"inapp_diamond_lv1"},7]})",
         "bad info"},
        {R"({"onlyTag":"key_buy_history","key_product_type":3,"info":[{"code":{"id":1}}]})", "bad info"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that a warning from an earlier message cannot satisfy the
        // checks of this one.
        TestSupport::LogCapture log;
        heard.clear();
        native->ClearCalls();
        Receive(c.message);
        EXPECT_TRUE(heard.empty()) << c.message;
        EXPECT_TRUE(native->Calls().empty()) << c.message;
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, c.why)) << c.message;
        // The warning must also quote the received text unchanged, after its reason, so that the
        // faulty message can be found in the log.
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, std::string("): ") + c.message)) << c.message;
    }
    // Checked once after the loop, because a wrongful grant in an earlier row would still show in
    // the balance.
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(0));
    EXPECT_FALSE(PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine));
}

// An unknown code stops the grant but not the notification: the store layer warns, the balance
// stays at 0, and the reset listeners still receive the product.
TEST_F(NativeMessageTest, UnknownProductsAreNotRegranted) {
    TestSupport::LogCapture log;
    Receive(
        R"({"onlyTag":"key_buy_err_reset","key_product_type":3,"info":[{"code":"inapp_diamond_lv9","price":"1"}]})");
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(0));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "unknown product inapp_diamond_lv9"));
    EXPECT_EQ(heard, (std::vector<std::string>{"reset:INAPP:inapp_diamond_lv9=1"}));
}

// Empty text is treated apart from other text that is not JSON: it is dropped without the "not
// valid JSON" warning.
TEST_F(NativeMessageTest, EmptyMessageIsIgnoredQuietly) {
    TestSupport::LogCapture log;
    Receive("");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
}

}  // namespace
