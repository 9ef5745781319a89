/*
 * Brings the simulation up in one ordered sequence and then reacts to it. Awake wires the buttons,
 * OnEnable subscribes to events, and Start loads tables and saves, initialises the panels in two
 * passes around the menu and adds gold. Afterwards the event handlers answer or log requests,
 * Update runs the tutorial countdown, and the buttons change storages and the level. Panels must
 * be added before Start to be initialised; the level-up refresh goes through the same list.
 */
#include "devtools/harness/Test.h"

#include <algorithm>
#include <memory>

#include "config/ConfigManager.h"
#include "config/ProgressionConfig.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "devtools/harness/HarnessDataRoot.h"
#include "devtools/harness/HarnessLayout.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/ui/RectTransform.h"
#include "events/AnimEndEvent.h"
#include "events/EventRegister.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::UI {

void Test::AddPanel(TestPanel* panel) {
    if (panel) panels.emplace_back(panel);
}

void Test::Awake() {
    Singleton::Awake();
    // The listeners hold a Ref and not a bare pointer, so a click that comes after this object is
    // gone does nothing.
    Engine::Ref<Test> self(this);
    auto bind = [self](Engine::UI::Button* button, void (Test::*onClick)()) {
        if (!button) return;
        button->onClick().AddListener([self, onClick] {
            if (Test* t = self.Get()) (t->*onClick)();
        });
    };
    bind(ShowBannerBtn.Get(), &Test::ShowBannerBtnOnClick);
    if (BannerHeight)
        BannerHeight->onEndEdit().AddListener([self](const std::string& text) {
            if (Test* t = self.Get()) t->ChangeBannerHeight(text);
        });
    bind(GetRevenuePerMinuteBtn.Get(), &Test::GetRevenuePerMinuteBtnOnClick);
    if (AddPlank) AddPlank->onClick().AddListener([] { AddPlankForTest(); });
    if (AddStrip) AddStrip->onClick().AddListener([] { AddStripForTest(); });
    bind(AddLevel.Get(), &Test::LevelUpOnClick);
    if (auto* rt =
            ShowBannerBtn ? dynamic_cast<Engine::UI::RectTransform*>(ShowBannerBtn->transform()) : nullptr)
        originBannerBtnV = rt->anchoredPosition();
}

void Test::OnEnable() {
    EventRegister::MMEventStartListening<PropChangeEvent>(this);
    EventRegister::MMEventStartListening<TutorialEvent>(this);
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
}

void Test::OnDisable() {
    EventRegister::MMEventStopListening<PropChangeEvent>(this);
    EventRegister::MMEventStopListening<TutorialEvent>(this);
    EventRegister::MMEventStopListening<AnimStartEvent>(this);
}

void Test::Start() {
    started = StartHarness();
}

bool Test::StartHarness() {
    const std::string& data = Engine::FileSystem::PersistentDataPath();
    // Comes before anything that changes progress, so a refused folder gets no grants.
    if (!HarnessDataRoot::IsHarnessData(data)) {
        Debuger::LogError("The harness runs only on a data folder of its own; " + data +
                          " is not one, so nothing was started");
        return false;
    }
    // The grants of every harness start; they reach only the harness's own saves.
    if (PlayerHelper::GetProgressionLevel() <= 1) {
        // Runs only at level 1 or below, so a later start that finds the raised level skips it.
        // The two excepted steps are not marked done.
        CompleteTutorial({TutorialStep::Tul_21, TutorialStep::Tul_22});
        PlayerHelper::ProgressionLevelUp(2);
    }
    const UIContextData context = HarnessLayout::Build();
    ProfitManager* profit = ProfitManager::I();
    // Held before any data is loaded, so production does not run while tables, saves and panels
    // are only partly ready.
    profit->StopUpdate(true);
    UIOutManager* facade = UIOutManager::I();
    // The order is tables, then the saves on this layout, then InitializeOver; a failure at either
    // check returns before a panel is initialised or gold is added.
    if (!facade->ReadConfig()) {
        Debuger::LogError("The harness could not load the configuration tables");
        return false;
    }
    facade->ReadSaveInfo(context);
    if (!facade->InitializeOver()) return false;  // the start-up reported why
    Engine::Log::Info("初始化完成");
    InitPanels(false);
    facade->ShowMenu();
    facade->GetGameState();
    InitPanels(true);
    PropsHelper::AddGoldNum(BigNum(StartGold));
    // The after-load checks released production, unless the compensation dialog holds it until it
    // closes: that hold is the dialog's, not the harness's, and stays.
    facade->CheckTutorial();
    return true;
}

