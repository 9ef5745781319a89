#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/Camera.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/window/WindowID.h"
#include "platform/TimeUtility.h"
#include "save/EventDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Reception.h"
#include "scene/TapTarget.h"
#include "scene/actors/NobleGuest.h"
#include "scene/service/SpecialControl.h"
#include "sim/EventHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/SpecialEventAction.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShippedActor.h"
#include "support/SimTest.h"
#include "support/WindowKit.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/UIEventWindow.h"

using namespace Brenlow::Game;
using Brenlow::UI::EventDetailInfo;
using Brenlow::UI::SaveInfoManager;

namespace {

constexpr const char* Desk = "reception_01";

// The real game on the level-2 map with a sponsor or boss event put in the saved list as the simulation
// makes one; the simulation's own answers and requests run from there.
class SpecialVisitorScenario : public TestSupport::GameRun {
protected:
    // The level-2 game, whose visitors' row (1) creates no event of its own while the test runs.
    void Boot() {
        WaitWhileStarting();
        ASSERT_NO_FATAL_FAILURE(Start(2));
        ASSERT_TRUE(SaveInfoManager::I()->EventDetailInfo_Save()->empty());
        HoldVisitors();
    }
    // The row's next check at its whole interval, while a start loads the shipped tables.
    static void WaitWhileStarting() {
        Engine::PlayerPrefs::SetString(Key(), std::to_string(Engine::WallClock::UtcNowSeconds() + 300));
    }
    // The row's interval made longer than the test, and its next check that far out.
    static void HoldVisitors() {
        for (Brenlow::UI::EventRandomConfig& row : Brenlow::UI::ConfigManager::I()->EventRandom_Configs)
            if (row.id == 1) row.triggerValue = {std::to_string(LongWait)};
        Engine::PlayerPrefs::SetString(Key(), std::to_string(Engine::WallClock::UtcNowSeconds() + LongWait));
    }
    static std::string Key() {
        return std::string(Brenlow::UI::EventHelper::OverAllEventCheckLastTime) + "1";
    }
    static constexpr int LongWait = 100000;
    std::shared_ptr<SpecialEventAnimContext> Request(UIEventState state, UIEventType type,
                                                     const std::string& id, const std::string& area = Desk) {
        auto c = std::make_shared<SpecialEventAnimContext>();
        c->state = state;
        c->eventType = type;
        c->id = id;
        c->areaID = area;
        return c;
    }
    // A live event record of the kind, in the state given, as its creation stores it.
    void AddEvent(const std::string& id, UIEventType type, UIEventState state) {
        EventDetailInfo e;
        e.id = id;
        e.type = type;
        e.eventID = type == UIEventType::richsponsor ? 610001 : 610002;
        e.randomID = 1;
        e.areaID = Desk;
        e.state = state;
        e.duration = 120;
        e.interval = LongWait;  // the row's next event comes after the test
        e.endTime = Brenlow::UI::TimeUtility::GetCurrentTimestamp() + 120;
        SaveInfoManager::I()->EventDetailInfo_Save()->push_back(std::move(e));
    }
    NobleGuest* Visitor(UIEventType type) const {
        const auto* ref = GameControl::instance->GetGamePrefabs()->GetNobleGuestMap().TryGet(
            SpecialControl::VisitorKey(Desk, type));
        return ref ? ref->Get() : nullptr;
    }
    Reception* Reception_() const {
        return dynamic_cast<Reception*>(GameControl::instance->GetGamePresenter()->GetMapObject(Desk));
    }
    // Whether the visitor stands on one of the desk's priority spots.
    bool AtPrioritySpot(const NobleGuest* v) const {
        Reception* desk = Reception_();
        for (int i = 0; i < static_cast<int>(desk->priorityQueue().size()); ++i) {
            const Engine::Vector3 d = desk->GetRolePosition(i, true) - v->transform()->position();
            if (std::hypot(d.x, d.y) < 0.05f) return true;
        }
        return false;
    }
    // The visitor of a live event of the kind, walked in and standing, tappable.
    NobleGuest* Arrived(const std::string& id, UIEventType type) {
        TestSupport::Heard<AnimEndEvent> answers;
        AddEvent(id, type, UIEventState::Enter);
        AnimStartEvent::Trigger(UIAnimType::SpecialEvent, Request(UIEventState::Enter, type, id));
        for (int frames = 0; frames < 10 * 20 && Answers(answers, id) == 0; ++frames) Frame();
        NobleGuest* v = Visitor(type);
        return v && v->uiId == id ? v : nullptr;
    }
    Engine::Vector2 OnScreen(Engine::Vector3 world) const {
        const Engine::Vector3 s = GameLayer::instance->m_Camera_Game->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger down at a screen point for a frame, then up: a tenth of a second each.
    void Touch(Engine::Vector2 screen) {
        Engine::Input::InjectMouseMove(screen);
        Engine::Input::InjectMouseButton(0, true);
        Frame();
        Engine::Input::InjectMouseButton(0, false);
        Frame();
    }
    static int Answers(const TestSupport::Heard<AnimEndEvent>& heard, const std::string& id) {
        int n = 0;
        for (const AnimEndEvent& e : heard.all)
            if (auto* c = dynamic_cast<const SpecialEventAnimContext*>(e.context.get()); c && c->id == id)
                ++n;
        return n;
    }
};

TEST_F(SpecialVisitorScenario, TheSponsorWalksInStandsTappableAndLeavesWithMoneyWhenCompleted) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    TestSupport::Heard<AnimEndEvent> answers;
    TestSupport::Heard<AnimStartEvent> requests;
    AddEvent("sponsor_1", UIEventType::richsponsor, UIEventState::Enter);
    auto enter = Request(UIEventState::Enter, UIEventType::richsponsor, "sponsor_1");
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent, enter);

