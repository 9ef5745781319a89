#include "tutorial/ShopManagerSteps.h"

#include <string>

#include "config/GameKey.h"
#include "core/Debuger.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "lang/LangTextKey.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "tutorial/StepKit.h"
#include "tutorial/SystemDefine.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/UIOutManager.h"
#include "ui/meta/UIManagerWindow.h"

namespace Brenlow::UI {

namespace {

using Op = TutorialOperate;
using Key = LangTextKey;
using Engine::NextFrame;

bool SkippedAbove2(UITutorialWindow& w, TutorialStep step) {
    if (StepKit::Level() <= 2) return false;
    StepKit::Skip(w, step);
    return true;
}

}  // namespace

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
    SystemDefine::WriteTutorial(TutorialStep::Tul_20);
    NativeBridge::DKHelper::SendTutorialReport("manager");
    StepKit::ForbidWindows(false);
    w.DestoryWindow();
}

namespace {

const bool kRegistered = [] {
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_20, &ShopManagerSteps::Tutorial_20);
    return true;
}();

}  // namespace

}  // namespace Brenlow::UI
