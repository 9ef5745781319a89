#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "events/MMEventManager.h"
#include "save/AreaType.h"
#include "save/TutorialStep.h"
#include "tutorial/HollowOutImage.h"
#include "ui/framework/TargetWindowShownEvent.h"

namespace Brenlow::UI {

class BaseWindowContextData;

// The layer on which the tutorial talks to the player, above the windows: a mask and a cover that take
// every touch, the highlight, two tip boxes, a click hand placed over a target, and a dialog box in which
// a character slides in and shows texts one after another. It hosts one step's routine at a time and the
// flags those routines wait on. Not one of the window manager's windows: TutorialOverlay makes it from
// the built-in template "UITutorialWindow" on demand, and it destroys itself when a step sequence ends.
// Windows tell it on the bus that a window a step waits for has slid in.
//
//   UIWindowGuard::IsInTutorial = true;
//   TutorialOverlay::Get()->ShowWindow(TutorialContextData(TutorialStep::Tul_1, {}, true));
class UITutorialWindow : public Engine::Component, public MMEventListener<TargetWindowShownEvent> {
public:
    // Builds, without starting, the routine of one step.
    using StepRoutine = std::function<Engine::Routine(UITutorialWindow&)>;

    static constexpr float SharkHiddenOffset = 450.0f;
    static constexpr float DialogInSeconds = 0.5f;
    static constexpr float SharkInDelay = 0.2f;
    static constexpr float SharkInSeconds = 0.3f;
    static constexpr float SharkOutSeconds = 0.3f;
    static constexpr float DialogOutDelay = 0.1f;
    static constexpr float DialogOutSeconds = 0.5f;

    Engine::Color hoNormalColor{0.0f, 0.0f, 0.0f, 150.0f / 255.0f};
    Engine::Ref<Engine::UI::Image> m_Mask;
    Engine::Ref<Engine::UI::Image> m_Cover;
    Engine::Ref<HollowOutImage> m_Hallow;
    Engine::Ref<Engine::UI::Image> m_Hand_0;
    Engine::Ref<Engine::SkeletonAnimation> m_SFHandAnimation;
    Engine::Ref<Engine::GameObject> m_DialogWindow;
    Engine::Ref<Engine::UI::Button> m_DialogBtn;
    Engine::Ref<Engine::UI::Image> m_SharkImg;
    Engine::Ref<Engine::UI::Image> m_DialogBG;
    Engine::Ref<Engine::UI::Image> m_ArrowIcon;
    Engine::Ref<Engine::UI::Text> m_DialogText;
    Engine::Ref<Engine::UI::Image> m_ClickHand_1;
    Engine::Ref<Engine::UI::Image> m_ClickHand_2;
    Engine::Ref<Engine::SkeletonAnimation> m_ClickAnim;
    Engine::Ref<Engine::UI::SkeletonGraphic> m_ClickAnim2;
    Engine::Ref<Engine::UI::RectTransform> m_TipDialog;
    Engine::Ref<Engine::UI::Text> m_TipText;
    Engine::Ref<Engine::UI::Image> m_TipDialog2;
    Engine::Ref<Engine::UI::Text> m_TipDialog2Text;

    Engine::Ref<Engine::UI::RectTransform> sharkRT;
    Engine::Ref<Engine::UI::RectTransform> dialogRT;
    Engine::Ref<Engine::UI::RectTransform> dialogArrowRT;
    float sharkOriginX = 0.0f;
    float dialogOriginY = 0.0f;

    bool dialogBtnClicked = false;
    std::function<void()> callback;
    bool gameActionOver = false;
    OrderedMap<AreaType, bool> waitWindowDic;
    float originDialogArrowY = 0.0f;
    Engine::RoutineHandle dialog;
    bool dialogShowOver = true;
    std::vector<std::string> dialogs;
    Engine::Sequence sq;
    Engine::Sequence arrow;

    // True from ShowWindow until DestoryWindow.
    bool OnShow() const { return onShow; }

