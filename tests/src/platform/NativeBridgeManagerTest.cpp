/*
 * Exercises the static calls of NativeBridgeManager against a native layer that records what it is
 * asked and returns preset answers. The tests move between three states: the desktop, a phone with
 * the bridge bound, and a phone without a binding. A call's effect is read from the recorded
 * native calls, the listeners' log, the captured engine log or the report journal. Platform,
 * binding and debug flag are shared static state, so the fixture resets them around each test, and
 * loops that change platform reset them again for each row.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/LogUtil.h"
#include "core/TimeUtil.h"
#include "engine/core/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/io/WallClock.h"
#include "engine/json/Json.h"
#include "engine/platform/NativeJournal.h"
#include "platform/NativeBridgeManager.h"
#include "src/platform/PlatformFixture.h"
#include "support/JournalLines.h"
#include "support/LogCapture.h"

using namespace Brenlow::NativeBridge;
using Engine::NativeArgs;
using Engine::NativeValue;
using PlatformTests::PlatformFixture;
using TestSupport::JournalLines;

namespace {

using Bridge = NativeBridgeManager;

class NativeBridgeTest : public PlatformFixture {
protected:
    // Records the video and purchase listeners' calls.
    struct Heard : IVideoRewarded {
        // Holds one line per callback in the order they arrive, so comparing the whole vector
        // checks order and count as well as content.
        std::vector<std::string> log;
        void OnVideoRewardedCallback(const std::string& onlyTag) override {
            log.push_back("video:" + onlyTag);
        }
    } heard;

    // The registries keep the address of `heard`, a member of the test object. The fixture's
    // TearDown clears them while that object still exists, so no listener outlives it.
    void ListenToVideosAndPurchases() {
        MessageManager::AddVideoRewardedCallback(&heard);
        MessageManager::AddProductBuySuccessCallback(&heard, [this](ProductType t, const ProductBean& b) {
            std::string line = std::string("bought:") + ToString(t);
            // Appends ":code=price" for each product, so a SUB purchase of inapp_sub at 999 reads
            // "bought:SUB:inapp_sub=999". A bean without products leaves just the type.
            for (const auto& p : b.lists()) line += ":" + p._code + "=" + p._price;
            heard.log.push_back(line);
        });
    }

    // A paid action's checks in order: a debug build grants at once (off the phone the debug flag is on, so
    // even offline), a release build without a network shows the tip, otherwise the phone is asked with
    // `nativeCall`. `granted` is what the listeners hear of an immediate grant.
    void ExpectDebugThenNetworkThenPlatform(const std::function<void()>& action, const std::string& granted,
                                            const std::string& nativeCall) {
        // Registered once, ahead of the loop: the rows reset the platform and the binding but
        // leave the registries alone.
        ListenToVideosAndPurchases();
        const struct {
            const char* name;
            // `debug` is handed to the native layer in the android rows alone. The desktop rows do
            // not apply it and rely on the desktop's own debug answer.
            bool android, debug, online;
            std::vector<std::string> calls;
            bool granted;
        } cases[] = {
            {"desktop", false, true, true, {}, true},
            {"desktop offline", false, true, false, {}, true},
            {"phone debug offline", true, true, false, {"isDebug"}, true},
            {"phone release offline", true, false, false, {"isDebug", "showNetworkTip"}, false},
            {"phone release online", true, false, true, {"isDebug", nativeCall}, false},
        };
        // The online release phone has to stay the last row. Its recorded calls are still there
        // when the helper returns, and the callers read the arguments of `nativeCall` from them.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Engine::Platform::Reset();
            // Drops the binding left by a preceding phone row. Android() binds again where a row
            // needs it.
            Bridge::ReleaseBridge();
            if (c.android) Android(c.debug);
            if (!c.online) Offline();
            heard.log.clear();
            // Comes after the platform setup, so the comparison below sees the action's own calls
            // and nothing from binding.
            native->ClearCalls();
            action();
            // The full list of names is compared, not just the presence of one. In the offline
            // release row this proves that the action stops after the tip and does not go on to
            // `nativeCall`.
            EXPECT_EQ(Methods(), c.calls);
            EXPECT_EQ(heard.log, c.granted ? std::vector<std::string>{granted} : std::vector<std::string>{});
        }
    }
};

TEST_F(NativeBridgeTest, OffAndroidDefaults) {
    // With the clock held still, the two GetServerTime checks below can compare exact values. On a
    // running clock the two reads could fall in different milliseconds.
    Engine::WallClock::UseFixed(1700000000123);
    Bridge::InitBridge();
    // InitBridge runs on the desktop too, but it binds no class there.
    EXPECT_FALSE(Bridge::IsBound());
    EXPECT_TRUE(LogUtil::_isDebug);
    EXPECT_TRUE(Bridge::IsDebug());
    EXPECT_TRUE(Bridge::HasVideo());
    EXPECT_FALSE(Bridge::IsLowOS());
    EXPECT_FALSE(Bridge::IsRemoveAd());
    EXPECT_FALSE(Bridge::IsShowBanner());
    // The height depends on the state: 100 on the desktop, 20 on a bound phone and 0 on a phone
    // without a binding, as the later tests show.
    EXPECT_EQ(Bridge::GetBannerHeight(), 100);
    EXPECT_EQ(Bridge::getUserVersionCode(), 0);
    EXPECT_EQ(Bridge::getAppVersionCode(), 0);
    EXPECT_EQ(Bridge::GetAppVersionName(), "0.0.1");
    EXPECT_EQ(Bridge::GetPackageName(), "");
    EXPECT_EQ(Bridge::GetABTestFlag("any"), "a");
    EXPECT_EQ(Bridge::GetServerTime(), 1700000000123);
    EXPECT_EQ(Bridge::GetServerTime(), Quorvel::Util::TimeUtil::GetCurTimeM());
    // The fixed clock is global, so it is released again for the code that runs after this.
    Engine::WallClock::UseSystem();

    // Every call without an answer does nothing, and the native layer is never asked.
    Bridge::Test();
    Bridge::ShowNetworkTip();
    Bridge::GetProductInfo(ProductType::INAPP);
    Bridge::GetBuyProductHistory(ProductType::INAPP);
    Bridge::ShowInterstitial("t", "a", "s", "p");
    Bridge::ClickBack();
    Bridge::ShowToast("m");
    Bridge::FirebaseEvent("e", "k", "v");
    Bridge::Umeng("e", "k", "v");
    Bridge::Umeng("e");
    Bridge::doskelEvent("e", {"a", 1});
    Bridge::setUserProperty(true, "k", "v");
    Bridge::setUserProperty(false, {"a", 2});
    Bridge::Adjust("i9tet4");
    Bridge::SetEventCommonField("progress_level", "1");
    Bridge::ShowProductDialog();
    Bridge::OnGameShowResult();
    Bridge::CloseBanner();
    Bridge::ShowBanner("a", "s", "p");
    Bridge::ShowRate();
    Bridge::ShowPolicy(1);
    Bridge::ShowFeedback();
    // Nothing clears the record in this test, so this one check covers InitBridge and the getters
    // above as well as the calls that return nothing.
    EXPECT_TRUE(native->Calls().empty());
}

// Built with the debug answer off, the desktop answers as a phone without a store and without ads: debug
// off, no video to offer, and a video or a purchase asked for anyway never pays.
TEST_F(NativeBridgeTest, OffAndroidWithoutTheDebugAnswerHasNoStoreAndNoAds) {
    TestSupport::LogCapture logs;
    // Has to come before InitBridge, which carries the desktop answer over into LogUtil::_isDebug.
    Bridge::SetDesktopDebug(false);
    Bridge::InitBridge();
    EXPECT_FALSE(LogUtil::_isDebug);
    EXPECT_FALSE(Bridge::IsDebug());
    EXPECT_FALSE(Bridge::HasVideo());
    ListenToVideosAndPurchases();
    Bridge::ShowVideo("speed", "ad", "main", "hud", "1");
    Bridge::BuyProduct(ProductType::INAPP, "diamond_1");
    // Both requests end in an error line in the log. The listeners hear nothing, so a caller
    // waiting for the reward gets no callback.
    EXPECT_TRUE(heard.log.empty());
    EXPECT_TRUE(native->Calls().empty());
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "no ads on this build"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "no store on this build"));
    // The desktop answer is static, and PlatformFixture puts back LogUtil::_isDebug but not this
    // answer. Left off, it could reach the tests that expect a debug desktop.
    Bridge::SetDesktopDebug(true);
    Bridge::InitBridge();
    EXPECT_TRUE(LogUtil::_isDebug);
}

TEST_F(NativeBridgeTest, OffAndroidSendLogExceptionWritesTheDeveloperLogWhileDebug) {
    TestSupport::LogCapture log;
    Bridge::SendLogException("boom");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "-------SendLogException :  boom , "));
    // Changing the flag takes effect without another InitBridge, because SendLogException looks at
    // it at the time of the call.
    LogUtil::_isDebug = false;
    Bridge::SendLogException("quiet");
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "quiet"));
    EXPECT_TRUE(native->Calls().empty());
}

TEST_F(NativeBridgeTest, InitBridgeOnAndroid) {
    // Android() is not used here because it clears the recorded calls after binding, and those
    // calls are what this test examines.
    Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
    // The answer must be in place before InitBridge, which asks for it while binding.
    native->SetAnswer("isDebug", false);
    Bridge::InitBridge();
    EXPECT_TRUE(Bridge::IsBound());
    EXPECT_TRUE(native->IsBound(Bridge::BridgeClassName));
    EXPECT_FALSE(LogUtil::_isDebug);
    // Fixes the order of the binding: the init result is reported first, then the debug answer is
    // fetched, and the three common fields follow.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"vantorInitResult", "isDebug", "setEventCommonField",
                                                   "setEventCommonField", "setEventCommonField"}));
    const auto fields = native->CallsTo("setEventCommonField");
    EXPECT_EQ(fields[0].args, (NativeArgs{std::string("area_id"), std::string("main")}));
    EXPECT_EQ(fields[1].args, (NativeArgs{std::string("scene_id"), std::string("main")}));
    EXPECT_EQ(fields[2].args, (NativeArgs{std::string("pos"), std::string("-1")}));
    for (const auto& c : native->Calls()) EXPECT_EQ(c.className, Bridge::BridgeClassName);

    // Destroying the component releases the class.
    Engine::GameObject::Create(Bridge::ObjectName)->AddComponent<Bridge>();
    Engine::Object::Destroy(Engine::GameObject::Find(Bridge::ObjectName));
    // A frame runs before the checks, so the test requires the release by the next frame and not
    // at the Destroy call itself.
    Step();
    EXPECT_FALSE(Bridge::IsBound());
    EXPECT_FALSE(native->IsBound(Bridge::BridgeClassName));
}

TEST_F(NativeBridgeTest, InitBridgeTakesTheNativeDebugAnswer) {
    Android(true);
    EXPECT_TRUE(LogUtil::_isDebug);
}

// Pins the Java side's contract: method name, argument order and argument types. A rename or a
// changed type on the C++ side shows up here as a failing row.
TEST_F(NativeBridgeTest, EveryJavaCallWithItsArguments) {
    Android();
    const std::string s = "x";
    const struct {
        const char* method;
        std::function<void()> call;
        // Equality covers the type held as well as the value, so the rows spell out int32_t and
        // std::string. ProductType travels as a number: SUB is 1 and INAPP is 3.
        NativeArgs args;
    } cases[] = {
        {"isDebug", [] { Bridge::IsDebug(); }, {}},
        {"setEventCommonField",
         [] { Bridge::SetEventCommonField("progress_level", "4"); },
         {std::string("progress_level"), std::string("4")}},
        {"getServerTime", [] { Bridge::GetServerTime(); }, {}},
        {"getOSVersion", [] { Bridge::IsLowOS(); }, {}},
        {"test", [] { Bridge::Test(); }, {}},
        {"showNetworkTip", [] { Bridge::ShowNetworkTip(); }, {}},
        {"getProductInfo", [] { Bridge::GetProductInfo(ProductType::SUB); }, {int32_t{1}}},
        {"getBuyProductHistory", [] { Bridge::GetBuyProductHistory(ProductType::INAPP); }, {int32_t{3}}},
        {"isRemoveAd", [] { Bridge::IsRemoveAd(); }, {}},
        {"showInterstitial",
         [] { Bridge::ShowInterstitial("tag", "area", "scene", "pos"); },
         {std::string("tag"), std::string("area"), std::string("scene"), std::string("pos")}},
        {"clickBack", [] { Bridge::ClickBack(); }, {}},
        {"showToast", [] { Bridge::ShowToast("hello"); }, {std::string("hello")}},
        {"firebaseEvent",
         [] { Bridge::FirebaseEvent("e", "k", "v"); },
         {std::string("e"), std::string("k"), std::string("v")}},
        {"umeng",
         [] { Bridge::Umeng("e", "k", "v"); },
         {std::string("e"), std::string("k"), std::string("v")}},
        {"umeng", [] { Bridge::Umeng("e"); }, {std::string("e")}},
        {"doskelEvent",
         [] {
             // The list is joined with commas into one text, numbers included: "a", 1, "b" becomes
             // "a,1,b". An empty list still sends its second argument, as an empty text.
             Bridge::doskelEvent("counting", {"a", 1, "b"});
         },
         {std::string("counting"), std::string("a,1,b")}},
        {"doskelEvent", [] { Bridge::doskelEvent("empty", {}); }, {std::string("empty"), std::string("")}},
        {"doskelEvent",
         [] {
             // A null item becomes empty text but keeps its place, so three items still give two
             // commas: ",k,".
             Bridge::doskelEvent("nulls", {nullptr, "k", nullptr});
         },
         {std::string("nulls"), std::string(",k,")}},
        {"setUserProperty",
         [] { Bridge::setUserProperty(true, "first_ad_game_time", "120"); },
         {true, std::string("first_ad_game_time"), std::string("120")}},
        {"setUserProperty",
         [] {
             // The list form sends two arguments, the flag and the joined text, while the key and
             // value form above sends three. Both go to the same method name.
             Bridge::setUserProperty(false, {"k", 7});
         },
         {false, std::string("k,7")}},
        {"adjust", [] { Bridge::Adjust("y9doj4"); }, {std::string("y9doj4")}},
        {"sendLogException", [] { Bridge::SendLogException("m"); }, {std::string("m")}},
        {"showProductDialog", [] { Bridge::ShowProductDialog(); }, {}},
        {"onGameShowResult", [] { Bridge::OnGameShowResult(); }, {}},
        {"hasVideo", [] { Bridge::HasVideo(); }, {}},
        {"closeBanner", [] { Bridge::CloseBanner(); }, {}},
        {"getPackageName", [] { Bridge::GetPackageName(); }, {}},
        {"getAppVersionName", [] { Bridge::GetAppVersionName(); }, {}},
        {"getAppVersionCode", [] { Bridge::getAppVersionCode(); }, {}},
        {"getUserVersionCode", [] { Bridge::getUserVersionCode(); }, {}},
        {"getAbTestFlag", [] { Bridge::GetABTestFlag("layout"); }, {std::string("layout")}},
        {"isShowBanner", [] { Bridge::IsShowBanner(); }, {}},
        {"showBanner",
         [] { Bridge::ShowBanner("a", "s", "p"); },
         {std::string("a"), std::string("s"), std::string("p")}},
        {"showRate", [] { Bridge::ShowRate(); }, {}},
        {"ShowPolicy", [] { Bridge::ShowPolicy(1); }, {int32_t{1}}},
        {"showFeedback", [] { Bridge::ShowFeedback(); }, {}},
    };
    for (const auto& c : cases) {
        native->ClearCalls();
        c.call();
        // ASSERT rather than EXPECT, because the lines below index the first call and must not run
        // on an empty list.
        ASSERT_EQ(native->Calls().size(), 1u) << c.method;
        EXPECT_EQ(native->Calls()[0].method, c.method);
        EXPECT_EQ(native->Calls()[0].args, c.args) << c.method;
    }
}

TEST_F(NativeBridgeTest, AnswersAreReadAsTheirTypes) {
    Android();
    native->SetAnswer("isDebug", true);
    // Several answers are chosen to differ from the desktop defaults, such as false here against
    // true there and "b" against "a" for the test flag, so a default returned by mistake would
    // fail.
    native->SetAnswer("hasVideo", false);
    native->SetAnswer("isRemoveAd", true);
    native->SetAnswer("isShowBanner", true);
    // The value does not fit in 32 bits, so it would be damaged if the time were read as an
    // int32_t.
    native->SetAnswer("getServerTime", int64_t{1712345678901});
    native->SetAnswer("getUserVersionCode", int32_t{12});
    native->SetAnswer("getAppVersionCode", int32_t{34});
    native->SetAnswer("getPackageName", std::string("com.example"));
    native->SetAnswer("getAppVersionName", std::string("2.3.4"));
    native->SetAnswer("getAbTestFlag", std::string("b"));
    EXPECT_TRUE(Bridge::IsDebug());
    EXPECT_FALSE(Bridge::HasVideo());
    EXPECT_TRUE(Bridge::IsRemoveAd());
    EXPECT_TRUE(Bridge::IsShowBanner());
    EXPECT_EQ(Bridge::GetServerTime(), 1712345678901);
    EXPECT_EQ(Bridge::getUserVersionCode(), 12);
    EXPECT_EQ(Bridge::getAppVersionCode(), 34);
    EXPECT_EQ(Bridge::GetPackageName(), "com.example");
    EXPECT_EQ(Bridge::GetAppVersionName(), "2.3.4");
    EXPECT_EQ(Bridge::GetABTestFlag("t"), "b");
    // The OS counts as low below version 28.
    for (const auto& [version, low] : {std::pair{27, true}, {28, false}, {33, false}, {0, true}}) {
        // The answer changes on each pass and the result follows it, so the version must not be
        // cached. The rows sit on both sides of the limit: 27 is low, 28 is not, and 0 counts as
        // low.
        native->SetAnswer("getOSVersion", int32_t{version});
        EXPECT_EQ(Bridge::IsLowOS(), low) << version;
    }
}

TEST_F(NativeBridgeTest, ShowVideoChecksDebugThenNetworkThenPlatform) {
    ExpectDebugThenNetworkThenPlatform(
        [] { Bridge::ShowVideo("SPEED_UP", "ADID_SPEED_UP", "area_1", "main", "-1"); }, "video:SPEED_UP",
        "showVideo");
    // The video call carries the five texts in order.
    const auto shown = native->CallsTo("showVideo");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args, (NativeArgs{std::string("SPEED_UP"), std::string("ADID_SPEED_UP"),
                                         std::string("area_1"), std::string("main"), std::string("-1")}));
}

// An immediate reward takes a different path from an ad_rewarded message, which sends tokens and
// user properties before the test ends. Here the listener is paid and nothing is reported.
TEST_F(NativeBridgeTest, ImmediateVideoRewardSendsNoReports) {
    ListenToVideosAndPurchases();
    Bridge::ShowVideo("AD_CASH", "ADID", "a", "main", "-1");
    EXPECT_EQ(heard.log, (std::vector<std::string>{"video:AD_CASH"}));
    EXPECT_TRUE(native->Calls().empty());
    // The empty call list would not be enough, since desktop reports go to the journal without
    // touching the native layer. The missing file shows that none was written.
    EXPECT_FALSE(Engine::FileSystem::FileExists(Engine::NativeJournal::Path()));
}

TEST_F(NativeBridgeTest, BuyProductChecksDebugThenNetworkThenPlatform) {
    // The immediate grant makes up its own product entry, with the requested code and a price of
    // 999.
    ExpectDebugThenNetworkThenPlatform([] { Bridge::BuyProduct(ProductType::SUB, "inapp_sub"); },
                                       "bought:SUB:inapp_sub=999", "buyProduct");
    const auto bought = native->CallsTo("buyProduct");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].args, (NativeArgs{int32_t{1}, std::string("inapp_sub")}));
}

TEST_F(NativeBridgeTest, UnboundPhoneLogsTheBindingErrorAndCallsNothing) {
    // The platform is Android but InitBridge is left out, which gives a phone without a binding.
    Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
    ListenToVideosAndPurchases();
    TestSupport::LogCapture log;
    // The fixture has LogUtil::_isDebug on, yet the answer is false: on a phone IsDebug does not
    // fall back on that flag.
    EXPECT_FALSE(Bridge::IsDebug());
    EXPECT_FALSE(Bridge::HasVideo());
    EXPECT_EQ(Bridge::GetBannerHeight(), 0);
    Bridge::Adjust("i9tet4");
    Bridge::ShowVideo("SPEED_UP", "ADID", "a", "main", "-1");
    Bridge::BuyProduct(ProductType::INAPP, "noads");
    EXPECT_TRUE(native->Calls().empty());
    // Without a binding neither the video nor the purchase is granted, so a failed binding does
    // not hand out paid goods.
    EXPECT_TRUE(heard.log.empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "vantorBridge is empty from android!"));
    // The clock falls back on the device's.
    Engine::WallClock::UseFixed(1700000000000);
    EXPECT_EQ(Bridge::GetServerTime(), 1700000000000);
    Engine::WallClock::UseSystem();
}

TEST_F(NativeBridgeTest, FailedBindingLeavesAReleaseBuild) {
    Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
    // The refusal must be set up before InitBridge, since that is where the class is bound.
    native->RefuseClass(Bridge::BridgeClassName);
    TestSupport::LogCapture log;
    Bridge::InitBridge();
    EXPECT_FALSE(Bridge::IsBound());
    // The fixture starts the flag as true, so false here shows that InitBridge switched it off
    // after the refusal. The init result and the common fields are not sent either.
    EXPECT_FALSE(LogUtil::_isDebug);
    EXPECT_TRUE(native->Calls().empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "cannot bind the native bridge class"));
}

TEST_F(NativeBridgeTest, BannerHeightOnThePhoneAsksNothing) {
    Android();
    EXPECT_EQ(Bridge::GetBannerHeight(), 20);
    EXPECT_TRUE(native->Calls().empty());
}

// The inset is the screen height less the top of the safe area: 1920 - 1800.5 = 119.5, returned as
// 119. When this is zero or negative a phone is asked and answers 88, while the desktop returns
// the number as it is, even -5.
TEST_F(NativeBridgeTest, SafeHeightAsksThePhoneOnlyWithoutAComputedInset) {
    Engine::Screen::SetResolution(1080, 1920);
    native->SetAnswer("getSafeHeight", int32_t{88});
    const struct {
        bool android;
        float safeTop;
        int height;
        bool asked;
    } cases[] = {
        {false, 1920.0f, 0, false}, {false, 1800.5f, 119, false}, {true, 1800.5f, 119, false},
        {true, 1920.0f, 88, true},  {true, 1925.0f, 88, true},    {false, 1925.0f, -5, false},
    };
    for (const auto& c : cases) {
        Engine::Platform::Reset();
        Bridge::ReleaseBridge();
        if (c.android) Android();
        native->ClearCalls();
        // Set after the platform reset at the top of the loop, so that the reset cannot replace
        // the row's area.
        Engine::Platform::SetSafeArea({0.0f, 0.0f, 1080.0f, c.safeTop});
        EXPECT_EQ(Bridge::GetSafeHeight(), c.height) << c.android << " " << c.safeTop;
        // The count is checked beside the height, to show that a phone with a computed inset is
        // not asked at all.
        EXPECT_EQ(native->CountOf("getSafeHeight"), c.asked ? 1 : 0);
    }
}

TEST_F(NativeBridgeTest, ReportsAreJournaledOnAndOffThePhone) {
    using Engine::Json::Value;
    // Binds nothing on the desktop but still reports the three common fields, which make up the
    // first three journal lines.
    Bridge::InitBridge();
    Bridge::SetEventCommonField("progress_level", "3");
    Bridge::doskelEvent("counting", {"area_id", "main", "amount", 2});
    Bridge::setUserProperty(true, "first_ad_game_time", "5");
    Bridge::Adjust("i9tet4");
    Bridge::ShowRate();  // not a report
    // The lines are compared as parsed JSON, in order. A key and value property has both fields,
    // while the list form further down has just "value" with the joined text.
    const std::vector<Value> desktop = {
        Value::parse(R"({"call":"setEventCommonField","key":"area_id","value":"main"})"),
        Value::parse(R"({"call":"setEventCommonField","key":"scene_id","value":"main"})"),
        Value::parse(R"({"call":"setEventCommonField","key":"pos","value":"-1"})"),
        Value::parse(R"({"call":"setEventCommonField","key":"progress_level","value":"3"})"),
        Value::parse(R"({"call":"doskelEvent","eventId":"counting","value":"area_id,main,amount,2"})"),
        Value::parse(R"({"call":"setUserProperty","once":true,"key":"first_ad_game_time","value":"5"})"),
        Value::parse(R"({"call":"adjust","token":"i9tet4"})"),
    };
    EXPECT_EQ(JournalLines(), desktop);

    // On the phone the stand-in journals what it receives: the binding's common fields, then the property.
    Engine::FileSystem::Delete(Engine::NativeJournal::Path());
    // The file was deleted first so that the desktop lines do not mix with these. Android() clears
    // the recorded calls but not the journal, so the binding's fields remain in it, while
    // vantorInitResult and isDebug leave no line.
    Android();
    Bridge::setUserProperty(false, {"a", 1});
    Bridge::ShowRate();
    std::vector<Value> phone(desktop.begin(), desktop.begin() + 3);
    phone.push_back(Value::parse(R"({"call":"setUserProperty","once":false,"value":"a,1"})"));
    EXPECT_EQ(JournalLines(), phone);
}

}  // namespace
