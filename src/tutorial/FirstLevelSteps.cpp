#include "tutorial/FirstLevelSteps.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/AreaEvent.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "lang/LangTextKey.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/ProfitManager.h"
#include "tutorial/HollowOutImage.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/MenuBubbleTip.h"
#include "ui/hud/MenuRedDot.h"
#include "ui/hud/SpeedUpBtn.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/TaskItem.h"
#include "ui/meta/UIExtensionWindow.h"
#include "ui/meta/UITaskWindow.h"

namespace Brenlow::UI {

namespace {

using Op = TutorialOperate;
using Key = LangTextKey;
using Engine::NextFrame;

void Report(const char* key) {
    NativeBridge::DKHelper::SendTutorialReport(key);
}

// The level skip of these steps: from level 2 on they are marked done unseen.
bool SkippedAtLevel2(UITutorialWindow& w, TutorialStep step, const char* report) {
    return StepKit::SkippedFrom(w, step, 2, report);
}

bool EventsOver() {
    EventDetailInfoSet* events = SaveInfoManager::I()->EventDetailInfo_Save();
    return !events || events->empty();
}

// Leads the player through a HUD button to the window it opens. The HUD's button acts only outside a
// tutorial with openings allowed, so both are lifted while the hand is on the button and put back once it
// was clicked (its own action has run by then). A click the throttle refused opens nothing: once the
// grace time has passed without the window the hand goes back to the button. `held` is the overlay part
// that guards the wait; `firstClick` runs at the first click.
template <class T>
Engine::Routine HudButtonToWindow(UITutorialWindow& w, Engine::UI::Button* button, Engine::Vector2 offset,
                                  WindowID id, Engine::Component* held, T*& window,
                                  std::function<void()> firstClick = {}) {
    window = nullptr;
    while (!window) {
        StepKit::ForbidWindows(false);
        StepKit::InTutorial(false);
        auto clicked = StepKit::PointAt(w, button, offset, 1);
        StepKit::SetActive(held, false);
        while (!*clicked) co_await NextFrame{};
        StepKit::InTutorial(true);
        StepKit::Unpoint(w);
        if (firstClick) std::exchange(firstClick, nullptr)();
        StepKit::SetActive(held, true);
        float waited = 0.0f;
        while (!(window = StepKit::Shown<T>(id)) && waited < StepKit::WindowGraceSeconds) {
            co_await NextFrame{};
            waited += Engine::Time::deltaTime();
        }
    }
}

// Clears the flag that lets bubble events advance under a window, however the step ends.
struct ForceEnterOff {
    ~ForceEnterOff() {
        if (ProfitManager* profit = ProfitManager::Find()) profit->forceEnter = false;
    }
};

}  // namespace

Engine::Routine FirstLevelSteps::Tutorial_14(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程14——任务引导");
    if (SkippedAtLevel2(w, TutorialStep::Tul_14, "mission")) co_return;

    StepKit::SetActive(w.m_Mask.Get(), true);
    UIMenuWindow* hud = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Menu, hud);
    UITaskWindow* tasks = nullptr;
    co_await HudButtonToWindow(w, hud->GetTaskBtn(), {5.0f, -10.0f}, WindowID::WindowID_Task, w.m_Mask.Get(),
                               tasks);
    Engine::Ref<UITaskWindow> taskWindow(tasks);
    StepKit::ForbidWindows(true);
    StepKit::SetActive(w.m_Mask.Get(), false);
    co_await StepKit::Dialog(w, Key::ui_tutorial_task_05);

    TaskItem* top = taskWindow ? taskWindow->GetTaskItemForTutorial() : nullptr;
    if (top) {
        auto clicked = StepKit::PointAt(w, top->GetConfirmBtn(), {-15.0f, -10.0f}, -1);
        while (!*clicked) co_await NextFrame{};
        StepKit::Unpoint(w);
    }
    SystemDefine::WriteTutorial(TutorialStep::Tul_14);
    Report("mission");