    // Opens the overlay for the step of a TutorialContextData. Refused (logged) while a step runs: one
    // routine at a time shares the overlay.
    void ShowWindow(const BaseWindowContextData& context);
    // Starts the step's routine; a step that chains to the next calls it and then ends.
    void StartTutorial(TutorialStep levelIndex);
    // True while a step's routine runs on the overlay.
    bool IsStepRunning() const;
    // The step whose routine runs now; None when none does.
    TutorialStep RunningStep() const { return IsStepRunning() ? currentRun->step : TutorialStep::None; }
    void HideAll();

    void ShowDialog(const std::vector<std::string>& texts);
    void HideDialog(std::function<void()> complete);
    void DialogBtnOnClick() { dialogBtnClicked = true; }

    void ShowTipText(const std::string& tipStr);
    void RefreshTipText(const std::string& tipStr);
    void HideTipText();

    // The looping click hand over `tar`, mirrored when `toward` is -1, moved by `offset` once placed.
    void ShowClickAnim(Engine::Transform* tar, Engine::Vector2 offset, int toward);
    void HideClickAnim();

    void SetWaitWindowOpen(AreaType type);
    void ShowedTarWindow(AreaType type);
    // A window's report, taken by the overlay made last only.
    void OnMMEvent(const TargetWindowShownEvent& e) override;
    void SetGameActionState(bool state);

    // A world position in root-canvas units.
    Engine::Vector2 WorldToScreenPos(Engine::Vector2 srcPos) const;
    // Closes the overlay: it is destroyed at the end of the frame, and with it every routine on it.
    void DestoryWindow();
    // Shortens the dialog root by the banner advert's height.
    void AdaptBanner();

    // For step routines: a listener on a button's click that sets the returned flag (and runs `also`).
    // The flag is owned by the listener and the step; the listener is removed when the step that added
    // it ends, however it ends, so no click reaches a finished step.
    std::shared_ptr<bool> ListenStepClick(Engine::UI::Button* button, std::function<void()> also = {});
    // Listeners on the overlay's buttons that steps added and have not yet removed.
    int StepListenerCount() const;

    // The routine of each step; steps register theirs once. Returns the routine it replaces.
    static StepRoutine RegisterStepRoutine(TutorialStep step, StepRoutine routine);
    static bool HasStepRoutine(TutorialStep step);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("m_Mask", m_Mask);
        v("m_Cover", m_Cover);
        v("m_Hallow", m_Hallow);
        v("m_Hand_0", m_Hand_0);
        v("m_SFHandAnimation", m_SFHandAnimation);
        v("m_DialogWindow", m_DialogWindow);
        v("m_DialogBtn", m_DialogBtn);
        v("m_SharkImg", m_SharkImg);
        v("m_DialogBG", m_DialogBG);
        v("m_ArrowIcon", m_ArrowIcon);
        v("m_DialogText", m_DialogText);
        v("m_ClickHand_1", m_ClickHand_1);
        v("m_ClickHand_2", m_ClickHand_2);
        v("m_ClickAnim", m_ClickAnim);
        v("m_ClickAnim2", m_ClickAnim2);
        v("m_TipDialog", m_TipDialog);
        v("m_TipText", m_TipText);
        v("m_TipDialog2", m_TipDialog2);
        v("m_TipDialog2Text", m_TipDialog2Text);
    }

private:
    // One run of a step: its listeners, removed when the run ends.
    struct StepRun {
        TutorialStep step = TutorialStep::None;
        bool running = true;
        std::vector<std::pair<Engine::Ref<Engine::UI::Button>, int>> listeners;
        void End();
    };
    struct StepEnd {
        std::shared_ptr<StepRun> run;
        ~StepEnd() { run->End(); }
    };
    static Engine::Routine RunStep(std::shared_ptr<StepRun> run, Engine::Routine body);
    Engine::Routine RealShowDialog(std::vector<std::string> texts);
    void PlaceDialogOut();

    bool onShow = false;
    std::shared_ptr<StepRun> currentRun;
    std::vector<std::shared_ptr<StepRun>> runs;  // every run this overlay started, for teardown
};

}  // namespace Brenlow::UI
