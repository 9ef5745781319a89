/*
 * Keeps one row per shown task and the currency counters of the top bar up to date. Showing the
 * window starts the load of the row template; once it is there, RefreshShow refreshes the rows
 * that tasks already have and takes a hidden or new row for the others. Two containers share the
 * work: taskList keeps the rows for reuse, while taskDic says which task a row stands for at the
 * moment. Events then touch single rows or counters without a full redraw.
 */
#include "ui/meta/UITaskWindow.h"

#include <algorithm>
#include <climits>

#include "core/Debuger.h"
#include "core/ResUtility.h"
#include "engine/core/Object.h"
#include "sim/TaskHelper.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/UIGoodsFlyAnimation.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/TaskItem.h"

namespace Brenlow::UI {

void UITaskWindow::SetWindowId() {
    windowID = WindowID::WindowID_Task;
    sortID = 1;
}

void UITaskWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UITaskWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
    MMEventManager::AddListener<TaskEvent>(this);
    MMEventManager::AddListener<PropChangeEvent>(this);
    AdaptNotch();
}

void UITaskWindow::AdaptNotch() {
    PlaceBelowNotch(m_TopRoot.Get());
}

void UITaskWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(std::move(contextData));
    // The load may finish after the window is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    Engine::Ref<UITaskWindow> self = this;
    ResUtility::LoadUIItem<Engine::GameObject>(
        RowTemplate,
        [self](std::shared_ptr<Engine::GameObject> res) {
            if (UITaskWindow* w = self.Get()) w->LoadComplete(res);
        },
        [](const LoadFailure& failure) {
            Debuger::LogError("UITaskWindow: no task row template: " + failure.message);
        });
    if (TopInfo* bar = m_TopInfo.Get()) bar->RefreshShow(true);
    EnterAnimation(nullptr);
}

void UITaskWindow::HideWindow(std::function<void()> action) {
    // The queued jumps are passed as a callable, so hideAction is read when HideInOrder asks for
    // it and not when the hide begins.
    DialogWindowBase::HideInOrder(*this, std::move(action),
                                  [this] { return DialogWindowBase::TakeAll(hideAction); });
}

void UITaskWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

void UITaskWindow::BeforeDestroyWindow() {
    // Undoes the two registrations of InitWindowOnAwake; a listener left behind would have events
    // sent to a destroyed window.
    MMEventManager::RemoveListener<TaskEvent>(this);
    MMEventManager::RemoveListener<PropChangeEvent>(this);
}

void UITaskWindow::EnterAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UITaskWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UITaskWindow::LoadComplete(const std::shared_ptr<Engine::GameObject>& res) {
    resObj = res;
    RefreshShow();
}

void UITaskWindow::RefreshShow() {
    // Before the template has arrived there is nothing to build rows from. No task is lost by
    // returning, since LoadComplete calls this again.
    if (!resObj) return;
    // Only the tasks whose target is on this map: the others wait for theirs.
    for (const TaskInfo* task : TaskHelper::ShownTasks()) {
        if (TaskItem* row = RowOf(task->id)) {
            row->RefreshShow();
            continue;
        }
        TaskItem* row = GetTaskItem();
        // Without a usable template the remaining tasks would fail in the same way, so the loop
        // ends here.
        if (!row) return;
        // A reused row is still inactive at this point and GetTaskItem hands out the first
        // inactive one, so the row has to be active when Init returns, or the next task would get
        // it too.
        row->Init(task->id, this);
        taskDic[task->id] = row;
    }
}

// Takes the first row whose own active flag is off and instantiates a new one only if there is
// none: with rows shown, hidden, hidden, the second is returned. Testing activeSelf means that a
// hidden parent does not make the rows look free.
TaskItem* UITaskWindow::GetTaskItem() {
    for (const auto& row : taskList)
        if (TaskItem* r = row.Get(); r && !r->gameObject()->activeSelf()) return r;
    if (!resObj) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(resObj.get(), m_TaskList.Get());
    TaskItem* row = made ? made->GetComponent<TaskItem>() : nullptr;
    if (!row) {
        Debuger::LogError("UITaskWindow: the row template has no TaskItem");
        return nullptr;
    }
    taskList.push_back(row);
    return row;
}

// Null both for a task without a row and for an entry whose row object no longer exists.
TaskItem* UITaskWindow::RowOf(int taskID) const {
    auto it = taskDic.find(taskID);
    return it == taskDic.end() ? nullptr : it->second.Get();
}

void UITaskWindow::RemoveItem(int id) {
    // Only the link from task to row is dropped; the row stays in taskList for reuse. If the link
    // stayed, an event for the old task would refresh a row that now shows another.
    taskDic.erase(id);
}

void UITaskWindow::OnMMEvent(const TaskEvent& e) {
    if (e.type != TaskEventType::StateChange) return;
    if (TaskItem* row = RowOf(e.id)) row->RefreshShow();
}

void UITaskWindow::OnMMEvent(const PropChangeEvent& e) {
    TopInfo* bar = m_TopInfo.Get();
    if (!bar) return;
    switch (e.EventType) {
        case PropChangeType::Gold:
            bar->RefreshGoldShow();
            break;
        case PropChangeType::Diamond:
            bar->RefreshDiamondShow();
            break;
        case PropChangeType::Fame:
            bar->RefreshFameShow();
            break;
        default:
            break;
    }
}

void UITaskWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(windowID);
}

void UITaskWindow::JumpToWindow(std::function<void()> action) {
    // Queued before the close is asked for, because the quit animation completes at once and the
    // hide may reach the queue within the call.
    hideAction.push_back(std::move(action));
    UIManager::I()->CloseWindow(windowID);
}

namespace {

Engine::Vector2 WorldOf(const Engine::Component* c) {
    if (!c) return {};
    const Engine::Vector3 p = c->transform()->position();
    return {p.x, p.y};
}

}  // namespace

void UITaskWindow::ShowGoidFlyAnim(Engine::Vector2 fromScreen) {
    UIGoodsFlyAnimation::Show(transform(), GoodsAnimationType::Cash, fromScreen, WorldOf(m_GoldIcon.Get()));
}

void UITaskWindow::ShowDiamondFlyAnim(Engine::Vector2 fromScreen) {
    UIGoodsFlyAnimation::Show(transform(), GoodsAnimationType::Diamond, fromScreen,
                              WorldOf(m_DiamondIcon.Get()));
}

// The map has no order of its own, so the lowest sibling index is searched for: among rows at 4, 1
// and 2, the one at 1 wins. Null when no task has a row.
TaskItem* UITaskWindow::GetTaskItemForTutorial() const {
    TaskItem* best = nullptr;
    int bestIndex = INT_MAX;
    for (const auto& [id, ref] : taskDic) {
        TaskItem* row = ref.Get();
        if (!row) continue;
        const int index = row->transform()->GetSiblingIndex();
        if (index < bestIndex) {
            bestIndex = index;
            best = row;
        }
    }
    return best;
}

}  // namespace Brenlow::UI
