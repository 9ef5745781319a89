#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/BuildConfig.h"
#include "game/GameManager.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "lang/OnLangCallback.h"
#include "lang/ResText.h"
#include "save/UIData.h"
#include "support/DialogTestKit.h"
#include "ui/meta/UILanguageWindow.h"

using namespace Brenlow::UI;

namespace {

struct Listener : OnLangCallback {
    std::vector<int> heard;
    void OnLangChange(int lang) override { heard.push_back(lang); }
};

class LanguageWindow : public TestSupport::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GlobalManager::AddLangCallback(&listener);
    }
    void TearDown() override {
        GlobalManager::RemoveLangCallback(&listener);
        DialogTest::TearDown();
    }
    UILanguageWindow* Open() {
        auto* w = kit->Open<UILanguageWindow>(WindowID::WindowID_Language);
        kit->Step();  // the list is built on the window's first frame
        return w;
    }
    std::string Label(const UILanguageWindow& w, int index) const {
        Engine::Transform* button = w.m_scrollRect->GetChild(index);
        return button->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->text();
    }
    Listener listener;
};

// Sixteen buttons in the list's order, each naming its language in its own script, whatever the
// language shown.
TEST_F(LanguageWindow, ListsSixteenLanguagesInTheirOwnNames) {
    const char* names[] = {"English", "简体中文",         "한국어",     "日本語",  "العربية",  "Français",
                           "Deutsch", "Bahasa Indonesia", "Português",  "Русский", "Italiano", "Español",
                           "ไทย",     "Türkçe",           "Tiếng Việt", "繁體中文"};
    for (int lang : {10, 15}) {
        GlobalManager::SetLanguage(lang);
        UILanguageWindow* w = Open();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->m_scrollRect->childCount(), 16);
        for (int i = 0; i < 16; ++i) {
            auto* res = w->m_scrollRect->GetChild(i)->GetChild(0)->gameObject()->GetComponent<ResText>();
            EXPECT_EQ(res->ResName, UILanguageWindow::Languages[static_cast<size_t>(i)].labelKey);
            EXPECT_EQ(Label(*w, i), names[i]) << lang << " " << i;
        }
        kit->manager().CloseWindowDirectly(WindowID::WindowID_Language);
        kit->Step(2);
    }
}

// A tap on "Deutsch" switches every label at once, keeps the window open and stores the choice; a tap
// on the language shown tells nobody but stores the choice again.
TEST_F(LanguageWindow, ATapSwitchesEveryLabelLiveAndStoresTheChoice) {
    UILanguageWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Wait(0.6f);
    auto* title =
        w->transform()->Find("Container/Title/Text")->gameObject()->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(title->text(), "Language");
    listener.heard.clear();
    const Engine::Rect german =
        TestSupport::WindowKit::ScreenRect(*w->m_scrollRect->GetChild(6)->gameObject());
    kit->Tap({german.x + german.width / 2, german.y + german.height / 2});
    EXPECT_EQ(BuildConfig::GetLanguage(), 15);
    EXPECT_EQ(listener.heard, (std::vector<int>{15}));
    EXPECT_EQ(Brenlow::database::UIData::GetLanguageId(), 15);
    EXPECT_EQ(title->text(), LangTextManager::GetText("setting_button_language"));
    EXPECT_NE(title->text(), "Language");
    EXPECT_TRUE(w->isShown);

    listener.heard.clear();
    Brenlow::database::UIData::FixLanguageId(-1);
    w->OnClickLanguageChange("de");
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(Brenlow::database::UIData::GetLanguageId(), 15);

    // A device language without a table (27) reads English; a tap on English still tells everyone.
    GlobalManager::SetLanguage(27);
    listener.heard.clear();
    w->OnClickLanguageChange("en");
    EXPECT_EQ(listener.heard, (std::vector<int>{10}));
    EXPECT_EQ(UILanguageWindow::LanguageIdOf("xx"), 10);
}

// The back key does nothing while the panel slides in (0.6 s) or out (0.4 s); a close during the
// slide-in turns the panel round where it stands.
TEST_F(LanguageWindow, BackKeyIsBlockedWhileItSlides) {
    ShowHud();
    UILanguageWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Engine::Ref<UILanguageWindow> alive(w);
    EXPECT_FALSE(GameManager::I()->EscapeValid);
    Back();
    Wait(0.3f);
    EXPECT_TRUE(alive && alive->isShown);
    Wait(0.4f);
    EXPECT_TRUE(GameManager::I()->EscapeValid);
    Back();
    EXPECT_FALSE(GameManager::I()->EscapeValid);
    Wait(0.5f);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(GameManager::I()->EscapeValid);

    w = Open();
    ASSERT_NE(w, nullptr);
    Engine::Ref<UILanguageWindow> again(w);
    Wait(0.2f);
    const float midway = w->m_Container->anchoredPosition().y;
    EXPECT_GT(midway, 0.0f);
    w->CloseBtnOnClick();
    kit->Step(2);
    EXPECT_LT(w->m_Container->anchoredPosition().y, midway);
    Wait(0.5f);
    EXPECT_FALSE(again);
}

TEST_F(LanguageWindow, LayoutInEveryLanguage) {
    CheckEveryLanguage("UILanguageWindow", WindowID::WindowID_Language,
                       [&]() -> UIWindowBase* { return Open(); });
}

}  // namespace
