/*
 * Puts events straight into the save, opens their windows, taps the choices and checks what
 * changes: gold, diamonds, storages, trees, the event itself and the messages published. One
 * window serves the global events of a visitor, the other the bubble of a thirsty worker. The
 * tests keep an event's id and look it up again after a tap, since a choice either removes the
 * event or moves it to another state. A Heard listener has to be created ahead of the step whose
 * messages it should record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaGameFixture.h"
#include "core/BigNum.h"
#include "engine/ui/Button.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/HarvestDetailInfo.h"
#include "save/Worker.h"
#include "sim/EventHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProductionEventHelper.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/LogCapture.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/UIOutManager.h"
#include "ui/meta/UIBubbleEventWindow.h"
#include "ui/meta/UIEventWindow.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using TestSupport::Published;
using TestSupport::StandardLayout;
using P = PropsHelper;

// The first three match rows 0, 1 and 2 of Event_Configs, which the tests index directly. If the
// order of that table changed, overrides of eventInfos[3] would land on another event.
constexpr int kSponsor = 610001, kBuyer = 610002, kGrowth = 610003, kThirstyPrice = 610010,
              kThirstyVideo = 610011;

// Both openers return null when the window did not load, so callers assert the pointer before
// using it.
class EventWindowsTest : public MetaTest::MetaGameTest {
protected:
    // Returns the element stored in the save, not the local e. Callers copy its id at once,
    // because later steps remove events from that list. Giving a subID also ties the event to its
    // worker, which is done on the stored element and therefore after the push_back.
    EventDetailInfo& AddEvent(int eventID, UIEventType type, UIEventState state,
                              const std::string& areaID = "", const std::string& subID = "") {
        EventDetailInfo e;
        // The counter keeps ids distinct when one test adds several events, since the lookups go
        // by id.
        e.id = "window-event-" + std::to_string(++counter);
        e.eventID = eventID;
        e.type = type;
        e.state = state;
        // A visitor's event ends 120 seconds from now, so the one second that OpenEvent lets pass
        // does not end it.
        e.duration = 120;
        // A visitor's end is a calendar time; a bubble's, the seconds left.
        e.endTime =
            EventHelper::IsGlobalKind(type) ? TimeUtility::GetCurrentTimestamp() + e.duration : 9'999'999'999;
        e.areaID = areaID;
        e.subID = subID;
        EventDetailInfo& added = save().EventDetailInfo_Save()->push_back(e);
        if (!subID.empty()) EventHelper::SetBubbleEventToTar(added);
        return added;
    }
    bool Live(const std::string& id) { return EventHelper::FindEvent(id) != nullptr; }
    // A null component counts as hidden, and so does one whose parent is inactive.
    static bool Visible(const Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // The global event's window as the visitor's tap opens it.
    UIEventWindow* OpenEvent(const std::string& id) {
        AdvanceSeconds(1);
        UIOutManager::I()->ShowSpecialEventWindow(id);
        auto* w = Loaded<UIEventWindow>(WindowID::WindowID_Event);
        // Waits out the entry animation, so that callers tap a window that has come to rest.
        if (w) kit->Wait(DialogWindowBase::EnterSeconds);
        return w;
    }
    // The thirsty worker's window as the tap on its bubble opens it.
    UIBubbleEventWindow* OpenThirsty(const std::string& id) {
        AdvanceSeconds(1);
        // The id must belong to a live event, as the result is used without a null check.
        const EventDetailInfo* e = EventHelper::FindEvent(id);
        SpecialEventAnimContext tap;
        // The state sent is the event's present one. For an event still in Start this opens the
        // window, whereas Cancel or Complete would report an end.
        tap.state = e->state;
        tap.eventType = e->type;
        tap.id = e->id;
        tap.areaID = e->areaID;
        tap.subID = e->subID;
        ProductionEventHelper::ChangeEvent(tap);
        auto* w = Loaded<UIBubbleEventWindow>(WindowID::WindowID_BubbleEvent);
        if (w) kit->Wait(DialogWindowBase::EnterSeconds);
        return w;
    }
    // Gives the first worker of the harvest hut and adds one only if the hut has none, so repeated
    // calls within a test name the same worker.
    std::string WorkerID() {
        HarvestDetailInfo* hut = save().HarvestInfo_Save()->TryGet(StandardLayout::Harvest);
        if (hut->workers.empty()) {
            Worker w;
            w.ID = 101000;
            w.areaID = StandardLayout::Harvest;
            hut->workers.push_back(w);
        }
        return std::to_string(hut->workers.front().ID);
    }
    // Collects the states in the order they were published. Comparing the whole list with a single
    // entry therefore also catches an event that is ended twice.
    static std::vector<UIEventState> Ends(const Heard<AnimStartEvent>& heard) {
        std::vector<UIEventState> out;
        for (const auto& c : Published<SpecialEventAnimContext>(heard)) out.push_back(c.state);
        return out;
    }
    // Porters are asked one by one, so the tests compare this count with the number of porters in
    // the save.
    static int PorterRequests(const Heard<AnimStartEvent>& heard, PorterAnimType type) {
        int n = 0;
        for (const auto& c : Published<PorterAnimContext>(heard)) n += c.type == type;
        return n;
    }

    int counter = 0;
};

// ---- The event window ----

TEST_F(EventWindowsTest, VideoOfferedWhileTodaysVideosAreBelowTheLimitElseDiamonds) {
    const struct {
        const char* name;
        int watched;
        const char* limit;
        bool video;
    } cases[] = {
        // Today's count only grows, so the cases run in its order.
        {"limit 0", 0, "0", false},
        {"none watched", 0, "3", true},
        {"two of three", 2, "3", true},
        {"limit reached", 3, "3", false},
    };
    // The loop overwrites row 0 of the table, so the test first makes sure that this row is the
    // sponsor.
    ASSERT_EQ(config().Event_Configs[0].id, kSponsor);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This field holds the daily video limit as text; "0" allows no video at all and leaves
        // only the diamonds.
        config().Event_Configs[0].eventInfos[3] = c.limit;
        // Adds only the views still lacking: the third case goes from 0 to 2, and the fourth needs
        // just one more to reach 3.
        while (PlayerHelper::GetTarVideoTodayCount("ADID_EVENT_SHARK") < c.watched)
            PlayerHelper::AddVideoCount("ADID_EVENT_SHARK");
        const std::string id = AddEvent(kSponsor, UIEventType::richsponsor, UIEventState::Start).id;
        UIEventWindow* w = OpenEvent(id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Visible(w->m_ADBtn.Get()), c.video);
        EXPECT_EQ(Visible(w->m_SkipBtn.Get()), !c.video);
        // The price is written in every case, even where the button that carries it is hidden.
        EXPECT_EQ(w->m_SkipBtnText->text(), "10");
        ASSERT_TRUE(Tap(*w, "Container/Close"));
        // The extra tenth of a second puts the check past the end of the closing animation.
        kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
        EXPECT_FALSE(Shown(WindowID::WindowID_Event));
    }
    // The limit reached today is open again the next server day.
    config().Event_Configs[0].eventInfos[3] = "3";
    // One day is 86,400 seconds. Three views were counted against a limit of 3, so the video can
    // only be offered again if yesterday's views no longer count.
    AdvanceSeconds(86'400);
    const std::string id = AddEvent(kSponsor, UIEventType::richsponsor, UIEventState::Start).id;
    UIEventWindow* w = OpenEvent(id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Visible(w->m_ADBtn.Get()));
}

TEST_F(EventWindowsTest, SponsorByVideoPaysTheGoldCountsTheVideoAndEndsTheEvent) {
    const std::string id = AddEvent(kSponsor, UIEventType::richsponsor, UIEventState::Start).id;
    UIEventWindow* w = OpenEvent(id);
    ASSERT_NE(w, nullptr);
    // Copied before the tap, because the window and its data go away once the offer is taken.
    const BigNum coin = w->data->coinNum;
    EXPECT_THAT(kit->Texts(*w), ::testing::IsSupersetOf(
                                    std::vector<std::string>{"Investor", "+" + coin.ToString(), "Watch AD"}));
    EXPECT_FALSE(BackKeyOn());  // while shown, not only while it pops
    const BigNum gold = P::GetGoldNum();
    Heard<AnimStartEvent> heard;
    ASSERT_TRUE(Tap(*w, "Container/Video"));  // off the phone the reward comes at once
    // The gold is there right after the tap, without waiting for the window to close.
    EXPECT_EQ(P::GetGoldNum(), gold + coin);
    EXPECT_EQ(PlayerHelper::GetTarVideoTodayCount("ADID_EVENT_SHARK"), 1);
    EXPECT_FALSE(Live(id));
    EXPECT_EQ(Ends(heard), std::vector<UIEventState>{UIEventState::Complete});
    kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    EXPECT_FALSE(Shown(WindowID::WindowID_Event));
    EXPECT_TRUE(BackKeyOn());
}

TEST_F(EventWindowsTest, BuyerAcceptedEmptiesTheProductStoragesPaysAndRestartsThePorters) {
    ASSERT_TRUE(P::ChangeStorageResNum(StandardLayout::PlankStorage, 8, false, P::PROPID_WOOD_PLANK));
    ASSERT_TRUE(P::ChangeStorageResNum(StandardLayout::StripStorage, 5, false, P::PROPID_WOOD_STRIP));
    config().Event_Configs[1].eventInfos[3] = "0";  // diamonds only
    // Exactly the price, so a balance of 0 afterwards shows that 10 were taken.
    TestSupport::SetDiamondsHeld(10);
    const std::string id = AddEvent(kBuyer, UIEventType::bossbuyall, UIEventState::Start).id;
    // Created before the window opens, because the opening itself asks the porters to stop.
    Heard<AnimStartEvent> heard;
    UIEventWindow* w = OpenEvent(id);
    ASSERT_NE(w, nullptr);
    const int porters = static_cast<int>(save().PorterInfo_Save()->size());
    EXPECT_EQ(PorterRequests(heard, PorterAnimType::StopMove), porters);
    const BigNum coin = w->data->coinNum;
    // With a payout of 0 the gold check below would pass even if nothing had been paid.
    ASSERT_TRUE(BigNum(0) < coin);
    const BigNum gold = P::GetGoldNum();
    ASSERT_TRUE(Tap(*w, "Container/Diamonds"));
    EXPECT_EQ(P::GetDiamondNum(), BigNum(0));
    EXPECT_EQ(P::GetGoldNum(), gold + coin);
    EXPECT_EQ(P::GetStorageResNum(StandardLayout::PlankStorage, 0), 0);
    EXPECT_EQ(P::GetStorageResNum(StandardLayout::StripStorage, 0), 0);
    EXPECT_EQ(PorterRequests(heard, PorterAnimType::StartMove), 0);  // once the window has hidden
    kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    // As many porters are started as were stopped, so none is left standing.
    EXPECT_EQ(PorterRequests(heard, PorterAnimType::StartMove), porters);
    EXPECT_FALSE(Live(id));
}

TEST_F(EventWindowsTest, BuyerDeclinedCancelsKeepsTheStoragesAndRestartsThePorters) {
    ASSERT_TRUE(P::ChangeStorageResNum(StandardLayout::PlankStorage, 8, false, P::PROPID_WOOD_PLANK));
    TestSupport::SetDiamondsHeld(10);
    const std::string id = AddEvent(kBuyer, UIEventType::bossbuyall, UIEventState::Start).id;
    UIEventWindow* w = OpenEvent(id);
    ASSERT_NE(w, nullptr);
    // Created after the opening, so the list of ends holds only what closing the window publishes.
    Heard<AnimStartEvent> heard;
    const BigNum gold = P::GetGoldNum();
    ASSERT_TRUE(Tap(*w, "Container/Close"));
    ASSERT_TRUE(Tap(*w, "Container/Close"));  // during the pop-out: nothing more
    kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    // A single entry shows that the second tap did not cancel the event again.
    EXPECT_EQ(Ends(heard), std::vector<UIEventState>{UIEventState::Cancel});
    EXPECT_EQ(PorterRequests(heard, PorterAnimType::StartMove),
              static_cast<int>(save().PorterInfo_Save()->size()));
    EXPECT_EQ(P::GetStorageResNum(StandardLayout::PlankStorage, 0), 8);
    EXPECT_EQ(P::GetGoldNum(), gold);
    EXPECT_EQ(P::GetDiamondNum(), BigNum(10));
}

TEST_F(EventWindowsTest, TooFewDiamondsLeaveTheOfferOpen) {
    config().Event_Configs[0].eventInfos[3] = "0";
    // One short of the price of 10, with the video ruled out by the limit of "0" above.
    TestSupport::SetDiamondsHeld(9);
    const std::string id = AddEvent(kSponsor, UIEventType::richsponsor, UIEventState::Start).id;
    UIEventWindow* w = OpenEvent(id);
    ASSERT_NE(w, nullptr);
    // The tap itself goes through here, so the refusal has to come from the handler. The bubble
    // window differs: it switches its price button off.
    ASSERT_TRUE(Tap(*w, "Container/Diamonds"));
    kit->Wait(0.5f);
    EXPECT_TRUE(Shown(WindowID::WindowID_Event));
    EXPECT_TRUE(Live(id));
    EXPECT_EQ(P::GetDiamondNum(), BigNum(9));
}

TEST_F(EventWindowsTest, InstantGrowthFocusesAGrowingTreeAndTurnsTheGrowingTreesAfterTheDelay) {
    ForestDetailInfo& forest = save().ForestInfo_Save()->begin()->second;
    ASSERT_GE(forest.trees.size(), 3u);
    // Trees 1 and 2 are made to grow, which makes tree 1 the first growing one; the focus event
    // below must carry its key. The final count of 2 relies on no other tree growing.
    for (size_t i : {1u, 2u}) {
        forest.trees[i].state = UITreeState::Growing;
        forest.trees[i].plantTime = 9'999'999'999;  // far from grown
        forest.trees[i].hp = 0;
    }
    const std::string id = AddEvent(kGrowth, UIEventType::instantgrow, UIEventState::Start).id;
    UIEventWindow* w = OpenEvent(id);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Visible(w->m_CoinText.Get()));
    EXPECT_TRUE(Visible(w->jiangyuAnim.Get()));
    EXPECT_FALSE(Visible(w->skeleton.Get()));
    Heard<AreaEvent> focus;
    Heard<AnimStartEvent> heard;
    ASSERT_TRUE(Tap(*w, "Container/Video"));
    // The focus is published at the tap, while the trees change only after the delay.
    ASSERT_EQ(focus.all.size(), 1u);
    EXPECT_EQ(focus.all[0].type, CommonEventType::Focus);
    EXPECT_EQ(focus.all[0].areaID, forest.areaID.str());
    EXPECT_EQ(focus.all[0].subID, forest.trees[1].key.str());
    // The two waits straddle the delay: 0.1 seconds before it the tree still grows, 0.1 seconds
    // after it the change must be done.
    kit->Wait(UIEventWindow::GrowDelaySeconds - 0.1f);
    EXPECT_EQ(forest.trees[1].state, UITreeState::Growing);
    kit->Wait(0.2f);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(forest.trees[i].state, UITreeState::CouldCut);
        EXPECT_GT(forest.trees[i].hp, 0);
        EXPECT_EQ(forest.trees[i].hp, forest.trees[i].maxHp);
        EXPECT_EQ(forest.trees[i].workerID, -1);
    }
    int ended = 0;
    // Each comparison adds 1 or 0, so this counts one EndGrowing for each tree that was turned.
    for (const auto& c : Published<ForestAnimContext>(heard)) ended += c.type == ForestAnimType::EndGrowing;
    EXPECT_EQ(ended, 2);
}

TEST_F(EventWindowsTest, InstantGrowthWithoutForestsOrTreesGrowsNothingAndLogs) {
    const struct {
        const char* name;
        bool noForests;
    } cases[] = {{"no forest at all", true}, {"forests without trees", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.noForests)
            save().ForestInfo_Save()->clear();
        else
            for (auto& [key, forest] : *save().ForestInfo_Save()) forest.trees.clear();
        const std::string id = AddEvent(kGrowth, UIEventType::instantgrow, UIEventState::Start).id;
        UIEventWindow* w = OpenEvent(id);
        ASSERT_NE(w, nullptr);
        // The capture begins after the window has opened, so the error must come from taking the
        // offer and not from showing it.
        TestSupport::LogCapture log;
        Heard<AreaEvent> focus;
        Heard<AnimStartEvent> heard;
        ASSERT_TRUE(Tap(*w, "Container/Video"));
        // Waits past the moment when trees would have been turned; an earlier check would find no
        // messages in any case.
        kit->Wait(UIEventWindow::GrowDelaySeconds + 0.5f);
        EXPECT_TRUE(focus.all.empty());
        EXPECT_TRUE(Published<ForestAnimContext>(heard).empty());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "instant growth"));
        EXPECT_FALSE(Live(id));  // the offer is taken all the same
        EXPECT_FALSE(Shown(WindowID::WindowID_Event));
    }
}

TEST_F(EventWindowsTest, EveryKindLaysOutInEveryLanguage) {
    const struct {
        int eventID;
        UIEventType type;
        const char* shot;
        const char* limit;
    } cases[] = {
        {kSponsor, UIEventType::richsponsor, "UIEventWindow_sponsor", "3"},
        {kBuyer, UIEventType::bossbuyall, "UIEventWindow_buyer", "0"},
        {kGrowth, UIEventType::instantgrow, "UIEventWindow_growth", "3"},
    };
    // The index picks both the case and the config row, so the cases must stay in the order of the
    // table.
    for (size_t i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.shot);
        // The buyer's "0" brings up the diamond button and the others' "3" the video button, so
        // both looks are laid out.
        config().Event_Configs[i].eventInfos[3] = c.limit;
        const std::string id = AddEvent(c.eventID, c.type, UIEventState::Start).id;
        UIEventWindow* w = OpenEvent(id);
        ASSERT_NE(w, nullptr);
        kit->Wait(0.5f);
        ExpectLayoutInEveryLanguage(*w, c.shot);
        ASSERT_TRUE(Tap(*w, "Container/Close"));
        kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    }
}

// ---- The bubble-event window ----

TEST_F(EventWindowsTest, BothChoicesLayOutInEveryLanguage) {
    // Five diamonds cover the price, so the price button is laid out in its enabled state.
    TestSupport::SetDiamondsHeld(5);
    for (int eventID : {kThirstyPrice, kThirstyVideo}) {
        const std::string id =
            AddEvent(eventID, UIEventType::thirsty, UIEventState::Start, StandardLayout::Harvest, WorkerID())
                .id;
        // The helper is given a way to open the window rather than an open one, since it opens the
        // window again for each language. The event has to stay in the save until it is done.
        ExpectLayoutReopenedInEveryLanguage(
            eventID == kThirstyPrice ? "UIBubbleEventWindow_price" : "UIBubbleEventWindow_video",
            [&]() -> UIWindowBase* { return OpenThirsty(id); });
        // Both passes use the same worker, so the first bubble is dropped before the second is
        // added.
        save().EventDetailInfo_Save()->clear();
    }
}

TEST_F(EventWindowsTest, ThePriceIsCheckedAgainThenTakenThenTheDrinkStarts) {
    // The price is 5. The first row pays it and ends at 0. The second opens with 4 and is refused
    // from the start. The third opens with 5, loses 1 while the window is up and is refused with 4
    // left.
    const struct {
        const char* name;
        int diamonds;
        int spentMeanwhile;  // elsewhere, after the window opened
        bool interactable;
        bool drinks;
    } cases[] = {
        {"exactly enough", 5, 0, true, true},
        {"one short", 4, 0, false, false},
        {"enough at the opening, spent before the tap", 5, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::SetDiamondsHeld(c.diamonds);
        const std::string id = AddEvent(kThirstyPrice, UIEventType::thirsty, UIEventState::Start,
                                        StandardLayout::Harvest, WorkerID())
                                   .id;
        UIBubbleEventWindow* w = OpenThirsty(id);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Visible(w->m_PropBtn.Get()));
        EXPECT_FALSE(Visible(w->m_ADBtn.Get()));
        EXPECT_EQ(w->m_PropBtnText->text(), "5");
        // No time passes between this spending and the check of the button, so the window must
        // react to the new balance at once.
        if (c.spentMeanwhile) P::RemoveDiamondNum(BigNum(c.spentMeanwhile));
        EXPECT_EQ(w->m_PropBtn->interactable(), c.interactable);
        // The balance the action finds when it runs.
        std::optional<BigNum> atAction;
        // The action is copied first and the wrapper keeps that copy. Reading PropAction from
        // inside the wrapper would find the wrapper itself and never end. In the paying row the
        // wrapper must see 0 diamonds; seeing 5 would mean the drink started before the charge.
        auto action = w->data->PropAction;
        w->data->PropAction = [&, action] {
            atAction = P::GetDiamondNum();
            action();
        };
        const BigNum before = P::GetDiamondNum();
        // The result is ignored because the button is disabled in two of the three rows.
        Tap(*w, "Container/Price");
        // With 4 diamonds the handler has to refuse by its own check, without help from the
        // disabled button.
        w->PropBtnOnClick();  // a tap the button would refuse, reaching the handler all the same
        kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
        if (c.drinks) {
            EXPECT_EQ(P::GetDiamondNum(), BigNum(0));
            EXPECT_EQ(atAction, BigNum(0));  // charged first
            EXPECT_EQ(EventHelper::FindEvent(id)->state, UIEventState::Effect);
            EXPECT_FALSE(Shown(WindowID::WindowID_BubbleEvent));
        } else {
            EXPECT_EQ(P::GetDiamondNum(), before);
            // An empty value means the action never ran, which an unchanged balance alone would
            // not prove.
            EXPECT_FALSE(atAction.has_value());
            EXPECT_EQ(EventHelper::FindEvent(id)->state, UIEventState::Start);
            EXPECT_TRUE(Shown(WindowID::WindowID_BubbleEvent));
            // A refused window stays open, so it is closed by hand to let the next row open a new
            // one.
            kit->manager().CloseWindow(WindowID::WindowID_BubbleEvent);
            kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
        }
        save().EventDetailInfo_Save()->clear();
    }
}

TEST_F(EventWindowsTest, ABubbleThatEndedBeforeThePriceTapIsChargedNothing) {
    // The full price is held, so a missing charge cannot be put down to too few diamonds.
    TestSupport::SetDiamondsHeld(5);
    const std::string id = AddEvent(kThirstyPrice, UIEventType::thirsty, UIEventState::Start,
                                    StandardLayout::Harvest, WorkerID())
                               .id;
    UIBubbleEventWindow* w = OpenThirsty(id);
    ASSERT_NE(w, nullptr);
    // The removal comes before the listener is created, so the messages it causes do not count
    // against the empty list expected below.
    EventHelper::RemoveEvent(id, UIEventState::UnComplete);  // ran out while the window was up
    Heard<AnimStartEvent> heard;
    ASSERT_TRUE(Tap(*w, "Container/Price"));
    kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    EXPECT_EQ(P::GetDiamondNum(), BigNum(5));
    // No message at all means no drink was started for the vanished event, although the tap still
    // closes the window.
    EXPECT_TRUE(heard.all.empty());
    EXPECT_FALSE(Shown(WindowID::WindowID_BubbleEvent));
}

TEST_F(EventWindowsTest, VideoChoiceShowsOnlyTheVideoAndTheDeclineAndHoldsTheBackKey) {
    const std::string id = AddEvent(kThirstyVideo, UIEventType::thirsty, UIEventState::Start,
                                    StandardLayout::Harvest, WorkerID())
                               .id;
    UIBubbleEventWindow* w = OpenThirsty(id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform()->parent(), kit->manager().GetTargetRoot(UIWindowSite::Top));
    EXPECT_TRUE(Visible(w->m_ADBtn.Get()));
    EXPECT_FALSE(Visible(w->m_PropBtn.Get()));
    EXPECT_THAT(kit->Texts(*w), ::testing::IsSupersetOf({"Working in Hi-Temp", "Not Now", "Watch AD"}));
    EXPECT_FALSE(BackKeyOn());
    ASSERT_TRUE(Tap(*w, "Container/Video"));
    // The event moves to Effect at the tap, before the window has finished closing.
    EXPECT_EQ(EventHelper::FindEvent(id)->state, UIEventState::Effect);
    kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    EXPECT_FALSE(Shown(WindowID::WindowID_BubbleEvent));
    EXPECT_TRUE(BackKeyOn());
}

TEST_F(EventWindowsTest, DeclineCancelsTheBubble) {
    // Enough to buy the drink, so the unchanged balance shows that declining costs nothing.
    TestSupport::SetDiamondsHeld(5);
    const std::string id = AddEvent(kThirstyPrice, UIEventType::thirsty, UIEventState::Start,
                                    StandardLayout::Harvest, WorkerID())
                               .id;
    UIBubbleEventWindow* w = OpenThirsty(id);
    ASSERT_NE(w, nullptr);
    Heard<AnimStartEvent> heard;
    ASSERT_TRUE(Tap(*w, "Container/Decline"));
    // The cancel is published right at the tap, ahead of the closing animation.
    EXPECT_EQ(Ends(heard), std::vector<UIEventState>{UIEventState::Cancel});
    EXPECT_EQ(P::GetDiamondNum(), BigNum(5));
    kit->Wait(DialogWindowBase::QuitSeconds + 0.1f);
    EXPECT_FALSE(Shown(WindowID::WindowID_BubbleEvent));
}

}  // namespace
