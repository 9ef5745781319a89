/*
 * Tests the components that put language texts on labels: ResText, which writes the text of its
 * key when enabled and on each language change, and LangTextFit, which sets best fit only when
 * enabled. A label is built inactive, given its key and then activated; GlobalManager::SetLanguage
 * then drives the change, and the tests read the result from the text component. The language is
 * global state, so the fixture sets it to English before each test. The last test covers the
 * StringRes constants, which need none of this.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestSupport.h"
#include "game/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextFit.h"
#include "lang/ResText.h"
#include "lang/StringRes.h"
#include "support/LangTableRoot.h"
#include "support/LogCapture.h"

namespace {

using Engine::GameObject;
using namespace UITest;

class ResTextTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalManager::Destory();
        // Id 10 is English. It is written straight to the field, not through SetLanguage, as the
        // starting point before any label exists.
        BuildConfig::_curLanguage = 10;
        canvas = MakeCanvas();
    }
    void TearDown() override {
        // Runs before the base class takes the engine down, the reverse of the order in SetUp.
        GlobalManager::Destory();
        EngineTest::TearDown();
    }
    // A label with the text typed into its template and, when `key` is given, a ResText carrying it, as a
    // template sets it up: the fields are in place before the object wakes.
    Engine::UI::Text* MakeLabel(const std::string& key, const std::string& typed = "typed") {
        RectTransform* rt = MakeRect("label", canvas->transform());
        // Adding a component to an active object enables it at once, and ResText would then start
        // with an empty ResName. Keeping the object inactive until the key is set lets it wake
        // with the right one.
        rt->gameObject()->SetActive(false);
        auto* text = rt->gameObject()->AddComponent<Engine::UI::Text>();
        text->SetText(typed);
        rt->gameObject()->AddComponent<ResText>()->ResName = key;
        rt->gameObject()->SetActive(true);
        return text;
    }
    // As a fixture member it is in place before SetUp runs and goes only after TearDown, so the
    // tables outlast the labels that read them.
    TestSupport::LangTableRoot tables;
    Canvas* canvas = nullptr;
};

// The language goes from 10 to 22, 14 and back to 10, so each expected text differs from the one
// before and a missed update can't go unseen.
TEST_F(ResTextTest, ShowsItsKeyAndFollowsEveryChangeWhileEnabled) {
    Engine::UI::Text* title = MakeLabel("setting_title");
    EXPECT_EQ(title->text(), "Settings");
    GlobalManager::SetLanguage(22);
    EXPECT_EQ(title->text(), "設定");  // its window did nothing

    Engine::UI::Text* hidden = MakeLabel("GE_text_confirm");
    hidden->gameObject()->SetActive(false);
    GlobalManager::SetLanguage(14);
    EXPECT_EQ(title->text(), "Réglages");
    EXPECT_EQ(hidden->text(), "確認");  // not told while disabled
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->text(), "Confirmer");  // brought up to date when shown again

    // A new key is shown at once, without a language change, and later changes follow the new key.
    title->GetComponent<ResText>()->SetLabelKey("GE_title_tip");
    EXPECT_EQ(title->text(), "Astuce");
    GlobalManager::SetLanguage(10);
    EXPECT_EQ(title->text(), "Hint");
}

TEST_F(ResTextTest, AnEmptyKeyKeepsTheTemplateTextInEveryLanguage) {
    Engine::UI::Text* plain = MakeLabel("", "Lv.12");
    // The label does carry a ResText, with an empty ResName. Empty must mean "leave the text
    // alone" and not be looked up, or the label would show the marker "##".
    for (int id : {10, 14, 22, 1}) {
        GlobalManager::SetLanguage(id);
        EXPECT_EQ(plain->text(), "Lv.12") << id;
    }
}

TEST_F(ResTextTest, WritesTheUiTextOnlyElseTheTextMesh) {
    GameObject* both = GameObject::Create("both", canvas->transform());
    both->SetActive(false);
    // The TextMesh is added before the UI text and still loses, so the order of the components
    // does not decide which one is written.
    auto* mesh = both->AddComponent<Engine::TextMesh>();
    mesh->SetText("mesh");
    auto* ui = both->AddComponent<Engine::UI::Text>();
    both->AddComponent<ResText>()->ResName = "setting_title";
    both->SetActive(true);
    EXPECT_EQ(ui->text(), "Settings");
    EXPECT_EQ(mesh->text(), "mesh");

    GameObject* world = GameObject::Create("world");
    auto* worldText = world->AddComponent<Engine::TextMesh>();
    // This object stays active, so the ResText is enabled before it has a key, and SetLabelKey has
    // to bring in the first text.
    world->AddComponent<ResText>()->SetLabelKey("GE_title_tip");
    EXPECT_EQ(worldText->text(), "Hint");
    GlobalManager::SetLanguage(22);
    EXPECT_EQ(worldText->text(), "ヒント");
}

TEST_F(ResTextTest, AMissingKeyShowsTheMarkerAndADestroyedLabelLeavesTheList) {
    TestSupport::LogCapture log;
    Engine::UI::Text* wrong = MakeLabel("setting_titel");
    EXPECT_EQ(wrong->text(), "#setting_titel#");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"setting_titel\" is missing in the language table \"en\""));

    Engine::UI::Text* gone = MakeLabel("setting_title");
    Engine::Object::Destroy(gone->gameObject());
    // The frame lets the destruction take effect before the language changes.
    Step();
    GlobalManager::SetLanguage(14);  // must not reach the destroyed label
    // The key is missing in French as well, so the marker stays; no text is borrowed from another
    // table.
    EXPECT_EQ(wrong->text(), "#setting_titel#");
}

TEST_F(ResTextTest, BestFitIsOffForTheChineseLanguagesWhenEnabled) {
    // Ids 6 and 27 both read the English table, yet 6 counts as Chinese here and turns best fit
    // off, while 27 leaves it on. The choice therefore follows the id, not the table.
    const std::pair<int, bool> cases[] = {{40, false}, {41, false}, {6, false}, {10, true},
                                          {1, true},   {22, true},  {27, true}};
    for (const auto& [id, bestFit] : cases) {
        BuildConfig::_curLanguage = id;
        RectTransform* rt = MakeRect("fit", canvas->transform());
        auto* text = rt->gameObject()->AddComponent<Engine::UI::Text>();
        // Starts from the opposite of the expected value, so a LangTextFit that did nothing would
        // fail each case. For id 40 best fit is on here and must be off afterwards.
        text->SetResizeTextForBestFit(!bestFit);
        // The object is active, so this line already applies the setting; the language has to be
        // set before it.
        rt->gameObject()->AddComponent<LangTextFit>();
        EXPECT_EQ(text->resizeTextForBestFit(), bestFit) << id;
    }

    BuildConfig::_curLanguage = 41;
    RectTransform* rt = MakeRect("fit", canvas->transform());
    auto* text = rt->gameObject()->AddComponent<Engine::UI::Text>();
    rt->gameObject()->AddComponent<LangTextFit>();
    EXPECT_FALSE(text->resizeTextForBestFit());
    GlobalManager::SetLanguage(10);
    EXPECT_FALSE(text->resizeTextForBestFit());  // no listener: it keeps the old setting while enabled
    rt->gameObject()->SetActive(false);
    // Enabling again reads the current language, now 10, and so turns best fit on.
    rt->gameObject()->SetActive(true);
    EXPECT_TRUE(text->resizeTextForBestFit());
}

// The two names hold texts that differ only in case, "Lv" and "LV", so mixing them up would show.
TEST(StringRes, ReadsItsTwoConstantsByName) {
    EXPECT_EQ(StringRes::GetString("RoleLevelFlag"), "Lv");
    EXPECT_EQ(StringRes::_stringRes.GetValue("LevelFlag"), "LV");
    TestSupport::LogCapture log;
    // Names compare exactly, so a small first letter makes this one unknown. The result is an
    // empty string and a logged error, not a marker as for a missing language key.
    EXPECT_EQ(StringRes::GetString("levelFlag"), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"levelFlag\""));
}

}  // namespace