    NobleGuest* sponsor = Visitor(UIEventType::richsponsor);
    ASSERT_NE(sponsor, nullptr);
    EXPECT_EQ(sponsor->nobleType(), NobleType::Shark);
    EXPECT_EQ(TestSupport::CurrentClip(sponsor->ActiveSkeleton()), "zou");
    EXPECT_TRUE(sponsor->uiId.empty());
    // It walks in; the Enter is answered once, with the very record, on its arrival.
    int frames = 0;
    while (frames++ < 10 * 20 && Answers(answers, "sponsor_1") == 0) Frame();
    ASSERT_EQ(Answers(answers, "sponsor_1"), 1) << "the sponsor never arrived";
    EXPECT_EQ(answers.all.back().context, enter);
    EXPECT_TRUE(AtPrioritySpot(sponsor));
    EXPECT_FLOAT_EQ(sponsor->transform()->localScale().x, -1.0f);
    // The simulation starts the event at the answer: the sponsor stands, tappable.
    EXPECT_EQ(SaveInfoManager::I()->GetEventDetialInfo("sponsor_1")->state, UIEventState::Start);
    EXPECT_EQ(sponsor->uiId, "sponsor_1");
    EXPECT_EQ(TestSupport::CurrentClip(sponsor->ActiveSkeleton()), "idle");
    const Engine::Vector3 stood = sponsor->transform()->position();
    Run(1.0f);
    LookAt(Reception_()->transform()->position() + Engine::Vector3{1.0f, -1.0f, 0});
    TestSupport::SaveScreenshot("map02_reception_sponsor_visitor");

    // A tap on it opens the event's window.
    TapAt(stood + Engine::Vector3{0, 0.8f, 0});
    Run(0.5f);
    EXPECT_TRUE(Brenlow::UI::UIManager::I()->IsWindowShown(WindowID::WindowID_Event));
    Brenlow::UI::UIManager::I()->HideWindow(WindowID::WindowID_Event);
    Run(1.0f);

    // Completed: no longer tappable, money first where it stands, then off to the left side.
    Brenlow::UI::EventHelper::RemoveEvent("sponsor_1", UIEventState::Complete);
    EXPECT_TRUE(sponsor->uiId.empty());
    EXPECT_EQ(TestSupport::CurrentClip(sponsor->ActiveSkeleton()), "saqian");
    int cashFrames = 0;
    while (cashFrames < 10 * 10 && TestSupport::CurrentClip(sponsor->ActiveSkeleton()) == "saqian") {
        EXPECT_EQ(sponsor->transform()->position(), stood) << "it walks only once the money is out";
        Frame();
        ++cashFrames;
    }
    EXPECT_GT(cashFrames, 3);
    EXPECT_EQ(TestSupport::CurrentClip(sponsor->ActiveSkeleton()), "zou");
    frames = 0;
    while (frames++ < 10 * 30 && sponsor->gameObject()->activeSelf()) Frame();
    EXPECT_FALSE(sponsor->gameObject()->activeSelf());
    EXPECT_EQ(sponsor->transform()->parent(), nullptr);
    EXPECT_EQ(Answers(answers, "sponsor_1"), 1) << "only the Enter is answered";
}

