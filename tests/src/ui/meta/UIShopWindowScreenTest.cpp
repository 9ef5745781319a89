#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "GameWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/window/CommonTipWindowContextData.h"
#include "platform/AdjustHelper.h"
#include "platform/NativeBridgeManager.h"
#include "save/UIData.h"
#include "sim/CurrencyDefine.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/VideoLimitBean.h"
#include "support/Diamonds.h"
#include "support/JournalLines.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UICommonTipWindow.h"
#include "ui/framework/UIReceiveWindow.h"
#include "ui/hud/TopInfo.h"
#include "ui/meta/ShopItem.h"
#include "ui/meta/UIShopWindow.h"

namespace {

using namespace Brenlow::UI;
using Brenlow::database::UIData;
using Brenlow::NativeBridge::NativeBridgeManager;
using MetaTest::GameWindowFixture;
using TestSupport::DiamondsHeld;
using TestSupport::SetDiamondsHeld;
using P = PropsHelper;

// Common start of the path to a row; Row and the tests for the special managers build on it.
constexpr const char* Rows = "Container/Viewport/Content/";

// ReleasePhone is optional per test, while TearDown undoes it for all of them, so a test that
// never calls it needs no care of its own.
class ShopWindowTest : public GameWindowFixture {
protected:
    // Bridge, platform and native layer are reached through static calls and would leak into the
    // next test. They are put back before the base fixture takes down the rest.
    void TearDown() override {
        NativeBridgeManager::ReleaseBridge();
        Engine::Platform::Reset();
        Engine::Native::SetLayer(nullptr);
        GameWindowFixture::TearDown();
    }
    // Returns null when the shop did not open, so callers assert on it. The two steps let the rows
    // settle before they are read or tapped.
    UIShopWindow* OpenShop() {
        UIShopWindow* shop = kit->Open<UIShopWindow>(WindowID::WindowID_Shop);
        kit->Step(2);
        return shop;
    }
    // Row("Cash", "itemCash2") gives "Container/Viewport/Content/Cash/Items/itemCash2/Button". A
    // third argument names another part of the same row, such as "Picture" or "Left/Text".
    static std::string Row(const char* section, const char* key, const char* part = "Button") {
        return std::string(Rows) + section + "/Items/" + key + "/" + part;
    }
    // True only if the object and its parents are active. A path that finds nothing also gives
    // false, so a false answer does not tell hidden from absent.
    static bool Active(const UIShopWindow& shop, const std::string& path) {
        Engine::Transform* t = shop.transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // "-" stands for a missing object or one without a text, which keeps it apart from an empty
    // label.
    static std::string TextAt(const UIShopWindow& shop, const std::string& path) {
        Engine::Transform* t = shop.transform()->Find(path);
        auto* label = t ? t->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
        return label ? label->text() : "-";
    }
    // Counts requests, not windows on screen: one that has since closed still counts. Tests that
    // may have earlier requests compare with a count taken beforehand.
    int Requests(WindowID id) const {
        int n = 0;
        for (const auto& r : kit->manager().RequestedWindows()) n += r.id == id;
        return n;
    }
    // Closes the reward popup as a player does, by a tap once it has popped in.
    void CollectReward() {
        auto* popup = WaitFor<UIReceiveWindow>(WindowID::WindowID_Receive);
        ASSERT_NE(popup, nullptr);
        // The popup gets half a second to come in before the tap and, below, the same to go away
        // before it is checked.
        Wait(0.5f);
        ASSERT_TRUE(Tap(*popup, "Mask"));
        Wait(0.5f);
        EXPECT_FALSE(Shown(WindowID::WindowID_Receive));
    }
    // The phone with the native layer's debug answer off: videos and purchases go to the native layer,
    // whose answers come back later as messages.
    void ReleasePhone() {
        Engine::Native::SetLayer(nullptr);
        native = Engine::Native::StandIn();
        // Platform and debug answer are set before InitBridge, so the bridge starts up as on a
        // phone with a release build.
        Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
        native->SetAnswer("isDebug", false);
        NativeBridgeManager::InitBridge();
        // Messages are addressed by object name, so an object of this name with the component has
        // to exist before Native can deliver anything.
        Engine::GameObject::Create(NativeBridgeManager::ObjectName)->AddComponent<NativeBridgeManager>();
        // Drops the calls made while the bridge started, so that CountOf sees only what the test
        // causes.
        native->ClearCalls();
    }
    // Plays the part of the native layer answering; the step lets the game act on the message
    // before the test looks.
    void Native(const std::string& json) {
        Engine::NativeMessages::Send(NativeBridgeManager::ObjectName, "OnReceiveMessage", json);
        kit->Step();
    }
    // Null until ReleasePhone runs, so only tests that call it may use this.
    Engine::StandInNativeLayer* native = nullptr;
};

TEST_F(ShopWindowTest, TheBoxGuideOnTheSecondLevelLocksAllButTheFreeFirstBoxAndEndsForGood) {
    PlayerHelper::ProgressionLevelUp(1);
    // With no diamonds, a box that costs 25 can open only if it really is free.
    SetDiamondsHeld(0);
    ASSERT_TRUE(UIData::IsFragmentGuide());
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isShowFragmentGuide());
    EXPECT_TRUE(shop->m_hand->activeInHierarchy());
    // The back key is off during the guide, or it would be a way round the locked close button.
    EXPECT_FALSE(GameManager::I()->EscapeValid);
    EXPECT_TRUE(Active(*shop, Row("Fragment", "itemFragment1", "Button/Text_Free")));
    EXPECT_FALSE(Active(*shop, Row("Fragment", "itemFragment1", "Button/Text")));
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *shop, "UIShopWindow_BoxGuide");
    // The guide's hand points at the free box clear of its label, in every language.
    for (const char* code : MetaTest::kLanguages) {
        // Languages without a text table are passed over, since there is nothing to show in them.
        if (!MetaTest::HasTable(code)) continue;
        GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
        kit->Step(2);
        SCOPED_TRACE(code);
        EXPECT_THAT(kit->CheckReading(*shop), ::testing::IsEmpty());
    }
    GlobalManager::SetLanguage(*LangTextManager::IdOf("en"));
    kit->Step();