    // The list under a dimmed frame, with its tip once the frame has settled; a press after 2 s goes on.
    // The cover holds taps only while the frame closes in. After that the reward of the next task, when
    // it is finished too, takes its tap (the step points there next): a tap on it was swallowed, and the
    // press that went on could not reach it either.
    if (Engine::UI::RectTransform* list =
            taskWindow ? StepKit::RectOf(taskWindow->GetTaskListContainer()) : nullptr) {
        constexpr float kCloseIn = 0.3f, kLook = 2.0f;
        StepKit::Spotlight(w, list, {0.5f, 0.5f}, kCloseIn, Key::ui_tutorial_task_07, 0.0f);
        StepKit::SetActive(w.m_Cover.Get(), true);
        co_await StepKit::Seconds(kCloseIn);
        TaskItem* next = taskWindow ? taskWindow->GetTaskItemForTutorial() : nullptr;
        const TaskInfo* task = next ? SaveInfoManager::I()->GetTaskInfoByID(next->id) : nullptr;
        auto looking = std::make_shared<bool>(true);
        if (HollowOutImage* hallow = w.m_Hallow.Get();
            hallow && task && task->state == TaskState::Complete && next->GetConfirmBtn()) {
            hallow->SetTarget(StepKit::RectOf(next->GetConfirmBtn()));  // the frame stays drawn on the list
            StepKit::SetActive(w.m_Cover.Get(), false);
            // One reward only: the row that moves up into its place waits for the hand.
            Engine::Ref<HollowOutImage> frame(hallow);
            Engine::Ref<Engine::UI::Image> cover(w.m_Cover.Get());
            Engine::Ref<Engine::UI::RectTransform> shown(list);
            w.ListenStepClick(next->GetConfirmBtn(), [looking, frame, cover, shown] {
                if (!*looking) return;
                if (frame) frame->SetTarget(shown.Get());
                StepKit::SetActive(cover.Get(), true);
            });
        }
        co_await StepKit::Seconds(kLook - kCloseIn);
        while (!StepKit::PointerPressed()) co_await NextFrame{};
        *looking = false;
        StepKit::SetActive(w.m_TipDialog2.Get(), false);
        StepKit::SetActive(w.m_Cover.Get(), false);
        StepKit::SetActive(w.m_Hallow.Get(), false);
    }

    // The next task: its row's own action takes the player to its area, so windows may open for it.
    top = taskWindow ? taskWindow->GetTaskItemForTutorial() : nullptr;
    if (top) {
        StepKit::ForbidWindows(false);
        auto clicked = StepKit::PointAt(w, top->GetConfirmBtn(), {0.0f, -10.0f}, 1);
        co_await StepKit::Seconds(0.5f);
        while (!*clicked) co_await NextFrame{};
        StepKit::Unpoint(w);
        StepKit::ForbidWindows(true);
        co_await StepKit::Seconds(0.5f);
    }
    co_await StepKit::Dialog(w, Key::ui_tutorial_peeling_06);

    StepKit::SetActive(w.m_Mask.Get(), true);
    if (UIManager* ui = UIManager::Find()) ui->CloseWindow(WindowID::WindowID_Peeling);
    co_await StepKit::Seconds(0.5f);
    PorterInfoSet* porters = SaveInfoManager::I()->PorterInfo_Save();
    if (const PorterDetailInfo* route = porters ? porters->TryGet("porterArea_02") : nullptr;
        route && !route->stevedores.empty())
        AreaEvent::FocusTrigger(route->areaID, std::to_string(route->stevedores.front().ID));
    co_await StepKit::Seconds(0.5f);
    co_await StepKit::Dialog(w, Key::ui_tutorial_carrier_01);

    SystemDefine::MarkPorterStep();
    StepKit::ForbidWindows(false);
    StepKit::ReportIfAllDone();
    w.DestoryWindow();
}

Engine::Routine FirstLevelSteps::Tutorial_13(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程13——全局加速");
    if (SkippedAtLevel2(w, TutorialStep::Tul_13, nullptr)) co_return;

    StepKit::SetActive(w.m_Mask.Get(), true);
    UIMenuWindow* hud = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Menu, hud);
    Engine::Ref<UIMenuWindow> menu(hud);
    StepKit::SetActive(w.m_Mask.Get(), false);
    SpeedUpBtn* speedUp = hud->GetSpeedUpBtn();
    if (speedUp) speedUp->RefreshShow(false);
    co_await StepKit::Dialog(w, Key::ui_tutorial_speedup_01);
    if (menu && speedUp) {
        auto clicked = StepKit::PointAt(w, speedUp->GetSpeedUpBtn(), {-15.0f, -10.0f}, -1);
        while (!*clicked && menu) co_await NextFrame{};
        StepKit::Unpoint(w);
    }
    SystemDefine::WriteTutorial(TutorialStep::Tul_13);
    StepKit::ForbidWindows(false);
    StepKit::ReportIfAllDone();
    w.DestoryWindow();
}

