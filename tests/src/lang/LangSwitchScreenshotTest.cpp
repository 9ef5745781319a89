#include <gtest/gtest.h>

#include <filesystem>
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

// A small settings-like window of ResText labels: the name of one language of each script on the left
// (the same in every language) and a text of the current language on the right. It is drawn in English,
// then after each live switch to a language whose table is present; the pictures land in
// build/<preset>/screenshots/lang_switch_<code>.png.
namespace {

using namespace UITest;
namespace fs = std::filesystem;

struct Row {
    const char* nameKey;  // a language's own name, in its own script
    const char* textKey;  // a text that follows the current language
};

constexpr Row kRows[] = {
    {"setting_button_language_english", "setting_label_music"},
    {"setting_button_language_russian", "setting_label_sound"},
    {"setting_button_language_arabic", "setting_label_vibrate"},
    {"setting_button_language_thai", "setting_button_language"},
    {"setting_button_language_japanese", "setting_button_feedback"},
    {"setting_button_language_korean", "GE_title_tip"},
    {"setting_button_language_jianzhong", "GE_text_confirm"},
    {"setting_button_language_fanti", "lobby_button_exit"},
};

class LangSwitchScreenshot : public TestSupport::LangWindowTest {
protected:
    void SetUp() override {
        LangWindowTest::SetUp();
        Build();
        Step(2);
    }

    void Build() {
        Canvas* canvas = MakeCanvas();
        MakePanel("shade", canvas->transform(), {0, 0, 1080, 1920})->SetColor({0.16f, 0.22f, 0.18f, 1.0f});
        MakePanel("paper", canvas->transform(), {90, 330, 900, 1260})->SetColor({0.97f, 0.93f, 0.84f, 1.0f});
        MakePanel("banner", canvas->transform(), {90, 1450, 900, 140})->SetColor({0.85f, 0.45f, 0.12f, 1.0f});
        const Color ink{0.24f, 0.16f, 0.09f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
        title = Label(canvas->transform(), "setting_title", {90, 1450, 900, 140}, 76, white,
                      TextAnchor::MiddleCenter);
        float y = 1300;
        for (const Row& row : kRows) {
            MakePanel("row", canvas->transform(), {130, y, 820, 120})->SetColor({0.91f, 0.84f, 0.70f, 1.0f});
            names.push_back(
                Label(canvas->transform(), row.nameKey, {160, y, 380, 120}, 52, ink, TextAnchor::MiddleLeft));
            texts.push_back(Label(canvas->transform(), row.textKey, {540, y, 380, 120}, 48,
                                  {0.55f, 0.20f, 0.05f, 1.0f}, TextAnchor::MiddleRight));
            y -= 130;
        }
    }

    // Every label shows its key's text of the current language, and no marker.
    void ExpectLabelsRead() {
        EXPECT_EQ(title->text(), LangTextManager::GetText("setting_title"));
        for (size_t i = 0; i < std::size(kRows); ++i) {
            EXPECT_EQ(names[i]->text(), LangTextManager::GetText(kRows[i].nameKey));
            EXPECT_EQ(texts[i]->text(), LangTextManager::GetText(kRows[i].textKey));
            EXPECT_EQ(texts[i]->text().find('#'), std::string::npos) << kRows[i].textKey;
        }
    }

    void Shoot(const std::string& code) { TestSupport::SaveScreenshot("lang_switch_" + code); }

    Text* title = nullptr;
    std::vector<Text*> names, texts;
};

TEST_F(LangSwitchScreenshot, EveryLabelSwitchesLiveAndTheNamesStay) {
    ExpectLabelsRead();
    EXPECT_EQ(title->text(), "Settings");
    EXPECT_EQ(names[1]->text(), "Русский");
    Shoot("en");
    int switched = 0;
    for (const char* code : {"de", "ru", "ja", "ar", "th", "zh-Hant"}) {
        const fs::path table = fs::path(BRENLOW_ASSET_ROOT) / "Lang" / (std::string(code) + ".json");
        if (!fs::exists(table)) continue;  // a translation still to come
        GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
        Step();
        SCOPED_TRACE(code);
        ExpectLabelsRead();
        EXPECT_NE(title->text(), "Settings");
        EXPECT_EQ(names[1]->text(), "Русский");
        Shoot(code);
        ++switched;
    }
    EXPECT_GE(switched, 1);
}

}  // namespace
