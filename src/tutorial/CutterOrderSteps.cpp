/*
 * Runs the tutorial steps around the second factory level: the opening talk, the cutting machine,
 * the first order and its collection. Each step is a routine that raises a tutorial event, waits
 * for the game or a dialog to answer, and records its progress. After a wait the window may be
 * gone, so the routines test OnShow before going on. Tutorial_16 starts step 7 itself; the others
 * end by closing the window or by handing over to StepKit or MachineBuildStep.
 */
#include "tutorial/CutterOrderSteps.h"

#include <string>

#include "core/Debuger.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "lang/LangTextKey.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/OrderHelper.h"
#include "tutorial/MachineBuildStep.h"
#include "tutorial/StepKit.h"
#include "tutorial/TutorialControl.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

namespace {

using Op = TutorialOperate;
using Key = LangTextKey;
using Engine::NextFrame;

void Report(const char* key) {
    NativeBridge::DKHelper::SendTutorialReport(key);
}

// The level skip of these steps: above level 2 they are marked done unseen.
bool SkippedAbove2(UITutorialWindow& w, TutorialStep step) {
    return StepKit::SkippedFrom(w, step, 3);
}

// An empty result means no reception is saved, which Tutorial_8 handles as an error.
std::string FirstReceptionID() {
    ReceptionInfoSet* receptions = SaveInfoManager::I()->ReceptionInfo_Save();
    return receptions && !receptions->empty() ? receptions->front().first : std::string();
}

// The first waiting order whose customer is on the map; empty when none is yet.
std::string WaitingOrderWithCustomer(const std::string& receptionID) {
    OrderInfoSet* waiting = SaveInfoManager::I()->WaitingOrderInfo_Save();
    if (!waiting) return {};
    for (const auto& [id, order] : *waiting)
        if (Game::TutorialControl::HasCustomer(receptionID, id)) return id;
    return {};
}

// A set that is missing counts as empty.
size_t Count(OrderInfoSet* set) {
    return set ? set->size() : 0;
}

}  // namespace

Engine::Routine CutterOrderSteps::Tutorial_16(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程16——二级工厂开场白");
    if (SkippedAbove2(w, TutorialStep::Tul_16)) co_return;
    // Cleared before the event goes out; clearing it afterwards could wipe an answer given during
    // the Trigger call and leave the wait without an end.
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T16);
    co_await StepKit::GameAction(w);
    if (!w.OnShow()) co_return;
    co_await StepKit::Dialog(w, Key::ui_tutorial_progression_03);
    // Progress is stored before step 7 begins, so this talk is already done if the player leaves
    // during that step.
    SystemDefine::WriteTutorial(TutorialStep::Tul_16);
    StepKit::ForbidWindows(false);
    w.StartTutorial(TutorialStep::Tul_7);
}

Engine::Routine CutterOrderSteps::Tutorial_7(UITutorialWindow& w) {
    return MachineBuildStep::Cutting(w);
}

