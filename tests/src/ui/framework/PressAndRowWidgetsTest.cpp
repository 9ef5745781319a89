/*
 * Tests small widgets: buttons that repeat or shrink while held, a slide trigger, and rows and
 * progress bars that display values. The input tests play a scripted finger at 30 frames a second
 * and stop partway to look at the state, so their results depend on exact frame counts. The
 * display tests wire up child images and texts by hand, call the widget's setter and read the
 * children back, often with several values in a row to show that earlier state is undone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestSupport.h"
#include "ui/framework/CMProgress.h"
#include "ui/framework/ConditionItem.h"
#include "ui/framework/IconNumItem.h"
#include "ui/framework/PressingBtn.h"
#include "ui/framework/ProgressItem.h"
#include "ui/framework/QWButton.h"
#include "ui/framework/SlideTrigger.h"

using namespace UITest;
using namespace Brenlow::UI;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class PressAndRowWidgets : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // Runs a script to its end. Tests that need to look at the state midway call Input::Play and
    // Step themselves.
    void Play(const InputScript& s) {
        Input::Play(s);
        Step(s.frameCount(), kFrame);
    }
    // The action keeps the pointer it is given, so the counter must live as long as the button can
    // still fire.
    PressingBtn* MakePressing(int* fired) {
        Graphic* g = MakePanel("levelUp", canvas->transform(), {100, 100, 200, 100});
        auto* button = g->gameObject()->AddComponent<Button>();
        auto* pressing = g->gameObject()->AddComponent<PressingBtn>();
        pressing->selfBtn = button;
        pressing->SetPressingAction([fired] { ++*fired; });
        return pressing;
    }
    Engine::UI::Image* MakeImage(const std::string& name, Transform* parent) {
        return MakeRect(name, parent)->gameObject()->AddComponent<Engine::UI::Image>();
    }
    Text* MakeText(const std::string& name, Transform* parent) {
        return MakeRect(name, parent)->gameObject()->AddComponent<Text>();
    }
    Canvas* canvas = nullptr;
};

// Held for 30 frames at 30 fps: the first frame fires, then every fifth, 6 in all. Released and pressed
// again, it fires on the next frame.
TEST_F(PressAndRowWidgets, PressingBtnRepeatsWhileHeld) {
    int fired = 0;
    PressingBtn* btn = MakePressing(&fired);
    InputScript s;
    s.Down(0, {200, 150}).Frame(30).Up(0).Frame().Down(0, {200, 150}).Frame().Up(0).Frame(10);
    Input::Play(s);
    // Shots fall on frames 1, 6, 11, 16, 21 and 26. The next would be due on frame 31, which is
    // the frame the finger lifts.
    Step(30, kFrame);
    EXPECT_EQ(fired, 6);
    EXPECT_TRUE(btn->IsPressing());
    // Frame 31 releases and frame 32 presses again. The new press fires at once instead of waiting
    // out the five frames, which brings the count to 7.
    Step(2, kFrame);
    EXPECT_EQ(fired, 7);
    Step(11, kFrame);
    EXPECT_EQ(fired, 7);
    EXPECT_FALSE(btn->IsPressing());
}

TEST_F(PressAndRowWidgets, PressingBtnStopsWhenForcedUpOrDisabled) {
    int fired = 0;
    PressingBtn* btn = MakePressing(&fired);
    InputScript s;
    // Frames 1 to 23 hold the first press, frame 24 releases it, and the second press is held from
    // frame 25 to frame 54.
    s.Down(0, {200, 150}).Frame(23).Up(0).Frame().Down(0, {200, 150}).Frame(30);
    Input::Play(s);
    Step(3, kFrame);
    EXPECT_EQ(fired, 1);
    // The finger stays down through frame 23, so without the forced release there would be further
    // shots on frames 6, 11, 16 and 21.
    btn->ForceDownOrUp(false);
    Step(20, kFrame);
    EXPECT_EQ(fired, 1);
    // These are frames 24 to 27: the release, then a new press that fires once on frame 25. A
    // forced release therefore blocks just the press it interrupted.
    Step(4, kFrame);  // released and pressed again
    EXPECT_EQ(fired, 2);
    btn->gameObject()->SetActive(false);
    btn->gameObject()->SetActive(true);
    // This runs up to frame 47 with the finger still down, so switching the object off and on ends
    // the press and does not resume it.
    Step(20, kFrame);
    EXPECT_FALSE(btn->IsPressing());
    EXPECT_EQ(fired, 2);

    btn->Hide();
    EXPECT_FALSE(btn->selfBtn->interactable());
    btn->Show();
    EXPECT_TRUE(btn->selfBtn->interactable());
}

TEST_F(PressAndRowWidgets, QWButtonShrinksWhilePressedAndSpringsBack) {
    Graphic* g = MakePanel("shopItem", canvas->transform(), {100, 100, 200, 100});
    auto* button = g->gameObject()->AddComponent<QWButton>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // One script: a finger still down when its script ends is let go as a cancel, without a click.
    InputScript tap;
    // The script lasts 26 frames: the first 6 must be enough to reach the pressed scale and the
    // other 20 to spring back.
    tap.Down(0, {200, 150}).Frame(6).Up(0).Frame(20);
    Input::Play(tap);
    Step(6, kFrame);
    EXPECT_NEAR(button->transform()->localScale().x, QWButton::PressedScale, 1e-4f);
    Step(20, kFrame);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(clicks, 1);

    // A button that is not interactable must neither click nor shrink, so the same tap leaves the
    // scale at 1 and the click count at 1.
    button->SetInteractable(false);
    Input::Play(tap);
    Step(6, kFrame);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    Step(20, kFrame);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    InputScript half;
    half.Down(0, {200, 150}).Frame();
    Play(half);
    // After a single frame the shrink is still under way. StopAnim jumps to the end of the
    // animation and does not freeze it halfway. The check follows with no Step between, since a
    // finger still down when its script ends is let go.
    button->StopAnim();
    EXPECT_NEAR(button->transform()->localScale().x, QWButton::PressedScale, 1e-4f);
}

TEST_F(PressAndRowWidgets, ProgressItemFillTextMarkerAndColour) {
    auto* item = MakeRect("progress", canvas->transform())->gameObject()->AddComponent<ProgressItem>();
    item->m_ProgressValue = MakeImage("value", item->transform());
    item->m_ProgressMax = MakeImage("max", item->transform());
    item->m_ProgressText = MakeText("text", item->transform());
    const Color origin{0.2f, 0.3f, 0.4f, 1.0f}, full{1.0f, 0.8f, 0.0f, 1.0f};
    // The colour has to be set before Init, because this is the one the text must return to when
    // the progress is not full.
    item->m_ProgressText->SetColor(origin);
    item->Init(true, full);
    struct Case {
        int cur, max;
        const char* text;
        float fill;
        bool maxShown;
        Color color;
    };
    // The order matters: the full cases come first, so 2/5 also shows the marker being hidden and
    // the colour restored. At 7/5 the bar stops at 1 while the text keeps the real number.
    const Case cases[] = {{5, 5, "5/5", 1.0f, true, full},
                          {7, 5, "7/5", 1.0f, true, full},
                          {2, 5, "2/5", 0.4f, false, origin},
                          {0, 3, "0/3", 0.0f, false, origin}};
    for (const Case& c : cases) {
        item->Refresh(c.cur, c.max);
        EXPECT_EQ(item->m_ProgressText->text(), c.text);
        EXPECT_FLOAT_EQ(item->m_ProgressValue->fillAmount(), c.fill) << c.text;
        EXPECT_EQ(item->m_ProgressMax->gameObject()->activeSelf(), c.maxShown) << c.text;
        EXPECT_EQ(item->m_ProgressText->color(), c.color) << c.text;
    }
    // Without a colour the text keeps whatever it has; the marker still follows.
    item->Init(true);
    item->m_ProgressText->SetColor(origin);
    item->Refresh(5, 5);
    EXPECT_EQ(item->m_ProgressText->color(), origin);
    EXPECT_TRUE(item->m_ProgressMax->gameObject()->activeSelf());
}

TEST_F(PressAndRowWidgets, CMProgressNextLayerAndLabel) {
    auto* bar = MakeRect("bar", canvas->transform())->gameObject()->AddComponent<CMProgress>();
    bar->m_CurProgressImg = MakeImage("cur", bar->transform());
    bar->m_NextProgressImg = MakeImage("next", bar->transform());
    bar->m_ProgressText = MakeText("label", bar->transform());
    // With the current bar full, the next layer stays hidden even though a value of 3 is passed
    // for it.
    bar->SetInfo(5, 5, 3, "Lv 5");
    EXPECT_FLOAT_EQ(bar->m_CurProgressImg->fillAmount(), 1.0f);
    EXPECT_FALSE(bar->m_NextProgressImg->gameObject()->activeSelf());
    EXPECT_TRUE(bar->m_ProgressText->gameObject()->activeSelf());
    EXPECT_EQ(bar->m_ProgressText->text(), "Lv 5");
    // The current bar shows 2 / 5 = 0.4 and the next layer comes back at 0.6. An empty label
    // switches its whole object off.
    bar->SetInfo(2, 5, 3, "");
    EXPECT_FLOAT_EQ(bar->m_CurProgressImg->fillAmount(), 0.4f);
    EXPECT_TRUE(bar->m_NextProgressImg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->m_NextProgressImg->fillAmount(), 0.6f);
    EXPECT_FALSE(bar->m_ProgressText->gameObject()->activeSelf());
    bar->SetInfo(2, 5, 0, "x");
    EXPECT_FALSE(bar->m_NextProgressImg->gameObject()->activeSelf());

    // The optional parts may be missing.
    bar->m_NextProgressImg = nullptr;
    bar->m_ProgressText = nullptr;
    // A next value and a label are passed on purpose, so that the call has something to show in
    // both missing parts and must still set the current bar to 1 / 4.
    bar->SetInfo(1, 4, 2, "y");
    EXPECT_FLOAT_EQ(bar->m_CurProgressImg->fillAmount(), 0.25f);
}

TEST_F(PressAndRowWidgets, RowsShowTheirContent) {
    auto* condition = MakeRect("condition", canvas->transform())->gameObject()->AddComponent<ConditionItem>();
    condition->done = MakeRect("done", condition->transform())->gameObject();
    condition->undone = MakeRect("undone", condition->transform())->gameObject();
    condition->contentText = MakeText("text", condition->transform());
    // Going from true to false on the same item shows that each call sets both markers, leaving
    // just one of them active.
    for (bool complete : {true, false}) {
        condition->SetInfo("Reach level 3", complete);
        EXPECT_EQ(condition->contentText->text(), "Reach level 3");
        EXPECT_EQ(condition->done->activeSelf(), complete);
        EXPECT_EQ(condition->undone->activeSelf(), !complete);
    }

    auto* row = MakeRect("gold", canvas->transform())->gameObject()->AddComponent<IconNumItem>();
    row->Icon = MakeImage("icon", row->transform());
    row->NumText = MakeText("num", row->transform());
    auto sprite = std::make_shared<Sprite>("coin", nullptr, Rect{0, 0, 8, 8});
    // The row starts switched off to show that SetInfo turns it on itself.
    row->gameObject()->SetActive(false);
    row->SetInfo("1.5K", sprite);
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->Icon->sprite(), sprite);
    row->SetInfo("2K");
    EXPECT_EQ(row->NumText->text(), "2K");
    EXPECT_EQ(row->Icon->sprite(), sprite);  // no sprite given: the icon stays
}

TEST_F(PressAndRowWidgets, SlideTriggerRunsOnReleaseWhateverThePointerDid) {
    Graphic* g = MakePanel("slide", canvas->transform(), {0, 0, 1080, 600});
    auto* trigger = g->gameObject()->AddComponent<SlideTrigger>();
    int done = 0;
    trigger->SetCompleteAction([&] { ++done; });
    InputScript s;
    s.Down(0, {100, 300}).Frame().MoveTo(0, {900, 350}, 5).Up(0).Frame();
    Play(s);
    EXPECT_EQ(done, 1);
    // The start position stays where the finger went down and does not follow it to (900, 350).
    EXPECT_EQ(trigger->beginPos, (Vector2{100, 300}));
}

}  // namespace
