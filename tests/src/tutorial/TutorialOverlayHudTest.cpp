#include <gtest/gtest.h>

#include <memory>

#include "TutorialFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/GameManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "tutorial/SystemDefine.h"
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

}  // namespace
