#include "tutorial/MineTrainSteps.h"

#include <string>

#include "core/BigNum.h"
#include "core/Debuger.h"
#include "engine/io/PlayerPrefs.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "lang/LangTextKey.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "tutorial/StepKit.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/production/UIMineralCaveWindow.h"
#include "ui/production/UITrainWindow.h"

namespace Brenlow::UI {

namespace {

using Op = TutorialOperate;
using Key = LangTextKey;
using Engine::NextFrame;

void End(UITutorialWindow& w, TutorialStep step) {
    SystemDefine::WriteTutorial(step);
    StepKit::ForbidWindows(false);
    w.DestoryWindow();
}

// The HUD takes no touches while the cave step runs, and takes them again however the step ends (its
// end, a scene that could not find a target, the overlay closed under it).
struct MenuRaycastsOff {
    MenuRaycastsOff() { StepKit::MenuRaycasts(false); }
    ~MenuRaycastsOff() { StepKit::MenuRaycasts(true); }
    MenuRaycastsOff(const MenuRaycastsOff&) = delete;
    MenuRaycastsOff& operator=(const MenuRaycastsOff&) = delete;
};

// Whether the window of `kind` the step waits for has reported itself shown.
bool Reported(const UITutorialWindow& w, AreaType kind) {
    const bool* shown = w.waitWindowDic.TryGet(kind);
    return shown && *shown;
}

// A press anywhere once `seconds` have passed; presses before do not count.
Engine::Routine PressAfter(float seconds) {
    co_await StepKit::Seconds(seconds);
    while (!StepKit::PointerPressed()) co_await NextFrame{};
}

// The mask lifted while the player taps the area the hand shows, and put back once its window of `kind`
// has reported itself; then the window, waited for frame by frame.
template <class T>
Engine::Routine TapThroughTo(UITutorialWindow& w, AreaType kind, WindowID id, T*& window) {
    StepKit::SetActive(w.m_Mask.Get(), false);
    co_await StepKit::WindowShown(w, kind);
    StepKit::SetActive(w.m_Mask.Get(), true);
    co_await StepKit::FindWindow(id, window);
}

// A part of the train window dimmed around, with its tip, until a press anywhere after 2 s.
Engine::Routine ShowPart(UITutorialWindow& w, Engine::UI::RectTransform* part, Engine::Vector2 endFactor,
                         const char* tipKey) {
    StepKit::Spotlight(w, part, endFactor, 0.5f, tipKey, 10.0f);
    StepKit::SetActive(w.m_Cover.Get(), true);
    co_await PressAfter(2.0f);
    StepKit::SetActive(w.m_Hallow.Get(), false);
    StepKit::SetActive(w.m_TipDialog2.Get(), false);
    StepKit::SetActive(w.m_Cover.Get(), false);
}

}  // namespace

Engine::Routine MineTrainSteps::Tutorial_17(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程17——四级工厂开场白");
    if (StepKit::SkippedFrom(w, TutorialStep::Tul_17, 5)) co_return;
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T16);
    co_await StepKit::GameAction(w);
    if (!w.OnShow()) co_return;
    co_await StepKit::Dialog(w, Key::ui_tutorial_progression_04);
    std::string areaID, vehicle;
    if (PorterInfoSet* routes = SaveInfoManager::I()->PorterInfo_Save())
        for (const auto& [id, route] : *routes)
            if (route.type == UIPorterType::LogTruck) {
                areaID = route.areaID;
                if (!route.stevedores.empty()) vehicle = std::to_string(route.stevedores.front().ID);
                break;
            }
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T17, areaID, vehicle);
    co_await StepKit::GameAction(w);
    if (!w.OnShow()) co_return;
    co_await StepKit::Dialog(w, Key::ui_tutorial_progression_05);
    End(w, TutorialStep::Tul_17);
}

