/*
 * Runs a panel of cheat buttons whose object names select what they do. On awake the window looks
 * up each button's name in Handler and attaches the member function found there; a click then
 * changes the save and the running game through the singletons and helpers, and many handlers
 * confirm with a tip window. Closing goes through a pop-out tween, and the window is destroyed
 * only when that tween reports its end. enterTwn holds whichever of the two tweens was started
 * last.
 */
#include "devtools/UITestWindow.h"

#include <algorithm>
#include <unordered_map>

#include "config/ConfigManager.h"
#include "config/TestHelper.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "events/AreaEvent.h"
#include "events/RedDotEvent.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/EventHelper.h"
#include "sim/ManagerGacha.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/DialogTweens.h"

namespace Brenlow::UI {

namespace {

constexpr const char* NoStorageTip = "无此存储区域";

// Flips a switch and confirms its new state.
void Toggle(bool& flag, const char* onText, const char* offText, const std::function<void()>& whenOn = {}) {
    // The flag changes first, so the callback already sees the switch on and the tip shows the new
    // state.
    flag = !flag;
    if (flag && whenOn) whenOn();
    auto tip = std::make_shared<NormalTipWindowContextData>();
    tip->tipStr = flag ? onText : offText;
    ShowWindowData data;
    data.contextData = tip;
    if (UIManager* ui = UIManager::I()) ui->ShowWindow(WindowID::WindowID_NormalTip, data);
}

}  // namespace

// Resolves a button name to the function it runs. An unknown name gives an empty std::function,
// which tests false; InitWindowOnAwake relies on that to report the button. A new button needs an
// entry here whose key equals its object name exactly.
std::function<void(UITestWindow&)> UITestWindow::Handler(const std::string& name) {
    // Built once, on the first call. The static AddPeeledLog needs a lambda to drop the window
    // argument, while the member functions convert directly.
    static const std::unordered_map<std::string, std::function<void(UITestWindow&)>> handlers = {
        {"AddPeeledLog", [](UITestWindow&) { AddPeeledLog(); }},
        {"AddPlank", &UITestWindow::AddPlank},
        {"AddStrip", &UITestWindow::AddStrip},
        {"CompleteAllTutorial", &UITestWindow::CompleteAllTutorial},
        {"AddFame", &UITestWindow::AddFame},
        {"AddGold", &UITestWindow::AddGold},
        {"AddDiamond", &UITestWindow::AddDiamond},
        {"Extension", &UITestWindow::Extension},
        {"ClearAllStorage", &UITestWindow::ClearAllStorage},
        {"BubbleInterval", &UITestWindow::BubbleInterval},
        {"OverallInterval", &UITestWindow::OverallInterval},
        {"UseTestHarvestPlanter", &UITestWindow::UseTestHarvestPlanter},
        {"GetManagerFragment", &UITestWindow::GetManagerFragment},
        {"GetManagerTicket", &UITestWindow::GetManagerTicket},
        {"GetManagerGacha", &UITestWindow::GetManagerGacha},
        {"UseTestTempAutoOrder", &UITestWindow::UseTestTempAutoOrder},
        {"UseTestMineralProduceTime", &UITestWindow::UseTestMineralProduceTime},
        {"MinusTrainOrderRequire", &UITestWindow::MinusTrainOrderRequire},
        {"MinusTrainBackTime", &UITestWindow::MinusTrainBackTime},
    };
    auto it = handlers.find(name);
    return it == handlers.end() ? std::function<void(UITestWindow&)>() : it->second;
}

void UITestWindow::SetWindowId() {
    sortID = 1;
    windowID = WindowID::WindowID_Test;
}

void UITestWindow::InitWindowCoreData() {
    windowData.windowSite = UIWindowSite::Top;
}

void UITestWindow::InitWindowOnAwake() {
    InitWindowCoreData();
    if (m_Container) windowY = m_Container->anchoredPosition().y;
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
    // Each button of the panel is named after the handler it runs.
    std::vector<Engine::UI::Button*> buttons;
    gameObject()->GetComponentsInChildren(buttons, true);
    for (Engine::UI::Button* button : buttons) {
        // The close button got its listener above and has no entry in the handler table, so
        // without this skip it would be logged as an error.
        if (button == m_CloseBtn.Get()) continue;
        auto handler = Handler(button->gameObject()->name());
        if (!handler) {
            Debuger::LogError("Cheat window button " + button->gameObject()->name() + " names no handler");
            continue;
        }
        // The handler is copied into the listener because the local one ends with this loop pass.
        // The window is held as a plain pointer, so the listener must not run after the window is
        // gone.
        button->onClick().AddListener([this, handler] { handler(*this); });
    }
}

void UITestWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(std::move(contextData));
    EnterAnimation({});
}

