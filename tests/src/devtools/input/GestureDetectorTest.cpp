#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/input/GestureAdapter.h"
#include "devtools/input/GestureDetector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using ::testing::ElementsAre;

namespace {

// Writes each gesture as a short line and handles every one.
struct Recorder : GestureAdapter {
    std::vector<std::string> said;
    void Say(std::string s) { said.push_back(std::move(s)); }
    static std::string N(float v) { return std::to_string(static_cast<int>(v)); }
    bool touchDown(float x, float y, int p, int) override {
        return Say("down " + N(x) + "," + N(y) + " #" + N(p)), true;
    }
    bool tap(float, float, int count, int) override { return Say("tap " + N(count)), true; }
    bool pan(float, float, float dx, float dy) override { return Say("pan " + N(dx) + "," + N(dy)), true; }
    bool panStop(float, float, int p, int) override { return Say("panStop #" + N(p)), true; }
    bool fling(float vx, float vy, int) override { return Say("fling " + N(vx) + "," + N(vy)), true; }
    bool pinch(Engine::Vector2, Engine::Vector2, Engine::Vector2, Engine::Vector2) override {
        return Say("pinch"), true;
    }
    bool zoom(float from, float to) override { return Say("zoom " + N(from) + ">" + N(to)), true; }
    void pinchStop() override { Say("pinchStop"); }
};

Engine::Touch T(int finger, float x, float y) {
    Engine::Touch t;
    t.fingerId = finger;
    t.position = {x, y};
    return t;
}

// The detector's clock is the fixed-step time: a 1 ms step makes every millisecond reachable.
class GestureDetectorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Time::SetFixedDeltaTime(0.001f);
        detector = Engine::GameObject::Create("gestures")->AddComponent<GestureDetector>();
        detector->listener = &heard;
        Wait(1000);
    }
    // Frames of one fixed step each, so the clock moves by exactly `ms`.
    void Wait(int ms) { Step(ms, 0.001f); }
    GestureDetector* detector = nullptr;
    Recorder heard;
};