Engine::Routine MineTrainSteps::Tutorial_21(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程21——矿洞引导");
    if (StepKit::SkippedFrom(w, TutorialStep::Tul_21, 4)) co_return;
    SaveInfoManager* save = SaveInfoManager::I();
    MineralCaveInfoSet* caves = save->MineralCaveInfo_Save();
    TrainDetailInfoSet* trains = save->TrainDetailInfo_Save();
    if (!caves || caves->empty() || !trains || trains->empty()) {
        Debuger::LogError("教程 No mineral cave or train on the map");
        End(w, TutorialStep::Tul_21);
        co_return;
    }
    MenuRaycastsOff hudOff;
    StepKit::SetActive(w.m_Mask.Get(), true);
    const std::string caveID = caves->front().areaID;
    if (caves->front().state != UIBuildingState::Unlock) MineralCaveHelper::UnlockCave(caveID, false);

    bool minerHired = false;
    for (const MinerDetailInfo& miner : caves->front().workers) minerHired = minerHired || miner.unlock;
    if (!minerHired) {
        w.gameActionOver = false;
        TutorialEvent::Trigger(Op::Opt_T21_1, caveID);
        if (!w.OnShow()) co_return;
        StepKit::OpenWayTo(w, AreaType::MineralCave, caveID);
        // The gold for the first miner, once: a rerun of the step before the miner is hired grants none.
        GrantAction::Execute(GrantKind::FirstMiner);
        // The box asks for a tap on the cave, where the hand shows: no mask keeps that tap from the map
        // while the box is up, and the box goes once the cave's window has opened.
        StepKit::SetActive(w.m_Mask.Get(), false);
        StepKit::ShowDialogOf(w, Key::ui_tutorial_mining_01);
        while (!w.dialogShowOver) {
            if (Reported(w, AreaType::MineralCave)) w.DialogBtnOnClick();
            co_await NextFrame{};
        }
        UIMineralCaveWindow* cave = nullptr;
        co_await TapThroughTo(w, AreaType::MineralCave, WindowID::WindowID_MineralCave, cave);
        Engine::Ref<UIMineralCaveWindow> caveWindow(cave);
        TutorialEvent::Trigger(Op::Opt_HideHand);
        StepKit::ForbidWindows(true);
        co_await StepKit::Dialog(w, Key::ui_tutorial_mining_02);
        StepKit::SetActive(w.m_Mask.Get(), false);
        if (caveWindow && !caveWindow->GetUnlockBtn()) {
            // A cave window without a miner row has nothing to recruit: the step ends rather than wait.
            Debuger::LogError("教程 The mineral cave window lists no miner; the cave step ends");
            End(w, TutorialStep::Tul_21);
            co_return;
        }
        if (caveWindow) {
            auto clicked = StepKit::PointAt(w, caveWindow->GetUnlockBtn(), {30.0f, -10.0f}, 1);
            while (!*clicked && caveWindow) co_await NextFrame{};
            w.HideClickAnim();
        }
        if (caveWindow) {
            auto clicked = StepKit::PointAt(w, caveWindow->GetCloseBtn(), {30.0f, -10.0f}, 1);
            while (!*clicked && caveWindow) co_await NextFrame{};
        }
        StepKit::Unpoint(w);
    }

    TrainDetailInfo& train = trains->front();
    const std::string trainID = train.areaID;
    if (train.state != UIBuildingState::Unlock) {
        StepKit::SetActive(w.m_Mask.Get(), true);
        const std::vector<std::string>* station = save->RegionToAreaDic().TryGet(caves->front().endRegion);
        TrainHelper::UnlockTrain(station && !station->empty() ? station->front() : trainID);
        w.gameActionOver = false;
        TutorialEvent::Trigger(Op::Opt_T21_2, trainID);
        if (!w.OnShow()) co_return;
        StepKit::ShowDialogOf(w, Key::ui_tutorial_mining_03);
        while (!w.gameActionOver || !w.dialogShowOver) co_await NextFrame{};
        if (!w.OnShow()) co_return;
    }
    StepKit::SetActive(w.m_Mask.Get(), true);
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T21_3, trainID);
    co_await StepKit::GameAction(w);
    if (!w.OnShow()) co_return;
    StepKit::OpenWayTo(w, AreaType::Train, trainID);
    UITrainWindow* window = nullptr;
    co_await TapThroughTo(w, AreaType::Train, WindowID::WindowID_Train, window);
    Engine::Ref<UITrainWindow> trainWindow(window);
    TutorialEvent::Trigger(Op::Opt_HideHand);
    co_await NextFrame{};

    // The order's lines, then the reward, each under a dimmed frame with its tip; a press goes on.
    if (trainWindow && trainWindow->GetRequireRT())
        co_await ShowPart(w, trainWindow->GetRequireRT(), {0.6f, 0.6f}, Key::ui_tutorial_mining_04);
    if (trainWindow && trainWindow->GetRewardRT())
        co_await ShowPart(w, trainWindow->GetRewardRT(), {0.5f, 4.0f / 7.0f}, Key::ui_tutorial_mining_05);
    End(w, TutorialStep::Tul_21);
}

Engine::Routine MineTrainSteps::Tutorial_22(UITutorialWindow& w) {
    co_await NextFrame{};
    StepKit::Begin("教程 开始执行教程22——火车订单完成");
    if (StepKit::SkippedFrom(w, TutorialStep::Tul_22, 4)) co_return;
    StepKit::SetActive(w.m_Mask.Get(), true);
    // The train on its way, leaving or already away.
    const TrainDetailInfo* away = nullptr;
    if (TrainDetailInfoSet* trains = SaveInfoManager::I()->TrainDetailInfo_Save())
        for (const TrainDetailInfo& t : *trains)
            if (!away && (t.animState == TrainAnimState::Leave || t.animState == TrainAnimState::WaitForback))
                away = &t;
    if (!away) {
        Debuger::LogError("教程 No train on its way; the departure step ends");
        StepKit::SetActive(w.m_Mask.Get(), false);
        End(w, TutorialStep::Tul_22);
        co_return;
    }
    const std::string trainAreaID = away->areaID.str();
    w.gameActionOver = false;
    TutorialEvent::Trigger(Op::Opt_T22, trainAreaID);
    if (!w.OnShow()) co_return;
    StepKit::ShowDialogOf(w, Key::ui_tutorial_mining_06);
    while (!w.gameActionOver || !w.dialogShowOver) co_await NextFrame{};
    StepKit::SetActive(w.m_Mask.Get(), false);
    End(w, TutorialStep::Tul_22);
}

namespace {

const bool kRegistered = [] {
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_17, &MineTrainSteps::Tutorial_17);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_21, &MineTrainSteps::Tutorial_21);
    UITutorialWindow::RegisterStepRoutine(TutorialStep::Tul_22, &MineTrainSteps::Tutorial_22);
    return true;
}();

}  // namespace

}  // namespace Brenlow::UI
