#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"
#include "events/TaskEvent.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/hud/TopInfo.h"

namespace Brenlow::UI {

class TaskItem;

// The player's active tasks, one row each, with the currency counters of its own top bar. Rows refresh
// on task events; a claimed row is hidden and moved to the end, where the next task reuses it. A jump
// closes the window first and runs once it has hidden. Middle site, sortID 1, opens and closes at once.
class UITaskWindow : public UIWindowBase,
                     public IWindowAnimation,
                     public MMEventListener<TaskEvent>,
                     public MMEventListener<PropChangeEvent> {
public:
    static constexpr const char* RowTemplate = "TaskItem";

    Engine::Ref<Engine::UI::RectTransform> m_TopRoot;
    Engine::Ref<TopInfo> m_TopInfo;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    Engine::Ref<Engine::Transform> m_TaskList;
    Engine::Ref<Engine::UI::Image> m_GoldIcon;
    Engine::Ref<Engine::UI::Image> m_DiamondIcon;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_TopRoot", m_TopRoot);
        v("m_TopInfo", m_TopInfo);
        v("m_CloseBtn", m_CloseBtn);
        v("m_TaskList", m_TaskList);
        v("m_GoldIcon", m_GoldIcon);
        v("m_DiamondIcon", m_DiamondIcon);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;
    void OnMMEvent(const TaskEvent& e) override;
    void OnMMEvent(const PropChangeEvent& e) override;

    void LoadComplete(const std::shared_ptr<Engine::GameObject>& res);
    void RefreshShow();
    TaskItem* GetTaskItem();
    void RemoveItem(int id);
    void CloseBtnOnClick();
    // Closes the window, then runs the action.
    void JumpToWindow(std::function<void()> action);
    void ShowGoidFlyAnim(Engine::Vector2 fromScreen);
    void ShowDiamondFlyAnim(Engine::Vector2 fromScreen);

    // For the tutorial: the highest row, the close button and the list.
    TaskItem* GetTaskItemForTutorial() const;
    Engine::UI::Button* GetCloseBtn() const { return m_CloseBtn.Get(); }
    Engine::Transform* GetTaskListContainer() const { return m_TaskList.Get(); }

    // Every row made so far, shown or hidden, in the order made; the row of each task shown.
    const std::vector<Engine::Ref<TaskItem>>& Rows() const { return taskList; }
    TaskItem* RowOf(int taskID) const;

private:
    void AdaptNotch();

    std::unordered_map<int, Engine::Ref<TaskItem>> taskDic;
    std::vector<Engine::Ref<TaskItem>> taskList;
    std::vector<std::function<void()>> hideAction;
    std::shared_ptr<Engine::GameObject> resObj;
};

}  // namespace Brenlow::UI