TEST_F(SpecialVisitorScenario, AfterALoadTheBossStandsAtOnceAndEndingWalksOffWithoutMoney) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    TestSupport::Heard<AnimEndEvent> answers;
    // A running boss event re-shown after a load: straight to a spot, standing and tappable, no walk.
    AddEvent("boss_1", UIEventType::bossbuyall, UIEventState::Start);
    SaveInfoManager::I()->WriteSaveInfo(Brenlow::UI::SaveInfoType::SpecialEvent);
    WaitWhileStarting();
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(Restored());
    HoldVisitors();
    for (int frames = 0; frames < 50 && Brenlow::UI::ProfitManager::I()->StopUpdate(); ++frames) Frame();
    NobleGuest* boss = Visitor(UIEventType::bossbuyall);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->nobleType(), NobleType::PIG);
    EXPECT_TRUE(AtPrioritySpot(boss));
    EXPECT_EQ(boss->uiId, "boss_1");
    EXPECT_EQ(TestSupport::CurrentClip(boss->ActiveSkeleton()), "idle");
    EXPECT_FLOAT_EQ(boss->transform()->localScale().x, -1.0f);
    const Engine::Vector3 stood = boss->transform()->position();
    Run(2.0f);
    EXPECT_EQ(boss->transform()->position(), stood);

    // Ran out: it walks off at once, from where it stands, with no money.
    Brenlow::UI::EventHelper::RemoveEvent("boss_1", UIEventState::UnComplete);
    EXPECT_TRUE(boss->uiId.empty());
    EXPECT_EQ(TestSupport::CurrentClip(boss->ActiveSkeleton()), "zou");
    Run(0.2f);
    EXPECT_NE(boss->transform()->position(), stood);
    int frames = 0;
    while (frames++ < 10 * 30 && boss->gameObject()->activeSelf()) Frame();
    EXPECT_FALSE(boss->gameObject()->activeSelf());

    // The next boss of the desk is the same object, walking in again from the left side.
    AddEvent("boss_2", UIEventType::bossbuyall, UIEventState::Enter);
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent,
                            Request(UIEventState::Enter, UIEventType::bossbuyall, "boss_2"));
    EXPECT_EQ(Visitor(UIEventType::bossbuyall), boss);
    EXPECT_TRUE(boss->gameObject()->activeSelf());
    EXPECT_FALSE(AtPrioritySpot(boss));
    // Cancelled on its way: it turns back at once, and its walk in is never answered.
    Run(0.3f);
    Brenlow::UI::EventHelper::RemoveEvent("boss_2", UIEventState::Cancel);
    frames = 0;
    while (frames++ < 10 * 30 && boss->gameObject()->activeSelf()) Frame();
    EXPECT_FALSE(boss->gameObject()->activeSelf());
    EXPECT_EQ(Answers(answers, "boss_2"), 0);
    EXPECT_EQ(Answers(answers, "boss_1"), 0);

    // Bubble events are not this control's, and a request for no reception is refused with a log.
    TestSupport::LogCapture log;
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent,
                            Request(UIEventState::Enter, UIEventType::sleep, "b_1"));
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent,
                            Request(UIEventState::Enter, UIEventType::richsponsor, "s_9", "woodPeel_01"));
    Run(1.0f);
    EXPECT_EQ(Visitor(UIEventType::richsponsor), nullptr);
    EXPECT_EQ(Answers(answers, "s_9") + Answers(answers, "b_1"), 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "SpecialControl"));
}