TEST_F(GestureDetectorTest, TapsCountWithinTheirIntervalAndRectangle) {
    const struct {
        int gapMs;
        float dx, dy;
        const char* second;
    } cases[] = {
        {400, 19, 19, "tap 2"},  // exactly 400 ms later and within 20 px: the sequence goes on
        {401, 0, 0, "tap 1"},
        {100, 20, 0, "tap 1"},  // 20 px away is outside the rectangle
        {100, 0, -20, "tap 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second + std::string(" after ") + std::to_string(c.gapMs));
        Wait(1000);
        heard.said.clear();
        detector->touchCount = 1;
        detector->touchDown(T(0, 100, 100));
        EXPECT_TRUE(detector->touchEnd(T(0, 105, 95)));
        Wait(c.gapMs);
        detector->touchDown(T(0, 105 + c.dx, 95 + c.dy));
        detector->touchEnd(T(0, 105 + c.dx, 95 + c.dy));
        EXPECT_THAT(heard.said,
                    ElementsAre("down 100,100 #0", "tap 1", ::testing::StartsWith("down"), c.second));
    }
}

// A lift outside the rectangle after moves inside it: no tap, no pan stop, but a fling while the last
// sample is under 150 ms old; exactly 150 ms is too late.
TEST_F(GestureDetectorTest, FlingsOnlySoonAfterTheLastSample) {
    for (int delay : {149, 150}) {
        SCOPED_TRACE(delay);
        heard.said.clear();
        detector->touchCount = 1;
        detector->touchDown(T(0, 0, 0));
        Wait(10);
        detector->touchMove(T(0, 10, 0));
        Wait(delay);
        detector->touchEnd(T(0, 40, 0));
        // The speed is the mean step over the mean time step: (10 + 30) / 2 px over (10 + 149) / 2 ms,
        // the time truncated to 79 ms.
        if (delay < 150)
            EXPECT_THAT(heard.said, ElementsAre("down 0,0 #0", "fling 253,0"));
        else
            EXPECT_THAT(heard.said, ElementsAre("down 0,0 #0"));
    }
}

TEST_F(GestureDetectorTest, PansReportEachMoveOnceOutOfTheRectangle) {
    detector->touchCount = 1;
    detector->touchDown(T(0, 0, 0));
    Wait(20);
    EXPECT_FALSE(detector->touchMove(T(0, 10, 0)));  // still inside
    Wait(20);
    EXPECT_TRUE(detector->touchMove(T(0, 30, 5)));  // the first move out already pans, by the last step
    Wait(20);
    detector->touchMove(T(0, 5, 5));  // back inside: still a pan
    Wait(500);
    detector->touchEnd(T(0, 5, 5));
    EXPECT_THAT(heard.said, ElementsAre("down 0,0 #0", "pan 20,5", "pan -25,0", "panStop #0"));
    EXPECT_FALSE(detector->panning);
}

// A second finger pinches: pinch then zoom on each move and no samples; a lift ends it, the other finger
// pans on and its lift stops the pan. A third finger changes nothing.
TEST_F(GestureDetectorTest, PinchHandsOverToAPanOfTheFingerThatStays) {
    detector->touchCount = 1;
    detector->touchDown(T(0, 0, 0));
    detector->touchCount = 2;
    detector->touchDown(T(1, 30, 40));
    const int samples = detector->tracker().samples();
    EXPECT_FALSE(detector->touchDown(T(2, 500, 500)));
    EXPECT_FALSE(detector->touchMove(T(2, 600, 600)));
    Wait(20);
    EXPECT_TRUE(detector->touchMove(T(1, 60, 80)));
    EXPECT_EQ(detector->tracker().samples(), samples);
    EXPECT_FALSE(detector->touchEnd(T(0, 0, 0)));
    Wait(20);
    detector->touchMove(T(1, 70, 80));
    Wait(500);
    detector->touchEnd(T(1, 70, 80));
    EXPECT_THAT(heard.said, ElementsAre("down 0,0 #0", "down 30,40 #1", "pinch", "zoom 50>100", "pinchStop",
                                        "pan 10,0", "panStop #1"));

    // Finger 0 down while finger 1 is held: the pinch starts from finger 1's last position.
    heard.said.clear();
    detector->touchCount = 2;
    detector->touchDown(T(0, 70, 0));
    detector->touchMove(T(0, 70, 20));
    EXPECT_THAT(heard.said, ElementsAre("down 70,0 #0", "pinch", "zoom 80>60"));
}

// Through the frame loop: touches injected into the engine's input reach the detector in order.
TEST_F(GestureDetectorTest, TheFrameStepReadsTheEnginesTouches) {
    Engine::Input::InjectTouchDown(0, {200, 300});
    Step();
    Engine::Input::InjectTouchUp(0, {202, 301});
    Step();
    EXPECT_THAT(heard.said, ElementsAre("down 200,300 #0", "tap 1"));
    detector->listener = nullptr;  // without a listener nothing is reported, the state still follows
    Engine::Input::InjectTouchDown(0, {200, 300});
    Step();
    EXPECT_TRUE(detector->inTapRectangle());
    EXPECT_THAT(heard.said.size(), 2u);
}

TEST(VelocityTrackerTest, KeepsTheLastTenSamples) {
    VelocityTracker t;
    t.start(0, 0, 0);
    EXPECT_EQ(t.getVelocityX(), 0.0f);  // no samples: no time step
    for (int i = 1; i <= 12; ++i)
        t.update(static_cast<float>(i <= 2 ? i * 100 : 200 + (i - 2) * 10), 0, i * 10);
    EXPECT_EQ(t.samples(), 12);
    // The two long first steps were overwritten: the ring holds samples 3 to 12, 10 px per 10 ms.
    EXPECT_NEAR(t.getVelocityX(), 1000.0f, 0.01f);
    VelocityTracker still;
    still.start(5, 5, 70);
    still.update(9, 5, 70);  // one fixed step: time step 0
    EXPECT_EQ(still.getVelocityX(), 0.0f);
    EXPECT_EQ(VelocityTracker::getAverage(std::array<int64_t, 10>{1, 2}, 2), 1);
    EXPECT_EQ(VelocityTracker::getSum(std::array<float, 10>{}, 0), 0.0f);
}

}  // namespace
