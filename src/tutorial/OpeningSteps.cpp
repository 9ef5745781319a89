/*
 * Scripts the opening tutorial steps as coroutines that share the overlay window and work on the
 * first forest and first hut in the save. Static initialization registers each routine under its
 * step; steps 1 and 2 then start their successors themselves, while the later ones end by closing
 * or finishing. A step clears gameActionOver, raises an event for the scene, waits for the answer,
 * and returns early if the overlay is no longer shown. Step 3 instead watches the hut's level and
 * then fells a tree through FellFirstTree, which changes the saved tree before it triggers the
 * animation.
 */
#include "tutorial/OpeningSteps.h"

#include <string>

#include "config/ConfigManager.h"
#include "config/HarvestConfig.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimStartEvent.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "events/anim/ForestAnimContext.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/ForestProduction.h"
#include "sim/ProfitManager.h"
#include "tutorial/MachineBuildStep.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/PressingBtn.h"
#include "ui/production/UIHarvestWindow.h"

namespace Brenlow::UI {

namespace {

using Op = TutorialOperate;
using Key = LangTextKey;
using Engine::NextFrame;

// Returns an empty string when the set is null or holds no forest.
std::string FirstForestID() {
    ForestInfoSet* forests = SaveInfoManager::I()->ForestInfo_Save();
    return forests && !forests->empty() ? std::string(forests->front().second.areaID) : std::string();
}

// Returns 0 when there is no forest or the first one has no trees.
int FirstTreeID() {
    ForestInfoSet* forests = SaveInfoManager::I()->ForestInfo_Save();
    if (!forests || forests->empty() || forests->front().second.trees.empty()) return 0;
    return forests->front().second.trees.front().ID;
}

void Report(const char* key) {
    NativeBridge::DKHelper::SendTutorialReport(key);
}

// Fells the first tree of the first forest with the lumberjack at it (the hut's first one when none is).
void FellFirstTree(const HarvestDetailInfo& hut) {
    ForestInfoSet* forests = SaveInfoManager::I()->ForestInfo_Save();
    if (!forests || forests->empty() || forests->front().second.trees.empty()) {
        Debuger::LogError("教程 No first tree to fell");
        return;
    }
    ForestDetailInfo& forest = forests->front().second;
    Tree& tree = forest.trees.front();
    // Damage and gold both come from the row for the hut's current level, so the caller must pass
    // the hut after its levelling.
    const HarvestConfig* row = ConfigManager::I()->GetHarvestConfig(hut.level);
    if (!row) {
        Debuger::LogError("教程 No lumberjack row for level " + std::to_string(hut.level));
        return;
    }
    Debuger::Log(StringFormat::Format("森林 树id:{0}开始砍倒", tree.ID), 2);
    ForestProduction::FellAtOnce(tree);
    // Hits needed, kept as a fraction: 100 HP at 8 damage gives 12.5, and a gold value of 4 then
    // makes the coin 50. Damage of 0 or less counts as one hit, which avoids the division.
    const float hits =
        row->attackDamage > 0 ? static_cast<float>(tree.maxHp) / static_cast<float>(row->attackDamage) : 1.0f;
    auto context = std::make_shared<ForestAnimContext>();
    context->type = ForestAnimType::CuttingDownTree;
    context->areaID = forest.areaID;
    // The context points at the saved tree and worker, not at copies, so those entries must stay
    // in place while the animation uses them.
    context->tree = &tree;
    // The scene walks the lumberjack that chops this tree; the hut's first one when none does.
    HarvestDetailInfo& crew = const_cast<HarvestDetailInfo&>(hut);
    for (Worker& w : crew.workers)
        if (w.ID == tree.workerID) context->worker = &w;
    if (!context->worker && !crew.workers.empty()) context->worker = &crew.workers.front();
    context->coin = BigNum(std::string_view(row->goldValue)) * hits;
    AnimStartEvent::Trigger(UIAnimType::Forest, context);
}

}  // namespace

Engine::Routine OpeningSteps::Tutorial_1(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程1——背景介绍");
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T1);
    co_await StepKit::GameAction(w);
    if (!w.OnShow()) co_return;
    co_await StepKit::Dialog(w, Key::ui_tutorial_start_01, Key::ui_tutorial_start_02,
                             Key::ui_tutorial_start_03);
    // Reached only if the overlay outlived the game action, so a run cut short before this is not
    // recorded here.
    SystemDefine::WriteTutorial(TutorialStep::Tul_1);
    Report("backgroud");
    StepKit::ForbidWindows(false);
    TutorialEvent::Trigger(Op::Opt_T1_2, FirstForestID());
    w.StartTutorial(TutorialStep::Tul_2);
}

Engine::Routine OpeningSteps::Tutorial_2(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程2——伐木工介绍");
    // Recorded at the start, unlike step 1, so a run that stops halfway has already been written.
    SystemDefine::WriteTutorial(TutorialStep::Tul_2);
    Report("harvest");
    ProfitManager::I()->StartCutTreeAnim(true);
    // The dialog is shown without being awaited, so it runs alongside the scene action. The loop
    // below needs both flags: if the action ends after 1 s and the dialog after 3 s, the step goes
    // on after 3 s.
    StepKit::ShowDialogOf(w, Key::ui_tutorial_lumberjack_02);
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T2, FirstForestID(), FirstTreeID());
    while (!w.gameActionOver || !w.dialogShowOver) co_await NextFrame{};
    if (!w.OnShow()) co_return;
    StepKit::ForbidWindows(false);
    TutorialEvent::Trigger(Op::Opt_HideHand);
    w.StartTutorial(TutorialStep::Tul_3);
}