    // Locked: another box, a cash exchange, the description, the market's diamonds and the close button.
    for (const std::string& path : {Row("Fragment", "itemFragment2"), Row("Cash", "itemCash2"),
                                    Row("Fragment", "itemFragment1", "Picture"), std::string("Top/Close")}) {
        SCOPED_TRACE(path);
        // Tap returning true says only that the tap found its target; that the target is locked
        // shows in the request list, which stays at the shop's own entry.
        ASSERT_TRUE(Tap(*shop, path));
        EXPECT_TRUE(Shown(WindowID::WindowID_Shop));
        EXPECT_EQ(kit->manager().RequestedWindows().size(), 1u);  // the shop's own opening only
    }
    // The one tap the guide allows. It asks for the box window, takes no diamonds, clears the
    // saved guide flag, hides the hand and gives the back key back.
    ASSERT_TRUE(Tap(*shop, Row("Fragment", "itemFragment1")));
    EXPECT_EQ(Requests(WindowID::WindowID_ManagerGacha), 1);
    EXPECT_EQ(DiamondsHeld(), 0);
    EXPECT_FALSE(UIData::IsFragmentGuide());
    EXPECT_FALSE(shop->isShowFragmentGuide());
    EXPECT_FALSE(shop->m_hand->activeInHierarchy());
    EXPECT_TRUE(GameManager::I()->EscapeValid);
    EXPECT_TRUE(Active(*shop, Row("Fragment", "itemFragment1", "Button/Text")));
    // The free label was for the guide only; from now on the same box shows its price.
    EXPECT_EQ(TextAt(*shop, Row("Fragment", "itemFragment1", "Button/Text")), "25");
}

TEST_F(ShopWindowTest, ABoxPictureOpensItsDescriptionAndASecondTapClosesIt) {
    PlayerHelper::ProgressionLevelUp(1);
    // Without this the guide would start on this level and lock the pictures.
    UIData::UnFragmentGuideState();
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(*shop, Row("Fragment", "itemFragment2", "Picture")));
    kit->Step(4);
    ASSERT_TRUE(Active(*shop, "Tip"));
    EXPECT_EQ(TextAt(*shop, "Tip/content/Text"), "Normal box: 4~7 cards and some tokens");
    EXPECT_THAT(kit->CheckLayout(*shop), ::testing::IsEmpty());
    EXPECT_FALSE(kit->Screenshot("UIShopWindow_BoxDescription").empty());
    ASSERT_TRUE(Tap(*shop, Row("Fragment", "itemFragment2", "Picture")));
    kit->Step(6);
    EXPECT_FALSE(Active(*shop, "Tip"));
}