void Test::InitPanels(bool afterMenu) {
    std::vector<TestPanel*> order;
    for (const auto& ref : panels) {
        TestPanel* panel = ref.Get();
        if (!panel || panel->Slot() == TestPanel::InitSlot::None) continue;
        // One test serves both passes: before the menu it picks every slot except OrderList, after
        // it only OrderList. A panel in slot None is skipped in both.
        if ((panel->Slot() == TestPanel::InitSlot::OrderList) == afterMenu) order.push_back(panel);
    }
    // The sort is stable, so panels of equal slot keep the order in which AddPanel took them.
    std::stable_sort(order.begin(), order.end(),
                     [](const TestPanel* a, const TestPanel* b) { return a->Slot() < b->Slot(); });
    for (TestPanel* panel : order) panel->InitPanel();
}

void Test::Update() {
    if (!startCountDown) return;
    timer += Engine::Time::deltaTime();
    if (timer < 1.0f) return;
    // The part beyond a full second is dropped, and at most one count goes per frame. After
    // StartTutorial(2) the count runs 2, 1, 0, -1, so the action fires on the third tick.
    timer = 0.0f;
    --coutDown;
    if (coutDown >= 0) return;
    if (tickAction) tickAction();
    startCountDown = false;
    tickAction = nullptr;
}

void Test::StartTutorial(int countDownSecond) {
    static const std::function<void()> actionDone = [] {
        if (UIOutManager* facade = UIOutManager::Find()) facade->ChangeGameActionState(true);
    };
    coutDown = countDownSecond;
    startCountDown = true;
    tickAction = actionDone;
}

void Test::OnMMEvent(const PropChangeEvent&) {}

void Test::OnMMEvent(const TutorialEvent&) {
    if (UIOutManager* facade = UIOutManager::Find()) facade->ChangeGameActionState(true);
}

void Test::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType == UIAnimType::SpecialEvent) {
        auto* special = AnimContextAs<SpecialEventAnimContext>(e.context, "A special event request");
        // A visitor arrives at once.
        if (special && special->state == UIEventState::Enter)
            AnimEndEvent::Trigger(UIAnimType::SpecialEvent, e.context);
    } else if (e.animType == UIAnimType::SpeedUp) {
        auto* speed = AnimContextAs<SpeedUpAnimContext>(e.context, "A speed-up request");
        if (!speed) return;
        // An empty area id means a global speed-up; the sub id is logged only for a single area.
        const bool global = speed->areaID.empty();
        if (speed->state == SpeedUpState::Start) {
            Debuger::Log(global ? StringFormat::Format("加速 开启全局了加速，速率为:{0}", speed->ratio)
                                : StringFormat::Format("加速 开启了区域:{0} subID:{1}的加速 速率为:{2}",
                                                       speed->areaID, speed->subID, speed->ratio));
        } else {
            Debuger::Log(global ? StringFormat::Format("加速 关闭全局了加速，当前速率为:{0}", speed->ratio)
                                : StringFormat::Format("加速 关闭了区域:{0} subID:{1}的加速，当前速率为:{2}",
                                                       speed->areaID, speed->subID, speed->ratio));
        }
    }
}

void Test::CompleteTutorial(const std::vector<TutorialStep>& exceptList) {
    // Walks the enum by its integer values, both ends included, so it relies on the steps being
    // numbered without gaps: a gap would be written as a step too.
    for (int step = static_cast<int>(TutorialStep::None); step <= static_cast<int>(TutorialStep::Tul_22);
         ++step) {
        const auto s = static_cast<TutorialStep>(step);
        if (std::find(exceptList.begin(), exceptList.end(), s) == exceptList.end())
            SystemDefine::WriteTutorial(s);
    }
}

