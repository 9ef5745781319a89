/*
 * Puts a hand-built scene root through events, frame updates, taps and its own destruction, and
 * checks how it passes each of them to the controls in its list. The recorders share one string
 * log, so the order and number of its entries show who was called and where a walk stopped. The
 * wall clock is fixed in SetUp and then moved by the tests, because the root drops taps that
 * follow too closely. Some tests also set static switches on BaseControl, which belong to no
 * single map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/WallClock.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/TutorialEvent.h"
#include "scene/BaseControl.h"
#include "scene/BaseRole.h"
#include "scene/BaseVarRes.h"
#include "scene/GameControl.h"
#include "scene/SubRole.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SetField.h"

using namespace Brenlow::Game;
using Engine::GameObject;

namespace {

// A control that notes every slot it is called in, and may fail in them or take taps.
class Recorder : public BaseControl {
public:
    // The log is kept by reference, so the vector must outlive the control; sharing one vector is
    // what makes the call order across controls visible.
    Recorder(GameControl* root, std::string name, std::vector<std::string>& log, bool fails = false,
             bool takesTap = false)
        : BaseControl(root), name_(std::move(name)), log_(log), fails_(fails), takesTap_(takesTap) {}

    void OnMMEvent(const AnimStartEvent&) override { Note("anim"); }
    void OnMMEvent(const TutorialEvent&) override { Note("tutorial"); }
    void OnMMEvent(const AreaEvent&) override { Note("area"); }
    void InitData() override { Note("init"); }
    bool OnClickTarget(BaseRes* res, Engine::Vector2) override {
        // Logs the object the control was handed, which need not be the one that was tapped: a tap
        // on a sub body arrives as its main actor.
        Note("tap " + res->gameObject()->name());
        // Reached only when Note does not throw, so a failing recorder never gives an answer,
        // whatever takesTap_ says.
        return takesTap_;
    }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override { Note("update"); }

private:
    void Note(const std::string& slot) {
        // The entry is written before the throw, so a failing control still shows in the log that
        // it was called.
        log_.push_back(name_ + ":" + slot);
        if (fails_) throw std::runtime_error("broken " + slot);
    }
    std::string name_;
    std::vector<std::string>& log_;
    bool fails_, takesTap_;
};

// A scene root whose start-up has been done by hand: its list holds the test's controls.
class HandRoot : public GameControl {
public:
    HandRoot() { m_init = true; }
    // Opens the inherited list to the tests. The list owns its controls, and its order is the
    // order in which they are called.
    std::vector<std::unique_ptr<BaseControl>>& Controls() { return m_controlList; }
};

class GameControlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1'700'000'000'000);
        root = GameObject::Create("Map")->AddComponent<HandRoot>();
    }
    void TearDown() override {
        // The clock setting is static, so it is put back here or later tests would run on the
        // fixed time.
        Engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
    // Three controls a, b, c; b fails in every slot when asked to.
    void ThreeControls(bool middleFails, bool bTakesTaps = false) {
        // Controls a and c neither fail nor take taps. A missing "c" entry therefore means that b
        // stopped the walk.
        root->Controls().push_back(std::make_unique<Recorder>(root, "a", log));
        root->Controls().push_back(std::make_unique<Recorder>(root, "b", log, middleFails, bTakesTaps));
        root->Controls().push_back(std::make_unique<Recorder>(root, "c", log));
    }
    BaseRes* MapObject(const std::string& name) {
        return GameObject::Create(name, root->transform())->AddComponent<BaseVarRes>();
    }

    HandRoot* root = nullptr;
    std::vector<std::string> log;
};

TEST_F(GameControlTest, EveryFanOutWalksTheControlsInOrderAndOutlivesAFailingOne) {
    struct Case {
        const char* slot;
        std::function<void()> fire;
    };
    const Case cases[] = {
        {"anim", [] { AnimStartEvent::Trigger(UIAnimType::Forest, nullptr); }},
        {"tutorial", [] { TutorialEvent::Trigger(TutorialOperate::Opt_T3); }},
        {"area", [] { AreaEvent::ShowObj("forest_01"); }},
        {"update", [this] { Step(); }},
    };
    ThreeControls(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The same three recorders serve all the cases, so entries of the previous slot must go
        // first.
        log.clear();
        TestSupport::LogCapture capture;
        c.fire();
        const std::string s = c.slot;
        // The entry of c after the one of b shows that b's exception ended only its own call and
        // not the walk.
        EXPECT_EQ(log, (std::vector<std::string>{"a:" + s, "b:" + s, "c:" + s}));
        // Two texts are looked for: one names the control's type and the other carries the
        // exception's own message.
        EXPECT_TRUE(capture.Has(Engine::LogType::Exception, "Recorder failed in")) << s;
        EXPECT_TRUE(capture.Has(Engine::LogType::Exception, "broken " + s)) << s;
    }
}

TEST_F(GameControlTest, GoingWithTheMapEndsEveryControlAndResetsTheSharedSwitches) {
    ThreeControls(true);
    Engine::Transform* focus = GameObject::Create("Focus")->transform();
    BaseControl::SetCameraFocusTarget(focus);
    BaseControl::SetCanClickEvent(false);
    BaseControl::SetTutorialID(TutorialOperate::Opt_T9);
    // The handle turns false once the object is gone, whereas the plain root pointer must not be
    // used after the destruction.
    Engine::Ref<GameControl> alive(root);
    {
        TestSupport::LogCapture capture;
        GameObject::Destroy(root->gameObject());
        Step();
    }
    EXPECT_FALSE(alive);
    // Here too b throws, and c must still get its OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"a:destroy", "b:destroy", "c:destroy"}));
    EXPECT_EQ(GameControl::instance, nullptr);
    EXPECT_TRUE(BaseControl::CanClickEvent());
    EXPECT_EQ(BaseControl::GetCameraFocusTarget(), nullptr);
    EXPECT_EQ(BaseControl::GetTutorialID(), TutorialOperate::Opt_T9);  // kept across a map switch
    // Gone from the bus: nothing is heard any more.
    log.clear();
    AreaEvent::ShowObj("forest_01");
    EXPECT_TRUE(log.empty());
}

TEST_F(GameControlTest, ATapGoesToTheControlsInOrderUntilOneTakesIt) {
    ThreeControls(false, true);
    root->ClickResTarget(MapObject("Pile"), {1, 2});
    // No "c" entry: b returned true, so the walk ended there.
    EXPECT_EQ(log, (std::vector<std::string>{"a:tap Pile", "b:tap Pile"}));
}

TEST_F(GameControlTest, AControlThatFailsOnATapCountsAsRefusing) {
    // This one is set up to take taps, but it throws before it can return true, so b is asked
    // next.
    root->Controls().push_back(std::make_unique<Recorder>(root, "a", log, true, true));
    root->Controls().push_back(std::make_unique<Recorder>(root, "b", log, false, true));
    TestSupport::LogCapture capture;
    root->ClickResTarget(MapObject("Pile"), {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a:tap Pile", "b:tap Pile"}));
    EXPECT_TRUE(capture.Has(Engine::LogType::Exception, "failed in OnClickTarget"));
}

TEST_F(GameControlTest, TapsWithin80MsOfTheLastAcceptedOneAreDropped) {
    ThreeControls(false, true);
    BaseRes* pile = MapObject("Pile");
    struct Case {
        int64_t afterMs;
        bool handled;
    };
    // The first tap always passes; then each is measured from the last one accepted.
    const Case cases[] = {{0, true}, {79, false}, {1, true}, {80, true}, {40, false}, {40, true}};
    // Times since the last accepted tap run 79 (dropped), 80 (accepted), 80 (accepted), 40
    // (dropped), 80 (accepted). The limit itself passes, and a dropped tap does not restart the
    // count: otherwise the third tap, 1 ms after a dropped one, would fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.afterMs);
        Engine::WallClock::Advance(c.afterMs);
        log.clear();
        root->ClickResTarget(pile, {0, 0});
        EXPECT_EQ(!log.empty(), c.handled);
    }
}

TEST_F(GameControlTest, WhileClicksAreOffATapIsDroppedWithoutMovingTheThrottle) {
    ThreeControls(false, true);
    BaseRes* pile = MapObject("Pile");
    root->ClickResTarget(pile, {0, 0});  // accepted at t
    Engine::WallClock::Advance(100);
    BaseControl::SetCanClickEvent(false);
    log.clear();
    root->ClickResTarget(pile, {0, 0});
    EXPECT_TRUE(log.empty());
    BaseControl::SetCanClickEvent(true);
    Engine::WallClock::Advance(1);  // 101 ms after the accepted one, 1 ms after the dropped one
    root->ClickResTarget(pile, {0, 0});
    // Had the dropped tap set the throttle's mark, only 1 ms would have passed and this tap would
    // be lost.
    EXPECT_FALSE(log.empty());
}

TEST_F(GameControlTest, ATapOnASubBodyIsATapOnItsMainActor) {
    ThreeControls(false, true);
    auto* main = GameObject::Create("Truck", root->transform())->AddComponent<BaseRole>();
    GameObject* part = GameObject::Create("Cab", main->transform());
    auto* sub = part->AddComponent<SubRole>();
    // Writes the link to the main actor straight into the field, so no other set-up of the sub
    // body is needed.
    TestSupport::SetField(*sub, "m_mainRole", main);
    root->ClickResTarget(sub, {0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"a:tap Truck", "b:tap Truck"}));
}

TEST_F(GameControlTest, TheFocusIsClearedOnlyByTheObjectItFollows) {
    Engine::Transform* a = GameObject::Create("A")->transform();
    Engine::Transform* b = GameObject::Create("B")->transform();
    BaseControl::SetCameraFocusTarget(a);
    BaseControl::ResetCameraFocusTarget(b);
    // The request named b while a was being followed, so it changes nothing. An object that goes
    // away late cannot take the focus from its successor.
    EXPECT_EQ(BaseControl::GetCameraFocusTarget(), a);
    BaseControl::ResetCameraFocusTarget(a);
    EXPECT_EQ(BaseControl::GetCameraFocusTarget(), nullptr);
    // The camera goes 2 below a point to show it; the point's depth plays no part.
    const Engine::Vector2 at = BaseControl::GetCameraDstPos({3.0f, 10.0f, 4.0f});
    // For the point (3, 10, 4), x stays 3, y becomes 10 - 2 = 8 and the 4 is ignored.
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 8.0f);
}

}  // namespace