// The first of three quick taps at a standing visitor opens its window; the other two, 0.2 s apart, land
// where its Watch AD button comes to rest while it still pops in: nothing is watched or granted. A tap
// there once it has opened takes the offer.
TEST_F(SpecialVisitorScenario, AQuickTripleTapAtAVisitorOpensItsWindowAndTakesNothing) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    NobleGuest* boss = Arrived("boss_1", UIEventType::bossbuyall);
    ASSERT_NE(boss, nullptr) << "the buyer never stood at the desk";
    auto* ui = Brenlow::UI::UIManager::I();
    const Engine::Vector2 body = OnScreen(boss->transform()->position() + Engine::Vector3{0, 0.8f, 0});
    // Where the offer's button stands once the window is open.
    Engine::WallClock::Advance(1000);
    Touch(body);
    Run(1.0f);
    ASSERT_TRUE(ui->IsWindowShown(WindowID::WindowID_Event));
    auto* window = ui->GetGameWindowScript<Brenlow::UI::UIEventWindow>(WindowID::WindowID_Event);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->m_ADBtn && window->m_ADBtn->gameObject()->activeInHierarchy());
    const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*window->m_ADBtn->gameObject());
    const Engine::Vector2 watch{r.x + r.width / 2, r.y + r.height / 2};
    TestSupport::SaveScreenshot("map02_reception_buyer_window");
    ui->CloseWindow(WindowID::WindowID_Event);
    Run(1.0f);
    ASSERT_FALSE(ui->IsWindowShown(WindowID::WindowID_Event));

    const std::string video = Brenlow::UI::SpecialEventAction::VideoID(UIEventType::bossbuyall);
    const int watched = Brenlow::UI::PlayerHelper::GetTarVideoTodayCount(video);
    const BigNum gold = Brenlow::UI::PropsHelper::GetGoldNum();
    Engine::WallClock::Advance(1000);
    Touch(body);
    Touch(watch);
    Touch(watch);
    Run(1.0f);
    EXPECT_TRUE(ui->IsWindowShown(WindowID::WindowID_Event));
    ASSERT_NE(SaveInfoManager::I()->GetEventDetialInfo("boss_1"), nullptr);
    EXPECT_EQ(SaveInfoManager::I()->GetEventDetialInfo("boss_1")->state, UIEventState::Start);
    EXPECT_EQ(Brenlow::UI::PlayerHelper::GetTarVideoTodayCount(video), watched);
    EXPECT_EQ(Brenlow::UI::PropsHelper::GetGoldNum(), gold);

    Engine::WallClock::Advance(1000);
    Touch(watch);
    Run(1.0f);
    EXPECT_EQ(Brenlow::UI::PlayerHelper::GetTarVideoTodayCount(video), watched + 1);
    EXPECT_EQ(SaveInfoManager::I()->GetEventDetialInfo("boss_1"), nullptr);
    EXPECT_FALSE(ui->IsWindowShown(WindowID::WindowID_Event));
}

// On every map the visitors stand beside the customers' way: a tap on a customer anywhere on its walk
// across or in the queue, from its feet to its head as drawn, reaches the customer's place, never a
// visitor.
class VisitorSpotsScenario : public SpecialVisitorScenario, public ::testing::WithParamInterface<int> {};

TEST_P(VisitorSpotsScenario, TheVisitorsStandClearOfTheCustomersWay) {
    Engine::PlayerPrefs::SetString(std::string(Brenlow::UI::EventHelper::OverAllEventCheckLastTime) + "1",
                                   "4000000000");
    ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
    Reception* desk = Reception_();
    ASSERT_NE(desk, nullptr);
    NobleGuest* visitors[] = {Arrived("boss_1", UIEventType::bossbuyall),
                              Arrived("sponsor_1", UIEventType::richsponsor)};
    ASSERT_NE(visitors[0], nullptr);
    ASSERT_NE(visitors[1], nullptr);
    // The customers' feet: every walk across (both ways, each lane) and every queue spot.
    std::vector<Engine::Vector2> feet;
    for (int i = 0; i < 40; ++i) {
        const auto [from, to] = desk->GetRoutePosition();
        for (float t = 0.0f; t <= 1.0f; t += 0.02f) feet.push_back(from + (to - from) * t);
    }
    for (int i = 0; i < static_cast<int>(desk->generalQueue().size()); ++i) {
        const Engine::Vector3 spot = desk->GetRolePosition(i, false);
        feet.push_back({spot.x, spot.y});
    }
    const int spots = static_cast<int>(desk->priorityQueue().size());
    ASSERT_GE(spots, 1);
    for (int spot = 0; spot < spots; ++spot) {
        const Engine::Vector3 at = desk->GetRolePosition(spot, true);
        for (NobleGuest* v : visitors) {
            SCOPED_TRACE(::testing::Message()
                         << "spot " << spot << ", " << (v == visitors[0] ? "buyer" : "sponsor"));
            v->transform()->SetPosition(at);
            visitors[v == visitors[0] ? 1 : 0]->transform()->SetPosition(at + Engine::Vector3{0, 100, 0});
            // The visitor is tappable where it stands.
            ASSERT_EQ(TapTarget::At({at.x, at.y + 0.8f}).res, v);
            int onIt = 0;
            for (const Engine::Vector2 f : feet)
                for (float up : {0.1f, 0.4f, 0.7f, 1.0f})  // a customer's drawn body
                    onIt += TapTarget::At({f.x, f.y + up}).res == v;
            EXPECT_EQ(onIt, 0) << "taps meant for customers reach the visitor";
        }
    }
    for (int i = 0; i < 2; ++i) visitors[i]->transform()->SetPosition(desk->GetRolePosition(i % spots, true));
    Run(0.5f);
    LookAt(desk->transform()->position() + Engine::Vector3{1.0f, -1.0f, 0});
    TestSupport::SaveScreenshot("map0" + std::to_string(GetParam()) + "_reception_visitors");
}

INSTANTIATE_TEST_SUITE_P(EveryMap, VisitorSpotsScenario, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