Engine::Routine CutterOrderSteps::Tutorial_8(UITutorialWindow& w) {
    // Stands ahead of the skip test, so orders are requested even when the step is then skipped.
    OrderHelper::CheckOrderCreate(true);
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程8——订单");
    if (SkippedAbove2(w, TutorialStep::Tul_8)) co_return;
    co_await NextFrame{};
    const std::string receptionID = FirstReceptionID();
    if (receptionID.empty()) {
        Debuger::LogError("教程 No reception on the map");
        // With no reception there is nothing to point at, so the step is finished instead of
        // holding the player.
        StepKit::Finish(w, TutorialStep::Tul_8);
        co_return;
    }
    StepKit::MenuRaycasts(false);
    // With an order already in the making, the customer's introduction is passed over and the step
    // goes straight to the reception window.
    if (Count(SaveInfoManager::I()->MakingOrderInfo_Save()) == 0) {
        // The first entry to the level may come before the order timer, or before any product is there to
        // order: ask for orders until a waiting one has its customer on the map. Meanwhile the player
        // plays on, free of the step's hold, and is called back to the reception when the customer comes.
        std::string orderID;
        if ((orderID = WaitingOrderWithCustomer(receptionID)).empty()) {
            StepKit::MenuRaycasts(true);
            StepKit::ForbidWindows(false);
            StepKit::InTutorial(false);
            // Asks again on each frame and yields in between, so the game can go on and produce
            // what an order needs.
            while ((orderID = WaitingOrderWithCustomer(receptionID)).empty()) {
                OrderHelper::CheckOrderCreate(true);
                co_await NextFrame{};
            }
            StepKit::Begin("教程 订单来了");
            // Takes back the hold released before the loop, so the guided part starts under the
            // same conditions as when a customer was there from the outset.
            StepKit::InTutorial(true);
            StepKit::MenuRaycasts(false);
        }
        w.gameActionOver = false;
        TutorialEvent::Trigger(Op::Opt_T8_1, receptionID, orderID);
        co_await StepKit::GameAction(w);
        if (!w.OnShow()) co_return;
        co_await StepKit::Dialog(w, Key::ui_tutorial_reception_06, Key::ui_tutorial_reception_07);
        w.gameActionOver = false;
        TutorialEvent::Trigger(Op::Opt_T8_2, receptionID, orderID);
        co_await StepKit::GameAction(w);
        if (!w.OnShow()) co_return;
    }
    TutorialEvent::Trigger(Op::Opt_T9, receptionID);
    if (!w.OnShow()) co_return;
    StepKit::OpenWayTo(w, AreaType::Reception, receptionID);
    co_await StepKit::WindowShown(w, AreaType::Reception);
    StepKit::ForbidWindows(true);
    // The cover goes up while the window is being found and comes down once the dialog is shown.
    StepKit::SetActive(w.m_Cover.Get(), true);
    UIWindowBase* window = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Reception, window);
    StepKit::MenuRaycasts(true);
    TutorialEvent::Trigger(Op::Opt_HideHand);
    StepKit::ShowDialogOf(w, Key::ui_tutorial_reception_08);
    StepKit::SetActive(w.m_Cover.Get(), false);
    co_await StepKit::DialogOver(w);

    SystemDefine::WriteTutorial(TutorialStep::Tul_8);
    StepKit::SetActive(w.m_Hallow.Get(), false);
    StepKit::SetActive(w.m_TipDialog2.Get(), false);
    TutorialEvent::Trigger(Op::Opt_HideHand);
    StepKit::SetActive(w.m_Mask.Get(), true);
    co_await StepKit::Seconds(1.5f);
    StepKit::SetActive(w.m_Mask.Get(), false);
    StepKit::Close(w);
}

Engine::Routine CutterOrderSteps::Tutorial_11(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程11——订单完成");
    if (SkippedAbove2(w, TutorialStep::Tul_11)) co_return;
    // The number before the tap; the loop below takes any change in it as the collection. With no
    // completed order the step goes straight to the closing dialog.
    const size_t count = Count(SaveInfoManager::I()->CompleteOrderInfo_Save());
    if (count >= 1) {
        StepKit::MenuRaycasts(false);
        w.gameActionOver = false;
        TutorialEvent::Trigger(Op::Opt_T11_2, FirstReceptionID());
        co_await StepKit::GameAction(w);
        if (!w.OnShow()) co_return;
        StepKit::ForbidWindows(true);
        // The pile's collection may come a little after the tap: up to CollectFrames frames.
        for (int timer = 0; Count(SaveInfoManager::I()->CompleteOrderInfo_Save()) == count; ++timer) {
            // Past the limit the step goes on as if the pile had been collected, so an unchanged
            // count cannot hold the player here.
            if (timer >= CollectFrames) break;
            co_await NextFrame{};
        }
    }
    StepKit::MenuRaycasts(true);
    SystemDefine::WriteTutorial(TutorialStep::Tul_11);
    Report("reward");
    co_await StepKit::Dialog(w, Key::ui_tutorial_reception_10);
    StepKit::Close(w);
}

namespace {

// The initialiser runs during static initialisation and ties each step to its routine; the flag
// exists only to make that happen. A new step of this group needs its own line here.
const bool kRegistered = [] {
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_16, &CutterOrderSteps::Tutorial_16);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_7, &CutterOrderSteps::Tutorial_7);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_8, &CutterOrderSteps::Tutorial_8);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_11, &CutterOrderSteps::Tutorial_11);
    return true;
}();

}  // namespace

}  // namespace Brenlow::UI
