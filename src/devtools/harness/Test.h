#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Bubble.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "events/TutorialEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "save/TutorialStep.h"
#include "save/UIRegionType.h"

namespace Brenlow::UI {

// The root of the developer harness: the whole business simulation without the map. At its first frame it
// starts the game's data on the harness's fixed 41-area layout (HarnessLayout) through the same start-up
// facade as the game, initialises its panels (which stand in for the scene controls and answer the
// simulation's animation requests after fixed delays), opens the HUD and lets production run. It answers
// the visitors' arrival requests itself and logs the speed-ups; its buttons are developer shortcuts.
//
// It runs only on a data folder of its own (HarnessDataRoot): on any other it starts nothing, so the
// game's saves never see its layout, grants or levels.
class Test : public Singleton<Test>,
             public MMEventListener<PropChangeEvent>,
             public MMEventListener<TutorialEvent>,
             public MMEventListener<AnimStartEvent> {
public:
    static constexpr int StartGold = 100000;
    static constexpr int AddGoods = 20;
    static constexpr int PeeledLogID = 101002;
    static constexpr int PlankID = 101003;
    static constexpr int StripID = 101004;

    bool IsTest = true;
    float testFloat = 0.0f;
    // Slot areas of the machine panel; stored, never passed on.
    std::vector<std::string> machineAreaIDs{"m1004", "m1005", "m1006", "m1007"};

    // Scene data: the developer buttons and the banner height field.
    Engine::Ref<Engine::UI::Button> ShowBannerBtn;
    Engine::Ref<Engine::UI::Button> GetRevenuePerMinuteBtn;
    Engine::Ref<Engine::UI::Button> AddPlank;
    Engine::Ref<Engine::UI::Button> AddStrip;
    Engine::Ref<Engine::UI::Button> AddLevel;
    Engine::Ref<Engine::UI::InputField> BannerHeight;

    // The panels, each initialised at the start in its slot's order (the scene's order within a slot).
    void AddPanel(TestPanel* panel);
    const std::vector<Engine::Ref<TestPanel>>& Panels() const { return panels; }

    // The start ran to its end: the saves are in, the panels bound, production released.
    bool Started() const { return started; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMMEvent(const PropChangeEvent& e) override;
    void OnMMEvent(const TutorialEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;

    // Tells the tutorial the action is done after `countDownSecond` + 1 whole seconds of frame time.
    void StartTutorial(int countDownSecond);
    bool CountingDown() const { return startCountDown; }

    // Marks every tutorial step done except those listed, in step order, without a tip.
    static void CompleteTutorial(const std::vector<TutorialStep>& exceptList = {});
    // +20 in every storage of peeled logs, or of the product storages' planks or strips; nothing when the
    // level has no such storage.
    static void AddPeeledLogForTest();
    static void AddPlankForTest();
    static void AddStripForTest();
    // One progression level up, while the table has a next row (the last row refuses, as the cheat
    // window's expansion does): the waiting orders go, and the plank and strip storages take the new
    // row's capacities. False when refused.
    bool AddLevelBtnOnClick();
    void TestOnValueChanged();
    void ChangeBannerBtnPosition();

    // Scene data: the template of one debug bubble.
    Engine::Ref<Test_Bubble> bubbleItem;
    // Every bubble made so far, shown or hidden, in order of creation. Bubbles go with the harness scene;
    // the list then drops them and never hands them out again.
    static inline std::vector<Engine::Ref<Test_Bubble>> bubbleList;

    // The debug bubbles of the panels: one shown at `parent`'s place for a bubble request, whose tap
    // runs `clickAction` once (a hidden bubble again, or a new one from the template); hidden by the
    // request's id (the first bubble that carries it, shown or hidden); named by its kind.
    static void ShowBubble(Engine::Transform* parent, const std::string& id, const std::string& des,
                           std::function<void()> clickAction);
    static void HideBubble(const std::string& id);
    static std::string GetBubbleName(UIEventType type);

private:
    // The harness start of the first frame; false when it stopped early (another data folder, a failed
    // data start-up).
    bool StartHarness();
    void InitPanels(bool afterMenu);
    void LevelUpOnClick();
    void GetRevenuePerMinuteBtnOnClick();
    void ChangeBannerHeight(const std::string& heightStr);
    void ShowBannerBtnOnClick();
    // +20 of the prop in every storage of the region whose first item it is (any item: 0).
    static void AddToStorages(UIRegionType region, int propID);

    std::vector<Engine::Ref<TestPanel>> panels;
    Engine::Vector2 originBannerBtnV;
    float timer = 0.0f;
    int coutDown = 0;
    bool startCountDown = false;
    std::function<void()> tickAction;
    bool started = false;
};

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::Test>;
