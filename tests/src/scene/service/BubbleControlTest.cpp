/*
 * Publishes special event contexts through AnimStartEvent and checks what the bubble control makes
 * of them: the entry in the presenter's bubble map, the clips asked of the bearer, and the
 * animation ends heard after a tap. The test bearers override SetBubbleState and write each
 * request into a Played, whose stored callback lets a test finish the opening clip itself. SetUp
 * has to read the map before it adds workers and the control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimStartEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "scene/BaseCar.h"
#include "scene/BaseMachine.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Worker.h"
#include "scene/service/BubbleControl.h"
#include "support/LogCapture.h"
#include "support/MachineFloor.h"
#include "support/SimTest.h"

using namespace Brenlow::Game;
using Brenlow::UI::UIEventState;
using Brenlow::UI::UIEventType;

namespace {

// What a bearer was asked to play, in order; the opening clip's end is the test's to call.
struct Played {
    // Each entry holds kind, phase and loop flag. Phase 0 opens the bubble, 1 is the looped middle
    // and 2 closes it, so a full life reads (Sleep, 0, false), (Sleep, 1, true), (Sleep, 2,
    // false).
    std::vector<std::tuple<BubbleEvent, int, bool>> calls;
    Quorvel::Delegate::OnCallback<> opened;
    void Record(BubbleEvent kind, int phase, bool loop, Quorvel::Delegate::OnCallback<> done) {
        calls.emplace_back(kind, phase, loop);
        // Phases 1 and 2 leave the stored callback alone. A test runs opened(), which records
        // phase 1 from inside that same call, so replacing it there would destroy the callback
        // while it runs.
        if (phase == 0) opened = std::move(done);
    }
};

class Machine : public BaseMachine {
public:
    void SetBubbleState(BubbleEvent k, int p, bool l, Quorvel::Delegate::OnCallback<> d) override {
        played.Record(k, p, l, std::move(d));
    }
    Played played;
};
class Hut : public BaseVarRes {
public:
    std::string GetResName() const override { return "LumberHostel"; }
    void SetBubbleState(BubbleEvent k, int p, bool l, Quorvel::Delegate::OnCallback<> d) override {
        played.Record(k, p, l, std::move(d));
    }
    Played played;
};
class FieldWorker : public Worker {
public:
    void SetBubbleState(BubbleEvent k, int p, bool l, Quorvel::Delegate::OnCallback<> d) override {
        played.Record(k, p, l, std::move(d));
    }
    Played played;
};
class PorterTruck : public BaseCar {
public:
    void SetBubbleState(BubbleEvent k, int p, bool l, Quorvel::Delegate::OnCallback<> d) override {
        played.Record(k, p, l, std::move(d));
    }
    Played played;
};

// A peeling machine, a lumberjacks' hut with worker 7 and a porter 3 of route 1, registered with the
// presenter of a scene root whose only control is the bubble control.
class BubbleFloor : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        Engine::GameObject* rootObject = Engine::GameObject::Create("map");
        root = rootObject->AddComponent<TestSupport::HandRoot>();
        Engine::Transform* floor = Engine::GameObject::Create("Floor", rootObject->transform())->transform();
        // The machine and the hut are not registered by hand, so they must hang under floor with
        // their keys set before InitMap is given it. The worker and the porter are added to the
        // presenter afterwards, under their bare ids.
        machine = Keyed<Machine>("woodPeel_01", floor);
        hut = Keyed<Hut>("workerHostel_01", floor);
        root->m_GamePrefabs = rootObject->AddComponent<GamePrefabs>();
        bool read = false;
        root->GetGamePresenter()->InitMap(root->m_GamePrefabs.Get(), floor,
                                          [&](const auto&) { read = true; });
        // InitMap reports through its callback, perhaps some frames later, so up to 60 frames are
        // run until it does. The assertion then ends SetUp before workers are added to a map that
        // was not read.
        for (int i = 0; i < 60 && !read; ++i) Step();
        ASSERT_TRUE(read);
        worker = Keyed<FieldWorker>("7", floor);
        worker->areaId = "workerHostel_01";
        root->GetGamePresenter()->AddWorker("7", worker);
        porter = Keyed<PorterTruck>("3", floor);
        porter->areaId = "porterArea_01";
        root->GetGamePresenter()->AddPorterWorker("3", porter);
        control = root->Add<BubbleControl>();
    }
    template <class T>
    T* Keyed(const std::string& key, Engine::Transform* parent) {
        auto* c = Engine::GameObject::Create(key, parent)->AddComponent<T>();
        c->key(key);
        return c;
    }
    std::shared_ptr<SpecialEventAnimContext> Event(const std::string& area, const std::string& sub,
                                                   UIEventType type, UIEventState state) {
        auto c = std::make_shared<SpecialEventAnimContext>();
        c->areaID = area;
        c->subID = sub;
        c->eventType = type;
        c->state = state;
        // The id depends on area and sub id alone, so a Start and its Complete share it although
        // they are separate objects. The tests therefore tell contexts apart by pointer.
        c->id = "ev_" + area + "_" + sub;
        return c;
    }
    void Publish(const std::shared_ptr<SpecialEventAnimContext>& c) {
        AnimStartEvent::Trigger(UIAnimType::SpecialEvent, c);
    }
    size_t Answers() const {
        size_t n = 0;
        for (const auto& end : ends.all) n += end.kind == UIAnimType::SpecialEvent;
        return n;
    }
    auto& table() { return root->GetGamePresenter()->GetBubbleMap(); }

    TestSupport::HandRoot* root = nullptr;
    BubbleControl* control = nullptr;
    Machine* machine = nullptr;
    Hut* hut = nullptr;
    FieldWorker* worker = nullptr;
    PorterTruck* porter = nullptr;
    TestSupport::HeardEnds ends;
};

TEST_F(BubbleFloor, EachBearerShowsItsBubbleUnderOneKeyThatATapOnItFindsAndAnswersEveryTime) {
    struct Case {
        const char* what;
        std::string area, sub;
        UIEventType type;
        BubbleEvent kind;
        std::string key;
        BaseRes* tapped;
        Played* played;
    };
    // The key is the area alone when the sub id is empty, otherwise area, sub id and "worker"
    // joined by underscores. Sub id 0 counts as blank but keeps its place, hence the double
    // underscore in workerHostel_01__worker. Where no member matches, the hut itself bears the
    // bubble and the case has no target to tap.
    const std::vector<Case> cases = {
        {"a lumberjack", "workerHostel_01", "7", UIEventType::sleep, BubbleEvent::Sleep,
         "workerHostel_01_7_worker", worker, &worker->played},
        {"stuck on a lumberjack: the key a tap looks up", "workerHostel_01", "7", UIEventType::stuck,
         BubbleEvent::stuck, "workerHostel_01_7_worker", worker, &worker->played},
        {"a machine, by its area alone", "woodPeel_01", "", UIEventType::stuck, BubbleEvent::stuck,
         "woodPeel_01", machine, &machine->played},
        {"a porter", "porterArea_01", "3", UIEventType::whistle, BubbleEvent::whistle,
         "porterArea_01_3_worker", porter, &porter->played},
        {"a hut whose member is unknown", "workerHostel_01", "99", UIEventType::rest, BubbleEvent::rest,
         "workerHostel_01_99_worker", nullptr, &hut->played},
        {"sub id 0", "workerHostel_01", "0", UIEventType::daydream, BubbleEvent::daydream,
         "workerHostel_01__worker", nullptr, &hut->played},
        {"thirsty", "porterArea_01", "3", UIEventType::thirsty, BubbleEvent::thirsty,
         "porterArea_01_3_worker", porter, &porter->played},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some bearers serve several cases, so clips left by an earlier one would spoil the count
        // of one below.
        c.played->calls.clear();
        const auto start = Event(c.area, c.sub, c.type, UIEventState::Start);
        Publish(start);
        // Asked with count first, because operator[] on the next line would insert an empty entry
        // for a missing key.
        ASSERT_EQ(table().count(c.key), 1u);
        EXPECT_EQ(table()[c.key], start);
        ASSERT_EQ(c.played->calls.size(), 1u);
        EXPECT_EQ(c.played->calls[0], std::make_tuple(c.kind, 0, false));
        ASSERT_TRUE(c.played->opened);
        c.played->opened();
        EXPECT_EQ(c.played->calls.back(), std::make_tuple(c.kind, 1, true));

        if (c.tapped) {
            const size_t before = Answers();
            EXPECT_TRUE(control->OnClickTarget(c.tapped, {}));
            EXPECT_TRUE(control->OnClickTarget(c.tapped, {}));
            ASSERT_EQ(Answers(), before + 2) << "every tap answers while the bubble lives";
            EXPECT_EQ(ends.all.back().context, start);
        }
        Publish(Event(c.area, c.sub, c.type, UIEventState::Complete));
        EXPECT_EQ(table().count(c.key), 0u);
        EXPECT_EQ(c.played->calls.back(), std::make_tuple(c.kind, 2, false));
        if (c.tapped) {
            EXPECT_FALSE(control->OnClickTarget(c.tapped, {})) << "no bubble, the tap goes on";
        }
    }
}

TEST_F(BubbleFloor, ASecondStartKeepsTheFirstRequestAndEndsOfUnknownKeysOrBearersChangeNothing) {
    const auto first = Event("woodPeel_01", "", UIEventType::stuck, UIEventState::Start);
    Publish(first);
    Publish(Event("woodPeel_01", "", UIEventType::stuck, UIEventState::Start));
    EXPECT_EQ(table()["woodPeel_01"], first);
    EXPECT_EQ(machine->played.calls.size(), 2u) << "the opening clip plays again";

    machine->played.calls.clear();
    // Three events that must not touch the one live bubble: a cancel for an area without one, an
    // UnComplete for a worker that has none, and an Enter on the live key itself, which neither
    // opens nor closes.
    Publish(Event("woodPeel_02", "", UIEventType::stuck, UIEventState::Cancel));
    Publish(Event("workerHostel_01", "7", UIEventType::sleep, UIEventState::UnComplete));
    Publish(Event("woodPeel_01", "", UIEventType::stuck, UIEventState::Enter));
    EXPECT_EQ(table().size(), 1u);
    EXPECT_TRUE(machine->played.calls.empty());
    EXPECT_TRUE(worker->played.calls.empty());

    TestSupport::LogCapture log;
    // Neither area nor member is known here, so there is no bearer to fall back on, unlike worker
    // 99 of the hut. The request is logged and leaves no entry.
    Publish(Event("porterArea_02", "5", UIEventType::rest, UIEventState::Start));
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "OnBubbleEvent :porterArea_02, 5,rest, Start: no found subId from worker map!"));
    EXPECT_EQ(table().size(), 1u);
    // Global events are not bubbles.
    Publish(Event("woodPeel_01", "", UIEventType::richsponsor, UIEventState::Complete));
    // The event names the area of the live bubble, so taking it for a bubble's end would have
    // emptied the table.
    EXPECT_EQ(table().size(), 1u);
}

}  // namespace