Engine::Routine FirstLevelSteps::Tutorial_18(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程18——气泡教程");
    if (SkippedAtLevel2(w, TutorialStep::Tul_18, nullptr)) co_return;
    ForceEnterOff forceEnterOff;

    UIMenuWindow* hud = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Menu, hud);
    MenuRedDot* dots = hud->gameObject()->GetComponent<MenuRedDot>();
    MenuBubbleTip* tip = dots ? dots->GetMenuBubbleTip() : nullptr;
    if (tip && tip->GetBtn()) {
        auto clicked = StepKit::PointAt(w, tip->GetBtn(), {-15.0f, -10.0f}, -1);
        while (!*clicked && !EventsOver()) co_await NextFrame{};
        StepKit::Unpoint(w);
    }
    if (!EventsOver()) {
        PeelingInfoSet* machines = SaveInfoManager::I()->PeelingInfo_Save();
        std::string areaID;
        int operatorID = 0;
        if (machines && !machines->empty()) {
            areaID = machines->front().first;
            if (machines->front().second.mOperator) operatorID = machines->front().second.mOperator->ID;
        }
        w.gameActionOver = false;
        TutorialEvent::Trigger(Op::Opt_T18, areaID, operatorID);
        if (ProfitManager* profit = ProfitManager::Find()) profit->forceEnter = true;
        // A bubble that ends without the guided tap reports nothing: an empty event list ends the wait too.
        while (!w.gameActionOver && !EventsOver()) co_await NextFrame{};
        while (!EventsOver()) co_await NextFrame{};
        if (ProfitManager* profit = ProfitManager::Find()) profit->forceEnter = false;
        TutorialEvent::Trigger(Op::Opt_HideHand);
    }
    SystemDefine::WriteTutorial(TutorialStep::Tul_18);
    Report("bubble");
    co_await StepKit::Dialog(w, Key::ui_tutorial_bubble_02, Key::ui_tutorial_bubble_03);
    StepKit::ForbidWindows(false);
    w.DestoryWindow();
}

Engine::Routine FirstLevelSteps::Tutorial_15(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程15——扩建引导");
    if (SkippedAtLevel2(w, TutorialStep::Tul_15, "progression")) co_return;

    StepKit::SetActive(w.m_Cover.Get(), true);
    UIMenuWindow* hud = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Menu, hud);
    UIExtensionWindow* expansion = nullptr;
    co_await HudButtonToWindow(w, hud->GetExtensionBtn(), {15.0f, -10.0f}, WindowID::WindowID_Extension,
                               w.m_Cover.Get(), expansion, [] {
                                   SystemDefine::WriteTutorial(TutorialStep::Tul_15);
                                   Report("progression");
                               });
    Engine::Ref<UIExtensionWindow> window(expansion);
    StepKit::SetActive(w.m_Cover.Get(), false);
    StepKit::ForbidWindows(true);
    const int level = StepKit::Level();
    co_await StepKit::Dialog(w, Key::ui_tutorial_progression_01, Key::ui_tutorial_progression_02);
    if (window) {
        auto clicked = StepKit::PointAt(w, window->GetConfirmBtn(), {15.0f, -10.0f}, 1);
        while (!*clicked && window) co_await NextFrame{};
        StepKit::Unpoint(w);
    }
    StepKit::ReportIfAllDone();
    // The map switch of the expansion lifts the ban; a click that expanded nothing must not keep it.
    if (StepKit::Level() == level) StepKit::ForbidWindows(false);
    w.DestoryWindow();
}

namespace {

const bool kRegistered = [] {
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_14, &FirstLevelSteps::Tutorial_14);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_13, &FirstLevelSteps::Tutorial_13);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_18, &FirstLevelSteps::Tutorial_18);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_15, &FirstLevelSteps::Tutorial_15);
    return true;
}();

}  // namespace

}  // namespace Brenlow::UI
