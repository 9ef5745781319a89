#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/AreaType.h"
#include "save/TaskInfo.h"
#include "ui/framework/QWButton.h"

namespace Brenlow::UI {

struct TaskConfig;
class UITaskWindow;

// One row of the task window: the task's description, its progress and reward, and one button that
// claims a complete task, jumps to the task's area (or the expansion window) while it is not, or is off
// when there is nowhere to jump. The row template "TaskItem".
class TaskItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Text> m_TaskDesText;
    Engine::Ref<Engine::UI::Text> m_RewardText;
    Engine::Ref<QWButton> m_ConfirmBtn;
    Engine::Ref<Engine::UI::Text> m_ConfirmText;
    Engine::Ref<Engine::UI::Image> m_ProgressImg;
    Engine::Ref<Engine::UI::Image> m_CompleteImg;
    Engine::Ref<Engine::UI::Text> m_ProgressText;
    Engine::Ref<Engine::UI::Image> m_GoldIcon;
    Engine::Ref<Engine::UI::Image> m_DiamondIcon;

    TaskInfo* info = nullptr;  // fetched again at every refresh
    const TaskConfig* config = nullptr;
    int id = 0;
    AreaType type = AreaType::Invaild;
    UITaskWindow* window = nullptr;

    template <class V>
    void Fields(V& v) {
        v("m_TaskDesText", m_TaskDesText);
        v("m_RewardText", m_RewardText);
        v("m_ConfirmBtn", m_ConfirmBtn);
        v("m_ConfirmText", m_ConfirmText);
        v("m_ProgressImg", m_ProgressImg);
        v("m_CompleteImg", m_CompleteImg);
        v("m_ProgressText", m_ProgressText);
        v("m_GoldIcon", m_GoldIcon);
        v("m_DiamondIcon", m_DiamondIcon);
    }

    void Awake() override;

    void Init(int taskID, UITaskWindow* owner);
    void RefreshShow();
    void RefreshText();
    void ConfirmBtnOnClick();
    QWButton* GetConfirmBtn() const { return m_ConfirmBtn.Get(); }

    // A building's name by its kind and area id; empty for a kind without one or an area without its
    // saved record.
    static std::string GetBuildName(AreaType kind, const std::string& areaID);
    // The description of a make task: the four goods, or a tree kind; empty for any other id.
    static std::string GetPropName(int propid, int num);
    // The area kind a jump names in its first entry; none when it is missing, empty or not a kind.
    static std::optional<AreaType> JumpKind(const std::vector<std::string>& jumpTarget);
    // The description of a task of that row and progress, as the row writes it.
    static std::string Describe(const TaskInfo& task, const TaskConfig& row);

private:
    // Opens the window of the jump's area, when its record allows, and focuses the camera on it.
    static void JumpToArea(AreaType kind, const std::string& areaID);
};

}  // namespace Brenlow::UI
