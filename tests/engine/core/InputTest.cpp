/*
 * Feeds touches, mouse and keys into Input, either injected directly or played from an
 * InputScript, and checks what each frame shows. Nothing injected is visible until the next Step,
 * which is why the tests alternate between the two. Touch states are mostly compared as short
 * strings, one for each frame, so a whole gesture can be read as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

class InputTest : public TestSupport::EngineTest {
protected:
    // "f<id>:<phase>@x,y" for every touch of the current frame.
    static std::string Frame() {
        // Indexed by the numeric value of TouchPhase, so the letters must stay in the order of
        // that enum.
        static const char* names[] = {"B", "M", "S", "E", "C"};
        std::string out;
        for (const Touch& t : Input::touches()) {
            if (!out.empty()) out += " ";
            out += "f" + std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
                   std::to_string(static_cast<int>(t.position.x)) + "," +
                   std::to_string(static_cast<int>(t.position.y));
        }
        return out;
    }
    // Plays one script frame per Step and records the state after each. The extra frame at the end
    // shows that ended or cancelled touches are gone, which appears as a final empty string.
    std::vector<std::string> Replay(const InputScript& s, int extraFrames = 1) {
        Input::Play(s);
        std::vector<std::string> frames;
        for (int i = 0; i < s.frameCount() + extraFrames; ++i) {
            Step();
            frames.push_back(Frame());
        }
        return frames;
    }
};

TEST_F(InputTest, ScriptedTouchesGoThroughTheirPhases) {
    InputScript s;
    s.Down(0, {100, 200})
        .Frame()
        .Move(0, {130, 240})
        .Frame()
        .Frame()
        .Down(1, {500, 500})
        .Frame()
        .Up(0)
        .Frame();
    s.Cancel(1).Frame();
    // Six Frame calls plus the extra one give seven entries. A finger without an event in a frame
    // is reported as stationary at its last position.
    const std::vector<std::string> expected = {"f0:B@100,200",
                                               "f0:M@130,240",
                                               "f0:S@130,240",
                                               "f0:S@130,240 f1:B@500,500",
                                               "f0:E@130,240 f1:S@500,500",
                                               "f1:C@500,500",
                                               ""};
    EXPECT_EQ(Replay(s), expected);
}

TEST_F(InputTest, DeltaIsTheMoveSinceThePreviousFrame) {
    InputScript s;
    s.Down(3, {10, 10}).Frame().Move(3, {15, 30}).Frame();
    Input::Play(s);
    Step();
    // The first frame of a touch has no earlier position to compare with, so its delta is zero;
    // the next is (15 - 10, 30 - 10) = (5, 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 20));
    // FindTouch takes a finger id while GetTouch takes an index: finger 3 is the touch at index 0,
    // and asking for finger 0 finds nothing.
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Moved);
    EXPECT_EQ(Input::FindTouch(0), nullptr);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenInTwo) {
    Input::InjectTouchDown(0, {50, 60});
    Input::InjectTouchMove(0, {55, 60});
    Input::InjectTouchUp(0, {58, 61});
    Step();
    // The move is folded into the first frame, but the release is held back for the next one.
    // Otherwise a quick tap would never be seen as pressed.
    EXPECT_EQ(Frame(), "f0:B@55,60");
    Step();
    EXPECT_EQ(Frame(), "f0:E@58,61");
    Step();
    EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, FirstFingerDrivesTheMouseState) {
    InputScript s;
    s.Down(0, {100, 100}).Frame().Down(1, {300, 300}).Move(0, {120, 100}).Frame().Up(0).Frame().Up(1).Frame();
    Input::Play(s);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 100));
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(120, 100));  // the second finger does not take it over
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Step();
    // The second finger lifts in this frame, yet that causes no mouse release, because only the
    // first finger drove the button.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MouseStandsInForOneFinger) {
    Input::InjectMouseMove({200, 300});
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_EQ(Frame(), "f0:B@200,300");
    Input::InjectMouseMove({210, 320});
    Step();
    EXPECT_EQ(Frame(), "f0:M@210,320");
    Input::InjectMouseButton(0, false);
    Input::InjectMouseWheel({0, 2});
    Step();
    EXPECT_EQ(Frame(), "f0:E@210,320");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    Step();
    EXPECT_EQ(Frame(), "");
    // The wheel delta lasts for a single frame and falls back to zero without any further event.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));

    Input::SetMouseEmulatesTouch(false);
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // With emulation off the button is still reported, but no touch is made from it.
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ModifierDragPinchesAboutTheScreenCentre) {
    // The expected positions depend on this size. The second finger mirrors the mouse about the
    // centre (540, 960), so x = 740 gives 2 * 540 - 740 = 340, and x = 840 gives 240.
    ASSERT_EQ(Screen::width(), 1080);
    ASSERT_EQ(Screen::height(), 1920);
    Input::InjectKeyDown(KeyCode::LeftControl);
    Input::InjectMouseMove({740, 960});
    Input::InjectMouseButton(0, true);
    Step();
    EXPECT_EQ(Frame(), "f0:B@740,960 f1:B@340,960");
    Input::InjectMouseMove({840, 960});  // spread from 400 to 600 pixels
    Step();
    EXPECT_EQ(Frame(), "f0:M@840,960 f1:M@240,960");
    Input::InjectKeyUp(KeyCode::LeftControl);  // the gesture stays a pinch until release
    Input::InjectMouseButton(0, false);
    Step();
    EXPECT_EQ(Frame(), "f0:E@840,960 f1:E@240,960");
}

TEST_F(InputTest, StoppingAScriptCancelsItsFingers) {
    InputScript s;
    s.Down(0, {1, 1}).Frame().Down(1, {2, 2}).Frame(5);
    Input::Play(s);
    Step(2);
    // The script has 1 + 5 frames, and two have been played.
    EXPECT_EQ(Input::scriptFramesLeft(), 4);
    Input::StopScript();
    Step();
    // Both fingers are still down when the script stops, so each is reported as cancelled where it
    // last was, instead of staying pressed forever.
    EXPECT_EQ(Frame(), "f0:C@1,1 f1:C@2,2");
    EXPECT_EQ(Input::scriptFramesLeft(), 0);
}

TEST_F(InputTest, DragHelperMovesInEqualSteps) {
    InputScript s;
    s.Drag(0, {0, 0}, {0, 300}, 3);
    // One frame for the press, three moves of 100 pixels each and one for the release, which
    // happens at the end point.
    EXPECT_EQ(s.frameCount(), 5);
    const std::vector<std::string> expected = {"f0:B@0,0",   "f0:M@0,100", "f0:M@0,200",
                                               "f0:M@0,300", "f0:E@0,300", ""};
    EXPECT_EQ(Replay(s), expected);
}

TEST_F(InputTest, KeysAndTextAreSeenForOneFrame) {
    InputScript s;
    s.KeyDown(KeyCode::LeftShift).Text("ab").Frame().Text("ç").Frame().KeyUp(KeyCode::LeftShift).Frame();
    Input::Play(s);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_EQ(Input::inputString(), "ab");
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftShift));
    // Each frame's text replaces the previous one, and a character of more than one byte arrives
    // whole.
    EXPECT_EQ(Input::inputString(), "ç");
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, OutOfRangeTouchIsAnError) {
    TestSupport::LogCapture log;
    const Touch t = Input::GetTouch(2);
    // The call returns a default touch and logs an error. Its finger id of 0 is also a valid id,
    // so callers cannot recognise the failure from the result.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.Has(LogType::Error, "GetTouch"));
}

}  // namespace