// Starts the pop-out and leaves the real hiding to its completion callback, so the window still
// exists when this returns. The callback holds a Ref and not a plain pointer, because the window
// may be destroyed while the tween runs.
void UITestWindow::HideWindow(std::function<void()> action) {
    Engine::Ref<UITestWindow> self = this;
    QuitAnimation([self, action = std::move(action)] {
        UITestWindow* w = self.Get();
        if (!w) return;
        // The qualified call reaches the base version; a plain HideWindow would start the pop-out
        // again. DestroyWindow comes last because hideAction is still read from the window before
        // it.
        w->UIWindowBase::HideWindow(action);
        if (w->hideAction) w->hideAction();
        w->DestroyWindow();
    });
}

// Skips the pop-out and does not call hideAction, unlike HideWindow.
void UITestWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UITestWindow::RefreshText() {}

void UITestWindow::BeforeDestroyWindow() {
    // A tween still running would go on working on a container that is about to disappear.
    enterTwn.Kill();
    UIWindowGuard::ForbidEnterWindow(false);
}

void UITestWindow::EnterAnimation(std::function<void()> onComplete) {
    enterTwn = DialogTweens::PopIn(m_Container.Get(), std::move(onComplete));
}

void UITestWindow::QuitAnimation(std::function<void()> onComplete) {
    // Closing may begin while the pop-in is still running; it is stopped first so that two tweens
    // do not move the container at once.
    enterTwn.Kill();
    enterTwn = DialogTweens::PopOut(m_Container.Get(), std::move(onComplete));
}

void UITestWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(ID());
}

void UITestWindow::Tip(const std::string& text) {
    auto tip = std::make_shared<NormalTipWindowContextData>();
    tip->tipStr = text;
    ShowWindowData data;
    data.contextData = tip;
    if (UIManager* ui = UIManager::I()) ui->ShowWindow(WindowID::WindowID_NormalTip, data);
}

// Adds AddGoods to each storage of the peeled-log region, using the item in its first slot.
// Storages that are not in the save or have no slots are passed over, and a missing region ends in
// the tip.
void UITestWindow::AddPeeledLog() {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(UIRegionType::PeeledLog_1);
    if (!areas) {
        Tip(NoStorageTip);
        return;
    }
    for (const std::string& areaID : *areas) {
        const StorageDetailInfo* storage = save->StorageInfo_Save()->TryGet(areaID);
        if (!storage || storage->props.empty()) continue;
        PropsHelper::ChangeStorageResNum(areaID, AddGoods, true, storage->props[0].id);
    }
}

// Shared by AddPlank and AddStrip, whose goods lie in the same region. Only the first slot's id
// decides: for 101003, a storage whose first slot holds 101004 is left unchanged.
void UITestWindow::AddProduct(int itemID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* areas = save->RegionToAreaDic().TryGet(UIRegionType::ProductStorage_1);
    if (!areas) {
        Tip(NoStorageTip);
        return;
    }
    for (const std::string& areaID : *areas) {
        const StorageDetailInfo* storage = save->StorageInfo_Save()->TryGet(areaID);
        if (!storage || storage->props.empty() || storage->props[0].id != itemID) continue;
        PropsHelper::ChangeStorageResNum(areaID, AddGoods, true, itemID);
    }
}

void UITestWindow::AddPlank() {
    AddProduct(PlankID);
}

void UITestWindow::AddStrip() {
    AddProduct(StripID);
}

void UITestWindow::CompleteAllTutorial() {
    // Both ends are included. Steps numbered after Tul_22 would stay unmarked until this bound is
    // raised.
    for (int step = static_cast<int>(TutorialStep::None); step <= static_cast<int>(TutorialStep::Tul_22);
         ++step)
        SystemDefine::WriteTutorial(static_cast<TutorialStep>(step));
    Tip("已跳过所有教程");
}

void UITestWindow::AddFame() {
    PropsHelper::AddFame(100, false);
}

void UITestWindow::AddGold() {
    PropsHelper::AddGoldNum(BigNum(10000000));
}

void UITestWindow::AddDiamond() {
    PropsHelper::AddDiamondNum(BigNum(1000), false);
}

void UITestWindow::Extension() {
    const int level = PlayerHelper::GetProgressionLevel();
    const ProgressionConfig* next = ConfigManager::I()->GetProgressionConfig(level + 1);
    // No row for the next level means the top is reached. The second test also stops when the
    // lookup answers with a row that is not higher, such as level 10 for a request of 11.
    if (!next || level >= next->level) {
        Tip("已扩建至最大等级");
        return;
    }
    PlayerHelper::ProgressionLevelUp(1);
    PlayerHelper::InitData();
    // Read again after the level-up, since the calls below need the new level: going from 3 to 4,
    // CompleteLvTul gets 3, the level just left, and the area event gets 4.
    const int now = PlayerHelper::GetProgressionLevel();
    if (UIOutManager* facade = UIOutManager::I()) facade->CompleteLvTul(now - 1);
    TaskHelper::ExecuteTask(TaskType::progress, {});
    if (UIManager* ui = UIManager::I()) ui->HideAllShownWindow(true);
    RedDotEvent::Trigger(RedDotType::Extension, false);
    AreaEvent::ExtensionTrigger(now);
}

