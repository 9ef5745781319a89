#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "lang/GlobalManager.h"

#include "TutorialFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SystemDefine.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/UIMenuWindow.h"

using namespace Brenlow::UI;

namespace {

// The overlay over the real HUD: a dimmed frame shrinking onto the shop button, the click hand on it.
class TutorialOverlayHudTest : public TutorialTest::HudTutorialTest {
protected:
    void SetUp() override {
        HudTutorialTest::SetUp();
        if (HasFatalFailure()) return;
        overlay = GameManager::I()->GetTutorialWindow();
        ASSERT_NE(overlay, nullptr);
        GameManager::I()->IsInTutorial = true;  // as while a step runs: the HUD's own actions hold back
    }
    // As a step highlights a button: the hole starts at twice its size and shrinks onto it.
    void Highlight(Engine::UI::Button* button) {
        auto* rt = dynamic_cast<Engine::UI::RectTransform*>(button->transform());
        ASSERT_NE(rt, nullptr);
        HollowOutImage* hallow = overlay->m_Hallow.Get();
        hallow->gameObject()->SetActive(true);
        hallow->SetColor(overlay->hoNormalColor);
        const Engine::Vector3 at = rt->position();
        const Engine::Vector2 size = rt->rect().size();
        hallow->SetTarget(overlay->WorldToScreenPos({at.x, at.y}), size, {size.x * 0.5f, size.y * 0.5f}, 0.3f,
                          rt, {});
        overlay->ShowClickAnim(rt, {-15, -10}, 1);
    }
    UITutorialWindow* overlay = nullptr;
};

TEST_F(TutorialOverlayHudTest, OnlyTheHighlightedHudButtonTakesTouches) {
    int shop = 0, task = 0;
    hud->GetShopBtn()->onClick().AddListener([&] { ++shop; });
    hud->GetTaskBtn()->onClick().AddListener([&] { ++task; });
    Highlight(hud->GetShopBtn());
    kit->Wait(0.5f);
    kit->Tap(*hud, "RightRoot/ShopBtn");
    kit->Tap(*hud, "LeftRoot/TaskBtn");
    EXPECT_EQ(shop, 1);
    EXPECT_EQ(task, 0) << "the dim frame takes every touch outside the hole";
    // The hole sits on the button: its half-extent is half the button's size.
    const auto* rt = dynamic_cast<Engine::UI::RectTransform*>(hud->GetShopBtn()->transform());
    EXPECT_NEAR(overlay->m_Hallow->size.x, rt->rect().width * 0.5f, 1e-3f);

    overlay->ShowDialog({LangTextManager::GetText(LangTextKey::ui_tutorial_gacha_01)});
    kit->Wait(1.2f);
    kit->Screenshot("UITutorialWindow_ShopHighlight");
}

// The figure that talks in the dialog stands clear of every HUD button, those a later level shows too,
// in every language.
TEST_F(TutorialOverlayHudTest, TheDialogFigureCoversNoHudButton) {
    std::vector<Engine::UI::Button*> buttons;
    hud->gameObject()->GetComponentsInChildren<Engine::UI::Button>(buttons, true);
    for (Engine::UI::Button* b : buttons)
        for (Engine::GameObject* go = b->gameObject(); go && go != hud->gameObject(); go = go->parent())
            go->SetActive(true);
    for (const char* code : {"en", "de", "es", "fr", "it", "pt", "id", "vi", "tr", "zh", "zh-Hant", "ja",
                             "ko", "ru", "th", "ar"}) {
        SCOPED_TRACE(code);
        GlobalManager::SetLanguage(*LangTextManager::IdOf(code));
        overlay->ShowDialog({LangTextManager::GetText(LangTextKey::ui_tutorial_start_01)});
        kit->Wait(1.0f);
        const Engine::Rect figure = TestSupport::WindowKit::ScreenRect(*overlay->m_SharkImg->gameObject());
        ASSERT_GT(figure.width, 0.0f);
        for (Engine::UI::Button* b : buttons) {
            const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*b->gameObject());
            EXPECT_FALSE(figure.Overlaps(r))
                << b->gameObject()->name() << " at (" << r.x << ", " << r.y << ") " << r.width << " x "
                << r.height << " under the figure at (" << figure.x << ", " << figure.y << ") "
                << figure.width << " x " << figure.height;
        }
        if (std::string(code) == "en") kit->Screenshot("UITutorialWindow_FigureBesideTheHud");
        overlay->DialogBtnOnClick();
        kit->Wait(1.0f);
    }
    GlobalManager::SetLanguage(*LangTextManager::IdOf("en"));
}

}  // namespace