Engine::Routine OpeningSteps::Tutorial_3(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程3——伐木工升级");
    HarvestInfoSet* huts = SaveInfoManager::I()->HarvestInfo_Save();
    if (!huts || huts->empty()) {
        Debuger::LogError("教程 No lumberjack hut on the map");
        StepKit::Finish(w, TutorialStep::Tul_3);
        co_return;
    }
    const std::string hutID = huts->front().first;
    // A hut already at level 5 or more skips the lesson, and no tree is felled.
    if (huts->front().second.level >= LumberjackLevel) {
        StepKit::Finish(w, TutorialStep::Tul_3);
        co_return;
    }
    co_await StepKit::Dialog(w, Key::ui_tutorial_lumberjack_01);
    TutorialEvent::Trigger(Op::Opt_T3, FirstForestID(), FirstTreeID());
    if (!w.OnShow()) co_return;

    StepKit::OpenWayTo(w, AreaType::Harvest, hutID);
    co_await StepKit::WindowShown(w, AreaType::Harvest);

    StepKit::SetActive(w.m_Cover.Get(), true);
    UIHarvestWindow* window = nullptr;
    co_await StepKit::FindWindow(WindowID::WindowID_Harvest, window);
    // Tests false once the window is gone, which lets the wait below end; the raw pointer could
    // not tell.
    Engine::Ref<UIHarvestWindow> harvest(window);
    TutorialEvent::Trigger(Op::Opt_HideHand);
    w.ShowTipText(LangTextManager::GetText(Key::ui_tutorial_lumberjack_03));
    PressingBtn* lvBtn = window->GetPressingLvBtn();
    Engine::UI::Button* lvButton = lvBtn ? lvBtn->selfBtn.Get() : nullptr;
    if (HollowOutImage* hallow = w.m_Hallow.Get()) {
        StepKit::SetActive(hallow, true);
        hallow->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        hallow->SetTarget(StepKit::RectOf(lvBtn));
    }
    w.ShowClickAnim(lvBtn ? lvBtn->transform() : nullptr, {30.0f, -10.0f}, 1);
    StepKit::SetActive(w.m_Cover.Get(), false);
    (void)lvButton;
    // The button's own handler levels the hut while it is held; the step only watches the level.
    while (harvest && harvest->GetCurrentLv() < LumberjackLevel) co_await NextFrame{};
    // The loop ends either at the target level or when the window goes. This branch takes the
    // second case and closes the overlay without Finish or a felled tree.
    if (!harvest) {
        Debuger::LogError("教程 The lumberjacks' window went before level " +
                          std::to_string(LumberjackLevel));
        StepKit::Unpoint(w);
        w.HideTipText();
        StepKit::Close(w);
        co_return;
    }

    // The player may still be holding the button when level 5 arrives, and holding is what levels
    // the hut, so the press is ended here.
    if (lvBtn) lvBtn->ForceDownOrUp(false);
    w.HideTipText();
    if (const HarvestDetailInfo* hut = huts->TryGet(hutID)) FellFirstTree(*hut);

    Engine::UI::Button* close = harvest->GetCloseBtn();
    w.ShowClickAnim(close ? close->transform() : nullptr, {-15.0f, -10.0f}, -1);
    if (HollowOutImage* hallow = w.m_Hallow.Get()) hallow->SetTarget(StepKit::RectOf(close));
    auto closeBtnClicked = w.ListenStepClick(close);
    while (!*closeBtnClicked) co_await NextFrame{};
    StepKit::Unpoint(w);
    StepKit::Finish(w, TutorialStep::Tul_3);
}

Engine::Routine OpeningSteps::Tutorial_4(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程4——种植工介绍");
    SystemDefine::WriteTutorial(TutorialStep::Tul_4);
    ProfitManager::I()->StartPlantTreeAnim(true);
    co_await NextFrame{};
    StepKit::ShowDialogOf(w, Key::ui_tutorial_planter_02);
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T4, FirstForestID(), FirstTreeID());
    while (!w.gameActionOver || !w.dialogShowOver) co_await NextFrame{};
    if (!w.OnShow()) co_return;
    // Close is used without Finish, as the step was already recorded when it began.
    StepKit::Close(w);
}

Engine::Routine OpeningSteps::Tutorial_6(UITutorialWindow& w) {
    return MachineBuildStep::Peeling(w);
}

namespace {

// The lambda runs for its side effect during static initialization; the bool only gives it
// something to initialize. A new step must be registered before the overlay can start it by its
// TutorialStep.
const bool kRegistered = [] {
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_1, &OpeningSteps::Tutorial_1);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_2, &OpeningSteps::Tutorial_2);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_3, &OpeningSteps::Tutorial_3);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_4, &OpeningSteps::Tutorial_4);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_6, &OpeningSteps::Tutorial_6);
    return true;
}();

}  // namespace

}  // namespace Brenlow::UI