// Every item of every storage goes to 0, as the confirmation says (not only the first item, by 9999).
void UITestWindow::ClearAllStorage() {
    SaveInfoManager* save = SaveInfoManager::I();
    // The amounts are copied out before anything changes, so the save is not altered while it is
    // being iterated. Each entry is then taken back by its own amount: 35 held becomes a change of
    // -35.
    std::vector<std::pair<std::string, StorageProp>> held;
    for (const auto& [areaID, storage] : *save->StorageInfo_Save())
        for (const StorageProp& prop : storage.props)
            if (prop.num > 0) held.emplace_back(areaID, prop);
    for (const auto& [areaID, prop] : held)
        PropsHelper::ChangeStorageResNum(areaID, -prop.num, true, prop.id);
    Tip("已清空所有仓库");
}

void UITestWindow::BubbleInterval() {
    // The callback runs only when the switch goes on; turning it off leaves the next check time as
    // it was. OverallInterval works the same way.
    Toggle(TestHelper::UseTestBubbleInterval, "已开启测试气泡间隔", "已关闭测试气泡间隔",
           [] { EventHelper::SetOverAllEventCheckNextTime(2, -60); });
}

void UITestWindow::OverallInterval() {
    Toggle(TestHelper::UseTestOverallEventInterval, "已开启测试全局事件间隔", "已关闭测试全局事件间隔",
           [] { EventHelper::SetOverAllEventCheckNextTime(1, -999); });
}

void UITestWindow::UseTestHarvestPlanter() {
    Toggle(TestHelper::UseTestHarvestPlanter, "已开启伐木工/种植工加速", "已关闭伐木工/种植工加速");
}

void UITestWindow::GetManagerFragment() {
    SaveInfoManager* save = SaveInfoManager::I();
    const AreaInfoSet* areas = save->AreaInfo_Save();
    if (!areas) return;
    // Fragments go only to managers whose area is in the save; the others in the configuration are
    // skipped.
    for (const ManagerConfig& manager : ConfigManager::I()->Manager_Configs)
        if (areas->contains(manager.areaKey)) ManagerHelper::ChangeManagerFragment(manager.id, 999);
}

void UITestWindow::GetManagerTicket() {
    ManagerHelper::ChangeManagerTicketNum(9999, false);
}

void UITestWindow::GetManagerGacha() {
    ManagerHelper::GetManagerGacha(FreeGachaID);
}

void UITestWindow::UseTestTempAutoOrder() {
    Toggle(TestHelper::UseTestTempAutoOrder, "已开启临时销售经理时间缩短功能",
           "已关闭临时销售经理时间缩短功能");
}

void UITestWindow::UseTestMineralProduceTime() {
    Toggle(TestHelper::UseTestMineralProduceTime, "已开启加速矿洞生产", "已关闭加速矿洞生产");
}

// Both required amounts of each line are halved, at least 1, and what was delivered stays within them,
// so the saved line agrees with itself.
void UITestWindow::MinusTrainOrderRequire() {
    SaveInfoManager* save = SaveInfoManager::I();
    if (TrainDetailInfoSet* trains = save->TrainDetailInfo_Save()) {
        for (TrainDetailInfo& train : *trains) {
            // Only unlocked trains that are Free have their orders cut; a train in another
            // animation state keeps its amounts.
            if (train.state != UIBuildingState::Unlock || train.animState != TrainAnimState::Free) continue;
            for (TrainOrderInfo& line : train.props) {
                // Integer halving with a floor of 1: 7 becomes 3, and 1 stays 1 instead of
                // dropping to 0. A delivered 5 is then cut to 3 to match.
                line.maxValue = std::max(1, line.maxValue / 2);
                line.curValue = std::min(line.curValue, line.maxValue);
                // Lines without a big amount above the default BigNum are left alone, or the floor
                // of 1 would give them a requirement they never had.
                if (BigNum() < line.maxBigValue) {
                    const BigNum half = line.maxBigValue / 2.0;
                    line.maxBigValue = half < BigNum(1) ? BigNum(1) : half;
                    if (line.maxBigValue < line.curBigValue) line.curBigValue = line.maxBigValue;
                }
            }
        }
    }
    // Written once after the loop, and also when no train matched.
    save->WriteSaveInfo(SaveInfoType::Train);
    Tip("已减少所有火车订单一半需求");
}

void UITestWindow::MinusTrainBackTime() {
    SaveInfoManager* save = SaveInfoManager::I();
    // Taken once before the loop, so that all waiting trains share the same return time, one
    // minute from the current server time.
    const DateTime back = TimeUtility::GetCurrentServerTime().AddMinutes(1);
    if (TrainDetailInfoSet* trains = save->TrainDetailInfo_Save())
        for (TrainDetailInfo& train : *trains)
            if (train.state == UIBuildingState::Unlock && train.animState == TrainAnimState::WaitForback)
                train.backTime = back;
    save->WriteSaveInfo(SaveInfoType::Train);
    Tip("已设置所有火车1分钟后返回");
}

}  // namespace Brenlow::UI
