#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "events/window/ShowWindowData.h"
#include "events/window/WindowID.h"
#include "save/AreaType.h"
#include "save/SystemDefine.h"
#include "save/TutorialStep.h"
#include "sim/GrantAction.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/ITutorialOverlay.h"

enum class PorterAnimType;

namespace Brenlow::UI {

struct UIContextData;

// The window facade: how the scene, the start-up and the simulation reach the windows without knowing
// their ids or records.
//
//   UIOutManager::I()->ShowMenu();                                        // the HUD, once the map is in
//   UIOutManager::I()->ShowAreaWindow(AreaType::Cutting, BaseAreaContextData("cutting_01"));
class UIOutManager : public Singleton<UIOutManager> {
public:
    // The compensation is a one-time grant of the rules (GrantKind::Compensation), under its names here.
    static constexpr const char* CompensationKey = GrantAction::CompensationKey;
    static constexpr const char* Tul_14_porterSaveKey = SystemDefine::PorterStepKey;
    static constexpr const char* CompensationTemplate = "UIPrefab/UICompensationWindow";
    static constexpr int CompensationDiamonds = GrantAction::CompensationDiamonds;
    // Players whose first version is above this one never get the compensation.
    static constexpr int CompensationLastVersion = GrantAction::CompensationLastVersion;

    // Tutorial steps of progression levels 1 to 4, in the order they are offered.
    const std::vector<TutorialStep> Tul_lv1{TutorialStep::Tul_1,  TutorialStep::Tul_2,  TutorialStep::Tul_3,
                                            TutorialStep::Tul_4,  TutorialStep::Tul_6,  TutorialStep::Tul_14,
                                            TutorialStep::Tul_13, TutorialStep::Tul_18, TutorialStep::Tul_15};
    const std::vector<TutorialStep> Tul_lv2{TutorialStep::Tul_16, TutorialStep::Tul_7,  TutorialStep::Tul_8,
                                            TutorialStep::Tul_11, TutorialStep::Tul_19, TutorialStep::Tul_20};
    const std::vector<TutorialStep> Tul_lv3{TutorialStep::Tul_17, TutorialStep::Tul_21};
    const std::vector<TutorialStep> Tul_lv4{};

    // The tutorial's target areas: while it holds entries, only a tapped area listed here opens its
    // window, and that tap removes the entry.
    OrderedMap<AreaType, std::string> TarAreaDic;

    // Loads the configuration tables. False when they could not be loaded.
    bool ReadConfig();
    // Runs the game manager's start-up with the level's layout, between clearing and setting the
    // facade's own initialized flag (left clear when the start-up failed).
    void ReadSaveInfo(const UIContextData& data);
    bool InitializeOver() const { return iniOver; }
    // Opens the HUD.
    void ShowMenu();
    // The after-load checks: production held while orders, events and trains are caught up, then the
    // one-time compensation for players of old versions, then production released. A current install
    // gets the marker and no compensation.
    void GetGameState();
    // A player who first installed a version above CompensationLastVersion, and every desktop game.
    static bool IsCurrentInstall() { return GrantAction::IsCurrentInstall(); }

    // The window of a tapped area, chosen by its kind. True when the tap was handled (a window opened,
    // or the kind opens none), false when it was refused (throttle, another window, the tutorial's
    // filter, an unknown kind, an area without its saved record).
    bool ShowAreaWindow(AreaType type, const BaseAreaContextData& contextData);
    // The window of a running special event, with its reward. The boss's buy-out stops every porter
    // while its window is up or on its way, and starts them again when its load shows no window.
    void ShowSpecialEventWindow(const std::string& id);
    void ShowSkipOrderWaitWindow(const std::string& areaID);
    // A window the scene opens itself (the reception for its manager, the scene's tips), by id with its
    // record; none for a window that takes none.
    void OpenWindow(WindowID id, std::shared_ptr<BaseWindowContextData> record = nullptr);
    // Closes the window at once, without its closing slide (the map's loading window after a failed load).
    void CloseWindowDirectly(WindowID id);

    static bool IsSpeedUp();
    // The configured speed-up ratio while a speed-up runs, else 1.
    static float GetSpeedUpRatio();
    static bool IsAnyWindowShowed();
    // Seconds until the next order is created; negative once that time has passed.
    static int64_t GetOrderWaitTime();
    // The reception's cool-down between orders at its saved level, in seconds.
    static int GetOrderWaitTotalTime();
    // A built reception with no order waiting.
    static bool NeedShowSkipOrderWait();

    // A tutorial step's start condition.
    using CheckTutoralAction = std::function<bool()>;

    // The tutorial's overlay, which the tutorial hands in when the program starts; null without one.
    static void SetTutorialOverlay(ITutorialOverlay* overlay) { tutorialOverlay = overlay; }
    static ITutorialOverlay* TutorialOverlay() { return tutorialOverlay; }
    // An overlay is up (made and not closing).
    static bool IsTutorialOverlayUp() { return tutorialOverlay && tutorialOverlay->IsUp(); }

    // The tutorial scheduler, once per second of play: on levels 1 to 3 the first step of the level that
    // is still to do is the only candidate, and it opens the overlay when its condition holds. True when
    // the overlay was opened.
    bool CheckTutorial();
    // Opens the overlay for the step when the condition (if any) holds.
    bool ShowTutorialWindow(TutorialStep step, const CheckTutoralAction& condition);
    // The starts outside the scheduler (the shop for Tul_19, the gacha's close button for Tul_20): opens
    // the overlay for the step, unless a step is running already. True when it opened.
    bool StartTutorialFromWindow(TutorialStep step);
    // For levels 1 to 4, marks done every pending step of that level's list (without running them).
    void CompleteLvTul(int level);
    // Stores the porter marker once Tul_14 is done, however it was marked.
    void CheckTulSaveKey();
    // The scene's report that it did what a step asked; passed on to the overlay when there is one.
    void ChangeGameActionState(bool complete);
    // A step that cannot go on (its target is missing): logged, the running step marked done, the area
    // filter emptied, the window ban lifted and the overlay closed, so the player is never left stuck.
    void EndTutorialStep(const std::string& why);
    // The step list of a level (1 to 4); none for any other level.
    const std::vector<TutorialStep>* LevelSteps(int level) const;

private:
    // The candidate of a level's order and its condition (none: always true).
    CheckTutoralAction ConditionOf(TutorialStep step) const;
    bool OpenAreaWindow(AreaType type, const BaseAreaContextData& contextData);
    // Pays the compensation and marks it paid (GrantAction), then lets production run.
    static void GrantCompensation();
    // Sends every saved porter the move request (StopMove or StartMove).
    static void MoveEveryPorter(PorterAnimType type);

    static inline ITutorialOverlay* tutorialOverlay = nullptr;
    bool iniOver = false;
};

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::UIOutManager>;
