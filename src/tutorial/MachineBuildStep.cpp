/*
 * Leads the player through building the first saved machine of a kind, using one coroutine
 * template that takes its differences from a trait struct at compile time. Peeling and Cutting
 * only choose the struct, so a change to the flow reaches both. The routine raises events carrying
 * the machine's area ID and suspends until flags on the overlay window show that the scene or the
 * player has answered. If the overlay is gone when it checks OnShow, it returns without calling
 * Finish.
 */
#include "tutorial/MachineBuildStep.h"

#include <string>

#include "core/Debuger.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "lang/LangTextKey.h"
#include "save/SaveInfoManager.h"
#include "tutorial/BuildSkipPhase.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/production/UICuttingWindow.h"
#include "ui/production/UIPeelingWindow.h"

namespace Brenlow::UI {

namespace {

using Op = TutorialOperate;
using Key = LangTextKey;
using Engine::NextFrame;

struct PeelingKind {
    using Window = UIPeelingWindow;
    static constexpr TutorialStep Step = TutorialStep::Tul_6;
    static constexpr AreaType Area = AreaType::Peeling;
    static constexpr WindowID Id = WindowID::WindowID_Peeling;
    static constexpr Op Introduce = Op::Opt_T6_1;
    static constexpr Op ShowWay = Op::Opt_T6_2;
    static constexpr Op PointAtBuilding = Op::Opt_T6_3;
    static constexpr const char* StartLine = "教程 开始执行教程6——剥皮机建造";
    static constexpr const char* MissingLine = "教程 No peeling machine on the map";
    static constexpr const char* Intro1 = Key::ui_tutorial_peeling_01;
    static constexpr const char* Intro2 = Key::ui_tutorial_peeling_02;
    static constexpr const char* Building = Key::ui_tutorial_peeling_05;
    static constexpr const char* Report = "peeling";
    // Whether the step sends its report when there is no machine to build.
    static constexpr bool ReportsWhenMissing = false;
    static PeelingInfoSet* Machines() { return SaveInfoManager::I()->PeelingInfo_Save(); }
};

// With ReportsWhenMissing true, an empty machine set still passes "cut" to Finish; the peeling
// record passes nullptr in that case.
struct CuttingKind {
    using Window = UICuttingWindow;
    static constexpr TutorialStep Step = TutorialStep::Tul_7;
    static constexpr AreaType Area = AreaType::Cutting;
    static constexpr WindowID Id = WindowID::WindowID_Cutting;
    static constexpr Op Introduce = Op::Opt_T7_1;
    static constexpr Op ShowWay = Op::Opt_T7_2;
    static constexpr Op PointAtBuilding = Op::Opt_T7_3;
    static constexpr const char* StartLine = "教程 开始执行教程7——木板切割机建造";
    static constexpr const char* MissingLine = "教程 No cutting machine on the map";
    static constexpr const char* Intro1 = Key::ui_tutorial_cutting_01;
    static constexpr const char* Intro2 = Key::ui_tutorial_cutting_02;
    static constexpr const char* Building = Key::ui_tutorial_cutting_05;
    static constexpr const char* Report = "cut";
    static constexpr bool ReportsWhenMissing = true;
    static CuttingInfoSet* Machines() { return SaveInfoManager::I()->CuttingInfo_Save(); }
};

template <class Kind>
Engine::Routine BuildFirstMachine(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin(Kind::StartLine);
    auto* machines = Kind::Machines();
    if (!machines || machines->empty()) {
        Debuger::LogError(Kind::MissingLine);
        StepKit::Finish(w, Kind::Step, Kind::ReportsWhenMissing ? Kind::Report : nullptr);
        co_return;
    }
    // Held by value, so the key stays usable across the suspensions below and for the second
    // lookup after them.
    const std::string areaID = machines->front().first;
    if (machines->front().second.level < 1) {
        // Cleared before the event is raised, because a handler may set the flag while Trigger is
        // still running; clearing it afterwards would lose that answer.
        w.gameActionOver = false;
        TutorialEvent::Trigger(Kind::Introduce, areaID);
        co_await StepKit::GameAction(w);
        if (!w.OnShow()) co_return;
        co_await StepKit::Dialog(w, Kind::Intro1, Kind::Intro2);

        StepKit::OpenWayTo(w, Kind::Area, areaID);
        w.gameActionOver = false;
        TutorialEvent::Trigger(Kind::ShowWay, areaID);
        if (!w.OnShow()) co_return;
        co_await StepKit::WindowShown(w, Kind::Area);
        StepKit::ForbidWindows(true);
        StepKit::SetActive(w.m_Cover.Get(), true);
        typename Kind::Window* window = nullptr;
        co_await StepKit::FindWindow(Kind::Id, window);
        TutorialEvent::Trigger(Op::Opt_HideHand);
        // The flag is shared with the click listener, and the loop below yields one frame at a
        // time until it turns true.
        auto buildClicked = StepKit::PointAt(w, window->GetUnlockBtn(), {30.0f, -10.0f}, 1);
        StepKit::SetActive(w.m_Cover.Get(), false);
        while (!*buildClicked) co_await NextFrame{};
        StepKit::Unpoint(w);
        StepKit::SetActive(w.m_Mask.Get(), true);
        co_await StepKit::Seconds(1.0f);
        StepKit::SetActive(w.m_Mask.Get(), false);
    }
    // Bought just now or before the step began: either way it still has to be finished.
    const auto* info = machines->TryGet(areaID);
    // The entry is looked up again because the click may have changed its level and state. A
    // machine at level 1 in state Build gets the closing phase; one at level 2 and no longer in
    // Build when the step starts passes both blocks and goes straight to Finish.
    if (info && info->level >= 1 && info->state == UIBuildingState::Build) {
        co_await StepKit::Dialog(w, Kind::Building);
        co_await BuildSkipPhase::Run(w, Kind::Area, areaID, Kind::PointAtBuilding);
        if (!w.OnShow()) co_return;
    }
    StepKit::Finish(w, Kind::Step, Kind::Report);
}

}  // namespace

// Not a coroutine itself: it hands back the template's routine for the caller to drive.
Engine::Routine MachineBuildStep::Peeling(UITutorialWindow& w) {
    return BuildFirstMachine<PeelingKind>(w);
}

Engine::Routine MachineBuildStep::Cutting(UITutorialWindow& w) {
    return BuildFirstMachine<CuttingKind>(w);
}

}  // namespace Brenlow::UI
