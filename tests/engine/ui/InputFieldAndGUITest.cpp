/*
 * Feeds scripted pointer, text and key input to a text field and to the immediate-mode GUI, then
 * checks the resulting text, focus, events and draw items. A script goes to Input::Play and the
 * engine is stepped by the script's own frame count, so the assertions run once its last frame has
 * been processed. The fixture joins a field to its label and hint and collects the text of each
 * finished edit; the GUI test adds its own component on top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace UITest;

namespace {

class Entry : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        Graphic* box = MakePanel("field", canvas->transform(), {100, 100, 400, 80});
        field = box->gameObject()->AddComponent<InputField>();
        RectTransform* label = MakeRect("label", box->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
        text = label->gameObject()->AddComponent<Text>();
        field->SetTextComponent(text);
        RectTransform* hint = MakeRect("hint", box->transform(), {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
        placeholder = hint->gameObject()->AddComponent<Text>();
        placeholder->SetText("Amount");
        field->SetPlaceholder(placeholder);
        // The label's text includes the caret, so a blinking one would make exact comparisons such
        // as "12aé|" depend on time.
        field->SetCaretBlinkRate(0.0f);  // always shown while focused
        field->onEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // Stepping fewer frames than the script holds would run the assertions before its last input
    // was seen.
    void Play(const InputScript& s) {
        Input::Play(s);
        Step(s.frameCount());
    }
    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> ended;
};

TEST_F(Entry, TypingReturnAndFocusLoss) {
    EXPECT_TRUE(placeholder->enabled());
    InputScript s;
    s.Tap(0, {200, 140}).Text("12a").Frame().Text("é").Frame();
    Play(s);
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(field->text(), "12aé");
    EXPECT_EQ(text->text(), "12aé|");  // the caret

    InputScript edit;
    // é takes two bytes in UTF-8, yet one Backspace must remove it whole: the first takes é, the
    // second a, and Return submits "12".
    edit.Key(KeyCode::Backspace).Frame().Key(KeyCode::Backspace).Frame().Key(KeyCode::Return).Frame();
    Play(edit);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"12"});
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);

    InputScript again;  // focus again, type, then press elsewhere: the edit ends too
    // The kept text is extended, not replaced: "12" becomes "123".
    again.Tap(0, {200, 140}).Text("3").Frame().Tap(0, {800, 1500});
    Play(again);
    EXPECT_EQ(ended, (std::vector<std::string>{"12", "123"}));
    InputScript ignored;  // not focused: typing goes nowhere
    ignored.Text("x").Frame();
    Play(ignored);
    EXPECT_EQ(field->text(), "123");
}

TEST_F(Entry, ContentTypeAndLimit) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::vector<std::string> changes;
    field->onValueChanged().AddListener([&](const std::string& s) { changes.push_back(s); });
    InputScript s;
    s.Tap(0, {200, 140}).Text("-1x2.345").Frame();
    Play(s);
    // The filter runs before the limit counts: x and the dot are dropped, -123 fills the four
    // places, and 4 and 5 no longer fit. Limiting first would keep "-1x2" and end as "-12".
    EXPECT_EQ(field->text(), "-123");
    EXPECT_EQ(changes, std::vector<std::string>{"-123"});  // one change for the frame's typing
    field->SetTextWithoutNotify("7");
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(field->text(), "7");
}

TEST_F(Entry, ImmediateLabelsAndButtonsLastOneFrame) {
    struct Hud : Component {
        void Update() override {
            GUI::Label({54, 10, 0, 0}, "HZ:60 | FPS: 58", style);
            if (GUI::Button({10, 100, 200, 45}, "Test")) ++clicks;
        }
        GUIStyle style;
        int clicks = 0;
    };
    GameObject* go = GameObject::Create("hud");
    auto* hud = go->AddComponent<Hud>();
    hud->style.fontSize = 46;
    hud->style.normal.textColor = {1, 0, 0, 1};
    Step();
    EXPECT_EQ(GUI::queuedCount(), 2);
    RenderSystem::Get().RenderFrame();
    int red = 0;
    bool box = false;
    for (const DrawItem& d : RenderSystem::Get().drawList().items()) {
        // Glyphs are told from the button's box by having a texture and the label's pure red
        // colour.
        if (d.texture && PixelR(d.color) == 255 && PixelG(d.color) == 0) ++red;
        if (d.kind == DrawKind::Rect && d.x0 == 10 && d.y0 == 100 && d.x1 == 210) box = true;
    }
    // The string has 15 characters, three of them spaces.
    EXPECT_EQ(red, 12);  // the label's visible characters
    EXPECT_TRUE(box);

    // A tap on the button (GUI y 120 from the top is screen y 1800 from the bottom).
    InputScript tap;
    tap.Tap(0, {50, 1800});
    Input::Play(tap);
    Step(tap.frameCount());
    EXPECT_EQ(hud->clicks, 1);
    InputScript off;  // pressed on it, released outside
    // The press at x 50 lies within the button's 10..210, but a click also needs the release to be
    // on it, so the count stays at 1.
    off.Down(0, {50, 1800}).Frame().Move(0, {500, 1000}).Frame().Up(0).Frame();
    Input::Play(off);
    Step(off.frameCount());
    EXPECT_EQ(hud->clicks, 1);

    // The queue holds only what the last frame asked for; with Update no longer called, nothing
    // refills it.
    hud->SetEnabled(false);
    Step();
    EXPECT_EQ(GUI::queuedCount(), 0);
}

}  // namespace