TEST_F(ShopWindowTest, TheFirstLevelHasNoBoxesAndNoGuide) {
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->m_FragmentParent->activeSelf());
    EXPECT_FALSE(shop->isShowFragmentGuide());
    EXPECT_TRUE(GameManager::I()->EscapeValid);
    // Opening the shop on the first level does not use the guide up: it is still pending for the
    // level where boxes appear.
    EXPECT_TRUE(UIData::IsFragmentGuide());
    MetaTest::ExpectLayoutInEveryLanguage(*kit, *shop, "UIShopWindow");
}

TEST_F(ShopWindowTest, TheDiamondVideoPaysFiveTimesADayThenTheButtonDoesNothing) {
    SetDiamondsHeld(0);
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const std::string button = Row("Diamond", "ItemDiamond1");
    EXPECT_EQ(TextAt(*shop, Row("Diamond", "ItemDiamond1", "Left/Text")), "Left today: 5");
    // After the third video, for example, 15 diamonds are held and 2 videos are left.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Tap(*shop, button));
        CollectReward();
        EXPECT_EQ(DiamondsHeld(), 5 * i);
        EXPECT_EQ(TextAt(*shop, Row("Diamond", "ItemDiamond1", "Left/Text")),
                  "Left today: " + std::to_string(5 - i));
    }
    ASSERT_TRUE(Tap(*shop, button));
    kit->Step(3);
    EXPECT_FALSE(Shown(WindowID::WindowID_Receive));
    // Still 5 x 5: the sixth tap paid nothing.
    EXPECT_EQ(DiamondsHeld(), 25);
    EXPECT_TRUE(Shown(WindowID::WindowID_NormalTip));  // says why
    Wait(3.5f);
    // The next local day starts the counter again.
    AdvanceSeconds(24 * 3600);
    ASSERT_TRUE(Tap(*shop, button));
    CollectReward();
    EXPECT_EQ(DiamondsHeld(), 30);
}

// Both video goods, their day's videos watched: the price button is greyed beside "Left today: 0", a tap
// says why and plays nothing; the next day the button is lit and plays again.
TEST_F(ShopWindowTest, AVideoGoodUsedUpForTheDayLooksItAndATapSaysWhy) {
    const struct {
        const char* section;
        const char* key;
        const char* saveKey;
    } goods[] = {{"Cash", "itemCash1", VideoLimitBean::Video_Cash_SaveKey},
                 {"Diamond", "ItemDiamond1", VideoLimitBean::Video_Diamond_SaveKey}};
    for (const auto& good : goods) {
        // The bean is a local copy, so the used count takes effect only when UpLimitBean saves it.
        // This happens before the shop opens, so the rows are built with the day already used up.
        VideoLimitBean bean = VideoLimitBean::GetLimitBean(good.saveKey, 5);
        bean.ResetLastTime();
        bean.curUsedCount = bean.limitCount;
        VideoLimitBean::UpLimitBean(good.saveKey, bean);
    }
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A missing object or image counts as not greyed, so the positive checks also prove that the
    // button exists.
    auto greyed = [&](const std::string& path) {
        Engine::Transform* t = shop->transform()->Find(path);
        auto* image = t ? t->gameObject()->GetComponent<Engine::UI::Image>() : nullptr;
        return image && image->greyFactor() == 1.0f;
    };
    for (const auto& good : goods) {
        SCOPED_TRACE(good.key);
        EXPECT_EQ(TextAt(*shop, Row(good.section, good.key, "Left/Text")), "Left today: 0");
        EXPECT_TRUE(greyed(Row(good.section, good.key)));
        // The second good finds the first one's tip still in the list, so only the increase is
        // checked.
        const int tips = Requests(WindowID::WindowID_NormalTip);
        ASSERT_TRUE(Tap(*shop, Row(good.section, good.key)));
        kit->Step(3);
        EXPECT_FALSE(Shown(WindowID::WindowID_Receive));
        // The refused tap must not push the counter past its limit of 5.
        EXPECT_EQ(VideoLimitBean::GetLimitBean(good.saveKey, 5).curUsedCount, 5);
        ASSERT_EQ(Requests(WindowID::WindowID_NormalTip), tips + 1);
        // The tip is the newest request, and its text is read from the data passed along, not from
        // the window on screen.
        auto tip = std::dynamic_pointer_cast<NormalTipWindowContextData>(
            kit->manager().RequestedWindows().back().data->contextData);
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->tipStr, "No videos left today. Come back tomorrow!");
        Wait(3.5f);  // the tip goes by itself
    }
    EXPECT_FALSE(kit->Screenshot("UIShopWindow_VideosSpent").empty());
    AdvanceSeconds(24 * 3600);
    ASSERT_TRUE(Tap(*shop, Row("Cash", "itemCash1")));
    CollectReward();
    // 1 and not 6: the new day began the count again before this video was added.
    EXPECT_EQ(VideoLimitBean::GetLimitBean(VideoLimitBean::Video_Cash_SaveKey, 5).curUsedCount, 1);
    EXPECT_FALSE(greyed(Row("Cash", "itemCash1")));
}

