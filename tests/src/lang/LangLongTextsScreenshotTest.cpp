#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UITestSupport.h"
#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "lang/ResText.h"
#include "support/LangWindowTest.h"
#include "support/Screenshot.h"

// A test window of the game's longest texts in the boxes a phone screen gives them: a speech box of the
// tutorial, boost labels a value follows, and buttons. It is shown in every language; no text may wrap
// past its box or be cut, and each picture lands in build/<preset>/screenshots/lang_long_<code>.png.
namespace {

using namespace UITest;

struct Box {
    const char* key;
    Rect rect;  // lower-left corner and size, in screen pixels
    int fontSize;
    TextAnchor align;
};

constexpr Box kBoxes[] = {
    {"setting_title", {90, 1610, 900, 130}, 64, TextAnchor::MiddleCenter},
    // The tutorial's speech box and the event dialogs' body text.
    {"GE_text_manager_hire", {120, 1290, 840, 290}, 38, TextAnchor::UpperLeft},
    {"Event_text_thirsty", {120, 1010, 840, 250}, 38, TextAnchor::UpperLeft},
    {"tutorial_carrier_01", {120, 730, 840, 250}, 38, TextAnchor::UpperLeft},
    // Boost labels: one line, a value follows.
    {"BuffName_porter_speed", {120, 630, 620, 70}, 38, TextAnchor::MiddleLeft},
    {"BuffName_forklift_capacity", {120, 550, 620, 70}, 38, TextAnchor::MiddleLeft},
    {"reception_label_storage_lumber", {120, 470, 620, 70}, 38, TextAnchor::MiddleLeft},
    // Buttons: up to two lines.
    {"GE_button_watch", {120, 300, 260, 120}, 36, TextAnchor::MiddleCenter},
    {"reception_button_reward", {410, 300, 260, 120}, 36, TextAnchor::MiddleCenter},
    {"offline_button_tripleprofit", {700, 300, 260, 120}, 36, TextAnchor::MiddleCenter},
    {"manager_button_gogacha", {120, 150, 260, 120}, 36, TextAnchor::MiddleCenter},
    {"mine_button_speedup_transport", {410, 150, 260, 120}, 36, TextAnchor::MiddleCenter},
    {"forest_button_autodeploy", {700, 150, 260, 120}, 36, TextAnchor::MiddleCenter},
};

constexpr const char* kCodes[] = {"en", "de", "es",      "fr", "it", "pt", "id", "vi",
                                  "tr", "zh", "zh-Hant", "ja", "ko", "ru", "th", "ar"};

class LangLongTexts : public TestSupport::LangWindowTest {
protected:
    void SetUp() override {
        LangWindowTest::SetUp();
        Canvas* canvas = MakeCanvas();
        MakePanel("shade", canvas->transform(), {0, 0, 1080, 1920})->SetColor({0.16f, 0.22f, 0.18f, 1.0f});
        MakePanel("paper", canvas->transform(), {90, 110, 900, 1480})->SetColor({0.97f, 0.93f, 0.84f, 1.0f});
        for (const Box& box : kBoxes) {
            const bool button = box.rect.height == 120;
            const bool title = box.rect.y > 1600;
            MakePanel(box.key, canvas->transform(), box.rect)
                ->SetColor(title    ? Color{0.85f, 0.45f, 0.12f, 1.0f}
                           : button ? Color{0.30f, 0.62f, 0.28f, 1.0f}
                                    : Color{0.91f, 0.84f, 0.70f, 1.0f});
            labels.push_back(Label(canvas->transform(), box.key, box.rect, box.fontSize,
                                   title || button ? Color{1, 1, 1, 1} : Color{0.24f, 0.16f, 0.09f, 1.0f},
                                   box.align));
        }
        Step(2);
    }
    // Every text sits inside its box: nothing cut, no line wider or taller than the box.
    void ExpectNoOverflow(const std::string& code) {
        for (size_t i = 0; i < labels.size(); ++i) {
            Text* text = labels[i];
            text->SetLanguage(code);
            const TextLayoutResult& laid = text->layout();
            const Rect& box = kBoxes[i].rect;
            EXPECT_FALSE(laid.truncated) << code << " " << kBoxes[i].key << ": cut to fit its box";
            EXPECT_LE(laid.bounds.width, box.width + 0.5f)
                << code << " " << kBoxes[i].key << ": wider than its box";
            EXPECT_LE(laid.bounds.height, box.height + 0.5f)
                << code << " " << kBoxes[i].key << ": taller than its box";
            EXPECT_EQ(text->text(), LangTextManager::GetText(kBoxes[i].key)) << code << " " << kBoxes[i].key;
            if (WritesWordsApart(code)) ExpectWholeWords(code, kBoxes[i].key, laid);
        }
    }

    // Chinese, Japanese, Korean and Thai lines may break between any two syllables; the other scripts'
    // only between words.
    static bool WritesWordsApart(const std::string& code) {
        return code != "zh" && code != "zh-Hant" && code != "ja" && code != "ko" && code != "th";
    }

    // A word too long for its box would be split inside it: every line ends at a blank or a hyphen.
    static void ExpectWholeWords(const std::string& code, const char* key, const TextLayoutResult& laid) {
        for (size_t l = 0; l + 1 < laid.lines.size(); ++l) {
            const int next = laid.lines[l + 1].start;
            const char32_t before = next > 0 ? laid.text[next - 1] : U' ';
            EXPECT_TRUE(before == U' ' || before == U'-' || before == U'/')
                << code << " " << key << ": a word is split across lines " << l + 1 << " and " << l + 2;
        }
    }

    void Shoot(const std::string& code) { TestSupport::SaveScreenshot("lang_long_" + code); }

    std::vector<Text*> labels;
};

TEST_F(LangLongTexts, FitTheirBoxesInEveryLanguage) {
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        const auto id = LangTextManager::IdOf(code);
        ASSERT_TRUE(id.has_value());
        GlobalManager::SetLanguage(*id);
        Step();
        ExpectNoOverflow(code);
        Shoot(code);
    }
}

}  // namespace