void Test::AddToStorages(UIRegionType region, int propID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(region);
    if (!areas) return;
    for (const std::string& areaID : *areas) {
        const StorageDetailInfo* storage = save->StorageInfo_Save()->TryGet(areaID);
        if (!storage || storage->props.empty()) continue;
        // The first prop alone decides whether a storage takes part. For AddPlankForTest a storage
        // led by 101003 gets 20 and one led by 101004 is skipped; a propID of 0 accepts any
        // storage and adds to whatever prop leads it.
        const int first = storage->props[0].id;
        if (propID != 0 && first != propID) continue;
        PropsHelper::ChangeStorageResNum(areaID, AddGoods, true, first);
    }
}

void Test::AddPeeledLogForTest() {
    AddToStorages(UIRegionType::PeeledLog_1, 0);
}

void Test::AddPlankForTest() {
    AddToStorages(UIRegionType::ProductStorage_1, PlankID);
}

void Test::AddStripForTest() {
    AddToStorages(UIRegionType::ProductStorage_1, StripID);
}

bool Test::AddLevelBtnOnClick() {
    ConfigManager* config = ConfigManager::I();
    const int level = PlayerHelper::GetProgressionLevel();
    const ProgressionConfig* next = config->GetProgressionConfig(level + 1);
    // Covers two answers at the end of the table: no row for the next level, or a row no higher
    // than the current one. At level 5, a lookup that gives row 5 again is refused.
    if (!next || level >= next->level) {
        Debuger::Log(StringFormat::Format("已扩建至最大等级 ({0})", level));
        return false;
    }
    PlayerHelper::ProgressionLevelUp(1);
    SaveInfoManager* save = SaveInfoManager::I();
    // Cleared and written before the panels refresh, so none of them redraws from waiting orders
    // of the old level.
    save->WaitingOrderInfo_Save()->clear();
    save->WriteSaveInfo(SaveInfoType::WaitingOrder);
    for (const auto& panel : panels)
        if (panel) panel->RefreshPanel();
    const ProgressionConfig* row = config->GetProgressionConfig(PlayerHelper::GetProgressionLevel());
    const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(UIRegionType::ProductStorage_1);
    // Still true, because the level has already gone up even when there is no capacity to set.
    if (!row || !areas) return true;
    for (const std::string& areaID : *areas) {
        StorageDetailInfo* storage = save->StorageInfo_Save()->TryGet(areaID);
        if (!storage || storage->props.empty()) continue;
        if (storage->props[0].id == StripID) storage->props[0].max = row->capLimitBrenlow2;
        if (storage->props[0].id == PlankID) storage->props[0].max = row->capLimitBrenlow1;
    }
    return true;
}

void Test::LevelUpOnClick() {
    AddLevelBtnOnClick();
}

void Test::GetRevenuePerMinuteBtnOnClick() {
    PropsHelper::GetRevenuePerMinute();
}

void Test::TestOnValueChanged() {
    Engine::Log::Info(StringFormat::Format("{0}", testFloat));
}

// Offsets from the position saved in Awake, not the current one: with a saved y of 100 and a
// banner height of 50 the button lands at 150, however often this runs.
void Test::ChangeBannerBtnPosition() {
    auto* rt = ShowBannerBtn ? dynamic_cast<Engine::UI::RectTransform*>(ShowBannerBtn->transform()) : nullptr;
    if (rt)
        rt->SetAnchoredPosition(
            {originBannerBtnV.x, originBannerBtnV.y + static_cast<float>(TestPanel::GameBannerHeight())});
}

void Test::ChangeBannerHeight(const std::string&) {}

void Test::ShowBannerBtnOnClick() {}

}  // namespace Brenlow::UI

// The header declares this instantiation extern, so one source file has to provide it; without
// this line, code that uses the singleton could fail to link.
template class Singleton<Brenlow::UI::Test>;
