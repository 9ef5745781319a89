#include "tutorial/ShopManagerSteps.h"

#include <string>

#include "config/GameKey.h"
#include "core/Debuger.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "lang/LangTextKey.h"
#include "save/SaveInfoManager.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/UIManagerWindow.h"
#include "ui/meta/UIShopWindow.h"

namespace Brenlow::UI {

namespace {

using Op = TutorialOperate;
using Key = LangTextKey;
using Engine::NextFrame;

bool SkippedAbove2(UITutorialWindow& w, TutorialStep step) {
    return StepKit::SkippedFrom(w, step, 3);
}

bool ShopShown() {
    return StepKit::Shown<UIShopWindow>(WindowID::WindowID_Shop) != nullptr;
}

// The hand on the HUD's shop button until the shop is open. The HUD's own action opens nothing during a
// tutorial, so the step's listener opens the shop; an opening the window manager refused (another window
// on its way) points at the button again once the shop has not come within the grace time.
Engine::Routine ShopFromHud(UITutorialWindow& w) {
    while (!ShopShown()) {
        UIMenuWindow* hud = nullptr;
        co_await StepKit::FindWindow(WindowID::WindowID_Menu, hud);
        auto clicked = StepKit::PointAt(w, hud->GetShopBtn(), {-15.0f, -10.0f}, 1, [] {
            if (UIManager* ui = UIManager::Find()) ui->ShowWindow(WindowID::WindowID_Shop);
        });
        StepKit::SetActive(w.m_Mask.Get(), false);
        StepKit::ForbidWindows(false);
        while (!*clicked) co_await NextFrame{};
        StepKit::Unpoint(w);
        StepKit::SetActive(w.m_Mask.Get(), true);
        float waited = 0.0f;
        while (!ShopShown() && waited < StepKit::WindowGraceSeconds) {
            co_await NextFrame{};
            waited += Engine::Time::deltaTime();
        }
    }
}

}  // namespace

Engine::Routine ShopManagerSteps::Tutorial_19(UITutorialWindow& w) {
    co_await NextFrame{};
    // The shop that started the step stays open: no window is hidden here.
    Debuger::Log("教程 开始执行教程19——商店抽卡引导", 4);
    StepKit::ForbidWindows(true);
    if (SkippedAbove2(w, TutorialStep::Tul_19)) co_return;
    StepKit::SetActive(w.m_Mask.Get(), true);
    if (!ShopShown()) co_await ShopFromHud(w);
    UIShopWindow* shop = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Shop, shop);

    // The free box: the guard alone, since the shop points at it with a hand of its own. Its click draws
    // and opens the gacha window, so openings are allowed.
    StepKit::ForbidWindows(false);
    Engine::UI::Button* freeBtn = shop->GetFreeGachaBtn();
    auto drawn = w.ListenStepClick(freeBtn);
    StepKit::SetActive(w.m_Mask.Get(), false);
    if (HollowOutImage* hallow = w.m_Hallow.Get()) {
        StepKit::SetActive(hallow, true);
        hallow->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        hallow->SetTarget(StepKit::RectOf(freeBtn));
    }
    co_await StepKit::Dialog(w, Key::ui_tutorial_gacha_01);
    while (!*drawn) co_await NextFrame{};
    StepKit::SetActive(w.m_Hallow.Get(), false);
    StepKit::Finish(w, TutorialStep::Tul_19);
}

Engine::Routine ShopManagerSteps::Tutorial_20(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程20——管理员引导");
    if (SkippedAbove2(w, TutorialStep::Tul_20)) co_return;
    StepKit::SetActive(w.m_Mask.Get(), true);
    // The gacha's close button starts the step without asking whether a manager was hired.
    ManagerInfoSet* managers = SaveInfoManager::I()->ManagerInfo_Save();
    if (!managers || managers->empty()) {
        Debuger::LogError("教程 No hired manager to show; the manager step ends");
        UIOutManager::I()->TarAreaDic.erase(AreaType::Manager);
        StepKit::Finish(w, TutorialStep::Tul_20);
        co_return;
    }
    const int managerID = managers->front().ID;
    co_await StepKit::Dialog(w, Key::ui_tutorial_gacha_02);

    StepKit::SetActive(w.m_Mask.Get(), false);
    StepKit::OpenWayTo(w, AreaType::Manager, Game::GameKey::MANAGER_AREA);
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T20, Game::GameKey::MANAGER_AREA, managerID);
    if (!w.OnShow()) co_return;
    if (w.gameActionOver) {
        // No figure of that manager stands in the hall to be tapped: its window opens directly.
        BaseAreaContextData context(Game::GameKey::MANAGER_AREA);
        context.managerID = managerID;
        UIOutManager::I()->ShowAreaWindow(AreaType::Manager, context);
    }
    co_await StepKit::WindowShown(w, AreaType::Manager);

    StepKit::SetActive(w.m_Cover.Get(), true);
    UIManagerWindow* window = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Manager, window);
    TutorialEvent::Trigger(Op::Opt_HideHand);
    StepKit::Spotlight(w, window->GetRightEffectBG(), {0.5f, 0.5f}, 0.2f, Key::ui_tutorial_manager_02, 0.0f);
    StepKit::SetActive(w.m_Cover.Get(), false);
    co_await StepKit::Dialog(w, Key::ui_tutorial_manager_01);

    StepKit::SetActive(w.m_Hallow.Get(), false);
    StepKit::SetActive(w.m_TipDialog2.Get(), false);
    if (UIManager* ui = UIManager::Find()) ui->CloseWindow(WindowID::WindowID_Manager);
    co_await StepKit::Dialog(w, Key::ui_tutorial_gacha_03);
    StepKit::Finish(w, TutorialStep::Tul_20, "manager");
}

namespace {

const bool kRegistered = [] {
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_19, &ShopManagerSteps::Tutorial_19);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_20, &ShopManagerSteps::Tutorial_20);
    return true;
}();

}  // namespace

}  // namespace Brenlow::UI