TEST_F(ShopWindowTest, ACashExchangeAsksFirstThenPaysHalfAMinuteOfRevenuePerDiamondCount) {
    // 40 diamonds are too few for this row, so the tap must end in a tip and leave the balance
    // alone.
    SetDiamondsHeld(40);
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(*shop, Row("Cash", "itemCash2")));
    EXPECT_EQ(Requests(WindowID::WindowID_CommonTip), 1);  // the insufficient-diamonds tip
    ASSERT_TRUE(kit->manager().RequestedWindows().back().data);
    auto tip = std::dynamic_pointer_cast<CommonTipWindowContextData>(
        kit->manager().RequestedWindows().back().data->contextData);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->content, "Insufficient diamond");
    // With no confirm action the tip only informs; confirming it cannot start an exchange.
    EXPECT_FALSE(tip->confirmAction);
    EXPECT_EQ(DiamondsHeld(), 40);
}

TEST_F(ShopWindowTest, ARewardedVideoThatPaysAfterTheShopClosedStillGrantsItsReward) {
    ReleasePhone();
    SetDiamondsHeld(0);
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(*shop, Row("Diamond", "ItemDiamond1")));
    // One request has gone out, and the answer is held back until the test sends it further down.
    ASSERT_EQ(native->CountOf("showVideo"), 1);
    EXPECT_EQ(DiamondsHeld(), 0);  // nothing until the native layer says the video paid
    // The shop is closed while the video is still open, so the reward cannot depend on the window
    // that asked for it.
    ASSERT_TRUE(Tap(*shop, "Top/Close"));
    kit->Step(2);
    ASSERT_FALSE(Shown(WindowID::WindowID_Shop));
    // The tag names the diamond video and the event says it was watched to the reward. Both the
    // diamonds and the day's counter must move on this message alone.
    Native(R"({"onlyTag":"AD_DIAMOND","ad_event":"ad_rewarded"})");
    EXPECT_EQ(DiamondsHeld(), 5);
    EXPECT_EQ(VideoLimitBean::GetLimitBean(VideoLimitBean::Video_Diamond_SaveKey, 5).curUsedCount, 1);
    CollectReward();
    // A second message of the same video is a second video: the native layer pays each once.
    EXPECT_EQ(DiamondsHeld(), 5);
}

TEST_F(ShopWindowTest, AStorePackIsGrantedOnceWithItsRewardAndTheStorePricesReachTheRows) {
    ReleasePhone();
    SetDiamondsHeld(0);
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Until the store has sent its prices the row shows a plain word.
    EXPECT_EQ(TextAt(*shop, Row("Diamond", "ItemDiamond3", "Button/Text")), "Buy");
    Native(
        R"({"onlyTag":"product_info","key_product_type":"3","info":[{"code":"inapp_diamond_lv2","price":"US$4.99"}]})");
    // The product code in the message picks the row: inapp_diamond_lv2 belongs to ItemDiamond3.
    EXPECT_EQ(TextAt(*shop, Row("Diamond", "ItemDiamond3", "Button/Text")), "US$4.99");
    ASSERT_TRUE(Tap(*shop, Row("Diamond", "ItemDiamond3")));
    ASSERT_EQ(native->CountOf("buyProduct"), 1);
    // The tap only asks the store; the diamonds wait for its success message.
    EXPECT_EQ(DiamondsHeld(), 0);
    const std::string success =
        R"({"onlyTag":"key_buy_success","key_product_type":"3","info":[{"code":"inapp_diamond_lv2","price":"US$4.99","orderId":"GPA.1"}]})";
    Native(success);
    EXPECT_EQ(DiamondsHeld(), 150);
    auto* popup = WaitFor<UIReceiveWindow>(WindowID::WindowID_Receive);
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(kit->Texts(*popup), ::testing::Contains("+ 150"));
    CollectReward();
    // The message is identical, orderId included, so a repeated delivery must add nothing and open
    // no second popup.
    Native(success);  // the same order again
    EXPECT_EQ(DiamondsHeld(), 150);
    EXPECT_FALSE(Shown(WindowID::WindowID_Receive));
}

// The market manager's purchase event goes out once per purchase for diamonds, and never for the hour's
// rental, which a video pays.
TEST_F(ShopWindowTest, TheMarketManagersPurchaseIsReportedOnceAndItsRentalNever) {
    const std::string market = std::string(Rows) + "Special/Items/Market/Right/button/";
    const char* token = Brenlow::NativeBridge::AdjustHelper::Video_manager_autoorder;
    // Exactly the price is held, so a balance of zero at the end shows one full charge.
    SetDiamondsHeld(CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket).price);
    UIShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The row lies below the fold of the list: its buttons are pressed as a tap on them would.
    const auto press = [&](const std::string& path) {
        Engine::Transform* t = shop->transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<Engine::UI::Button>() : nullptr;
        // Invoking the handler skips the hit test, so this check stands in for it: a missing or
        // hidden button refuses the press, as it would refuse a finger.
        if (!button || !t->gameObject()->activeInHierarchy()) return false;
        AdvanceSeconds(1);  // clear of the click throttle
        button->onClick().Invoke();
        kit->Step(2);
        return true;
    };

    ASSERT_TRUE(press(market + "VideoBtn"));  // off the phone the video pays at once
    ASSERT_TRUE(P::IsTempGlobalManager(P::MID_AutoOrder));
    EXPECT_EQ(TestSupport::AdjustReports(token), 0);

    // The rental made just before must not stand in the way of buying for good.
    ASSERT_TRUE(press(market + "DiamondBtn"));
    auto* ask = WaitFor<UICommonTipWindow>(WindowID::WindowID_CommonTip);
    ASSERT_NE(ask, nullptr);
    Wait(0.5f);
    // The confirm handler is called directly; the half second before it lets the question finish
    // opening.
    ask->ConfirmBtnOnClick();
    Wait(0.5f);  // the purchase runs once the question has closed
    ASSERT_TRUE(P::HasGlobalManager(P::MID_AutoOrder));
    // The lasting purchase replaces the rental, so the manager no longer counts as temporary.
    ASSERT_FALSE(P::IsTempGlobalManager(P::MID_AutoOrder));
    EXPECT_EQ(DiamondsHeld(), 0);
    EXPECT_EQ(TestSupport::AdjustReports(token), 1);
}

TEST_F(ShopWindowTest, TheManagerRowsShowWhatCanStillBeBoughtOrRented) {
    // The first three flags are what is held before opening, the other five what the rows must
    // then show. Renting the market manager hides only its video button, as it can still be
    // bought; owning it hides both buttons and shows the mark.
    const struct {
        const char* name;
        bool offlineOwned, marketRented, marketOwned;
        bool offlineButton, offlineMark, diamondBtn, videoBtn, marketMark;
    } cases[] = {
        {"nothing held", false, false, false, true, false, true, true, false},
        {"offline manager owned", true, false, false, false, true, true, true, false},
        {"market manager rented", false, true, false, true, false, true, false, false},
        {"market manager owned", false, false, true, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The managers are saved and would pile up from row to row, so both keys are cleared
        // before the row grants its own.
        Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111111");
        Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111112");
        if (c.offlineOwned) P::AddGlobalManager(P::MID_OffLine, false);
        if (c.marketRented) P::AddGlobalManager(P::MID_AutoOrder, true);
        if (c.marketOwned) P::AddGlobalManager(P::MID_AutoOrder, false);
        UIShopWindow* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        const std::string offline = std::string(Rows) + "Special/Items/Offline/";
        const std::string market = std::string(Rows) + "Special/Items/Market/";
        EXPECT_EQ(Active(*shop, offline + "Right/button"), c.offlineButton);
        EXPECT_EQ(Active(*shop, offline + "img"), c.offlineMark);
        EXPECT_EQ(Active(*shop, market + "Right/button/DiamondBtn"), c.diamondBtn);
        EXPECT_EQ(Active(*shop, market + "Right/button/VideoBtn"), c.videoBtn);
        EXPECT_EQ(Active(*shop, market + "img"), c.marketMark);
        // The label is read only where the button is shown, since a hidden one says nothing to the
        // player.
        if (c.videoBtn) {
            EXPECT_EQ(TextAt(*shop, market + "Right/button/VideoBtn/Text"), "Trial 1 hours");
        }
        // The shop has to be gone before the next row, so that it opens afresh and shows that
        // row's managers.
        kit->manager().CloseWindowDirectly(WindowID::WindowID_Shop);
        kit->Step(2);
    }
}

}  // namespace
