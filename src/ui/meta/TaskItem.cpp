/*
 * Shows one task of the task window and acts on its button. Init loads the config row, RefreshShow
 * fetches the saved record and sets the button, icons and progress, and RefreshText writes the
 * reward and description from both. A tap fetches the record again and either claims the reward or
 * hands the window a closure that leads to the task's target. Config entries are strings that may
 * be missing, so they are read through Entry and ReadInt, and a gap ends in an empty text or a
 * button that is off.
 */
#include "ui/meta/TaskItem.h"

#include <charconv>
#include <memory>

#include "config/ConfigManager.h"
#include "config/TaskConfig.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "events/AreaEvent.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"
#include "ui/area/CuttingWindowContextData.h"
#include "ui/area/ForestWindowContextData.h"
#include "ui/area/HarvestWindowContextData.h"
#include "ui/area/PeelingWindowContextData.h"
#include "ui/area/PlanterWindowContextData.h"
#include "ui/area/PorterWindowContextData.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/UITaskWindow.h"

namespace Brenlow::UI {

namespace {

using MetaWidgets::SetActive;
using MetaWidgets::SetText;

constexpr const char* kDoneColor = "#3F6922";
constexpr const char* kOpenColor = "#643F00";

// A colour string that does not parse leaves the text's colour as it was, and a null text is
// accepted.
void SetColor(Engine::UI::Text* t, const char* html) {
    Engine::Color c;
    if (t && Engine::ColorUtility::TryParseHtmlString(html, c)) t->SetColor(c);
}

// An index past the end gives an empty string, so callers can ask a short config row for an entry
// without checking its size first.
std::string Entry(const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string();
}

std::string Text(const char* key) {
    return LangTextManager::GetText(key);
}

// A record that lets its area window open: built to level 1 or more and unlocked.
bool Opens(const BaseDetailInfo* info) {
    return info && info->level >= 1 && info->state == UIBuildingState::Unlock;
}

// Looks up an area's record in one of the saved sets. A missing set and a missing record both give
// null, so callers need a single test.
template <class Set>
auto* Record(Set* set, const std::string& areaID) {
    return set ? set->TryGet(areaID) : nullptr;
}

void Show(WindowID id, std::shared_ptr<BaseWindowContextData> record) {
    ShowWindowData data;  // the navigation logic on, as by default
    data.contextData = std::move(record);
    UIManager::I()->ShowWindow(id, data);
}

}  // namespace

void TaskItem::Awake() {
    if (QWButton* b = m_ConfirmBtn.Get()) b->onClick().AddListener([this] { ConfirmBtnOnClick(); });
}

void TaskItem::Init(int taskID, UITaskWindow* owner) {
    window = owner;
    id = taskID;
    config = ConfigManager::I()->GetTaskConfig(taskID);
    // A missing row is only logged. Both refreshes return early on a null config, so the row still
    // becomes active but keeps the texts it had.
    if (!config) Debuger::LogError("TaskItem: task " + std::to_string(taskID) + " has no row");
    // This has to come before RefreshText, which reads the info pointer fetched here.
    RefreshShow();
    RefreshText();
    gameObject()->SetActive(true);
}

std::optional<AreaType> TaskItem::JumpKind(const std::vector<std::string>& jumpTarget) {
    const std::optional<int> kind = MetaWidgets::ReadInt(Entry(jumpTarget, 0));
    // The range is checked before the cast, so a number outside the enum never becomes an
    // AreaType. Both ends pass, so Invaild itself counts as a readable kind; JumpToArea then opens
    // no window for it and only focuses.
    if (!kind || *kind < static_cast<int>(AreaType::Invaild) || *kind > static_cast<int>(AreaType::Train))
        return std::nullopt;
    return static_cast<AreaType>(*kind);
}

void TaskItem::RefreshShow() {
    info = SaveInfoManager::I()->GetTaskInfoByID(id);
    // Without a record or a config row the widgets keep their last state.
    if (!info || !config) return;
    // Reward type 2 is diamonds and 1 is gold, the same pair ConfirmBtnOnClick uses to choose the
    // fly animation. For another value both icons stay as they are.
    if (config->rewardType == 2) {
        SetActive(m_DiamondIcon.Get(), true);
        SetActive(m_GoldIcon.Get(), false);
    } else if (config->rewardType == 1) {
        SetActive(m_DiamondIcon.Get(), false);
        SetActive(m_GoldIcon.Get(), true);
    }
    QWButton* button = m_ConfirmBtn.Get();
    if (info->state == TaskState::Complete) {
        if (button) button->SetInteractable(true);
        SetText(m_ConfirmText.Get(), Text(LangTextKey::ui_reception_button_reward));
        SetColor(m_ProgressText.Get(), kDoneColor);
        // The target is written on both sides, so progress beyond it does not show: 12 of 10 reads
        // 10/10.
        SetText(m_ProgressText.Get(), StringFormat::Format("{0}/{1}", info->tarNum, info->tarNum));
        SetActive(m_CompleteImg.Get(), true);
        SetActive(m_ProgressImg.Get(), false);
        return;
    }
    // A jump whose kind does not read leaves the button off rather than guessing a target.
    const bool jump = JumpKind(config->jumpTarget).has_value();
    if (button) button->SetInteractable(jump);
    SetText(m_ConfirmText.Get(),
            Text(jump ? LangTextKey::ui_Task_btn_goto : LangTextKey::ui_Task_text_unfinished));
    SetActive(m_CompleteImg.Get(), false);
    SetActive(m_ProgressImg.Get(), true);
    // The cast comes before the division, so 3 of 4 fills 0.75 and not 0. A target of 0 gives an
    // empty bar instead of a division by zero.
    if (auto* bar = m_ProgressImg.Get())
        bar->SetFillAmount(info->tarNum > 0 ? static_cast<float>(info->curNum) / info->tarNum : 0.0f);
    SetColor(m_ProgressText.Get(), kOpenColor);
    SetText(m_ProgressText.Get(), ShownNumber::Count(info->curNum) + "/" + ShownNumber::Count(info->tarNum));
}

void TaskItem::RefreshText() {
    if (!info || !config) return;
    SetText(m_RewardText.Get(), config->rewardValue);
    const std::optional<int> kind = MetaWidgets::ReadInt(Entry(config->taskInfos, 0));
    // Only build and levelup rows hold an area kind in their first entry. For a make task the same
    // entry is a goods id, so type is left alone there.
    if ((info->type == TaskType::build || info->type == TaskType::levelup) && kind)
        type = static_cast<AreaType>(*kind);
    SetText(m_TaskDesText.Get(), Describe(*info, *config));
}

std::string TaskItem::Describe(const TaskInfo& task, const TaskConfig& row) {
    const auto& p = row.taskInfos;
    // Names what a build or levelup task is about. Entry 0 is the area kind and entry 1 the area
    // id. A row with four or more entries also has its entry 3 put in front of the name as a
    // format argument; a row with two entries gives the bare name.
    auto buildLabel = [&]() -> std::string {
        const std::optional<int> kind = MetaWidgets::ReadInt(Entry(p, 0));
        const std::string name =
            kind ? GetBuildName(static_cast<AreaType>(*kind), Entry(p, 1)) : std::string();
        if (p.size() > 3)
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_number_label), p[3], name);
        return name;
    };
    switch (task.type) {
        case TaskType::build:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_01), buildLabel());
        case TaskType::levelup:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_02), buildLabel(), task.tarNum);
        case TaskType::make: {
            // A make task takes its goods id and amount from the row, not from task.tarNum as the
            // order and progress tasks do. Entries of PROPID_LOG and 20 give ui_TaskDesc_06 filled
            // with 20. If either does not read as a number, the description is empty.
            const std::optional<int> prop = MetaWidgets::ReadInt(Entry(p, 0)),
                                     num = MetaWidgets::ReadInt(Entry(p, 1));
            if (!prop || !num) {
                Debuger::LogError("TaskItem: make task " + std::to_string(row.id) + " lacks its two numbers");
                return "";
            }
            return GetPropName(*prop, *num);
        }
        case TaskType::orderdone:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_04), task.tarNum);
        case TaskType::orderup:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_05), task.tarNum);
        case TaskType::progress:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_13), task.tarNum);
    }
    return "";
}

std::string TaskItem::GetBuildName(AreaType kind, const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    switch (kind) {
        case AreaType::Harvest:
            return Text(LangTextKey::ui_GE_name_lumberjack);
        case AreaType::Planter:
            return Text(LangTextKey::ui_planter_title);
        case AreaType::Forest:
            return Text(LangTextKey::ui_GE_name_forest);
        case AreaType::Peeling:
            return Text(LangTextKey::ui_GE_name_peeling);
        case AreaType::Reception:
            return Text(LangTextKey::ui_GE_name_reception);
        case AreaType::Marketint:
            return Text(LangTextKey::ui_GE_name_marketing);
        case AreaType::Porter: {
            // Porters and cutting machines are named from their saved record, because one kind
            // covers several names. In the other cases areaID is not looked at.
            const PorterDetailInfo* porter = Record(save->PorterInfo_Save(), areaID);
            if (!porter) return "";
            switch (porter->type) {
                case UIPorterType::Stevedore:
                    return Text(LangTextKey::ui_GE_name_carrier);
                case UIPorterType::Forklift:
                    return Text(LangTextKey::ui_GE_name_forklift);
                case UIPorterType::LogTruck:
                    return Text(LangTextKey::ui_GE_name_logtruck);
                default:
                    return "";
            }
        }
        case AreaType::Cutting: {
            const CuttingDetailInfo* cutting = Record(save->CuttingInfo_Save(), areaID);
            if (!cutting) {
                Debuger::LogError("TaskItem: no saved cutting machine " + areaID + " to name");
                return "";
            }
            // The record's ID tells the two named cutting machines apart; a machine with another
            // ID gets an empty name, without a log line.
            if (cutting->ID == 230002) return Text(LangTextKey::ui_cutting_name_230002);
            if (cutting->ID == 230001) return Text(LangTextKey::ui_cutting_name_230001);
            return "";
        }
        case AreaType::Storage:
            return "存储区域";
        default:
            return "";
    }
}

std::string TaskItem::GetPropName(int propid, int num) {
    switch (propid) {
        case PropsHelper::PROPID_LOG:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_06), num);
        case PropsHelper::PROPID_PEELEDLOG:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_08), num);
        case PropsHelper::PROPID_WOOD_PLANK:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_09), num);
        case PropsHelper::PROPID_WOOD_STRIP:
            return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_10), num);
        default:
            break;
    }
    // Tree ids come from the config table, so they are searched for and cannot be cases of the
    // switch. The trees share one text, filled with the amount alone.
    for (const TreeConfig& tree : ConfigManager::I()->Tree_Configs)
        if (tree.id == propid) return StringFormat::Format(Text(LangTextKey::ui_TaskDesc_07), num);
    return "";
}

void TaskItem::ConfirmBtnOnClick() {
    // The record is fetched again because the task may have changed since the last refresh, and
    // its state decides between claiming and jumping.
    info = SaveInfoManager::I()->GetTaskInfoByID(id);
    if (!info || !config || !window) return;
    if (info->state == TaskState::Complete) {
        // The reward flies from the button's position; a row without a button uses a default
        // position.
        const Engine::Vector3 p = m_ConfirmBtn ? m_ConfirmBtn->transform()->position() : Engine::Vector3{};
        if (config->rewardType == 2)
            window->ShowDiamondFlyAnim({p.x, p.y});
        else if (config->rewardType == 1)
            window->ShowGoidFlyAnim({p.x, p.y});
        transform()->SetAsLastSibling();
        if (QWButton* b = m_ConfirmBtn.Get()) b->StopAnim();
        gameObject()->SetActive(false);
        // The id and the window are copied first, so nothing after CompleteTask reads a member of
        // this row, whatever the claim or RemoveItem does to it.
        const int claimed = id;
        UITaskWindow* owner = window;
        TaskHelper::CompleteTask(claimed);
        owner->RemoveItem(claimed);
        // Comes last, so the window redraws with the task completed and this row taken off.
        owner->RefreshShow();
        if (SystemDefine::HasTutorial(TutorialStep::Tul_14))
            SystemDefine::WriteTutorial(TutorialStep::Tul_14);
        return;
    }
    const std::optional<AreaType> kind = JumpKind(config->jumpTarget);
    // The same test that switches the button off in RefreshShow, repeated here so that a call by
    // another way cannot jump without a target.
    if (!kind) return;
    // A progress task leads to the expansion window whatever its area kind is, but its jumpTarget
    // must still name a readable kind to get this far.
    if (info->type == TaskType::progress) {
        window->JumpToWindow([] { UIManager::I()->ShowWindow(WindowID::WindowID_Extension); });
        return;
    }
    const std::string areaID = Entry(config->jumpTarget, 1);
    // The closure holds its own copies of the kind and the area id and nothing of this row, so it
    // does not matter whether the row still exists when the window runs it.
    window->JumpToWindow([kind = *kind, areaID] { JumpToArea(kind, areaID); });
}

void TaskItem::JumpToArea(AreaType kind, const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const BaseAreaContextData area(areaID);
    // The worker or stevedore to focus on inside the area: the first one in the record, or empty
    // when there is none.
    std::string subID;
    switch (kind) {
        case AreaType::Harvest: {
            const HarvestDetailInfo* hut = Record(save->HarvestInfo_Save(), areaID);
            if (Opens(hut))
                Show(WindowID::WindowID_Harvest, std::make_shared<HarvestWindowContextData>(area));
            // The worker is taken even when Opens refuses the window, whereas the planter and
            // porter cases set subID only if their window opens.
            if (hut && !hut->workers.empty()) subID = std::to_string(hut->workers.front().ID);
            break;
        }
        case AreaType::Planter: {
            const PlanterDetailInfo* hut = Record(save->PlanterInfo_Save(), areaID);
            if (Opens(hut)) {
                Show(WindowID::WindowID_Planter, std::make_shared<PlanterWindowContextData>(area));
                if (!hut->workers.empty()) subID = std::to_string(hut->workers.front().ID);
            }
            break;
        }
        case AreaType::Forest:
            // A forest has no record check, so its window opens for whatever area id the task
            // gives.
            Show(WindowID::WindowID_Forest, std::make_shared<ForestWindowContextData>(area));
            break;
        case AreaType::Peeling:
            if (Opens(Record(save->PeelingInfo_Save(), areaID)))
                Show(WindowID::WindowID_Peeling, std::make_shared<PeelingWindowContextData>(area));
            break;
        case AreaType::Reception:
            if (Opens(Record(save->ReceptionInfo_Save(), areaID))) {
                auto record = std::make_shared<ReceptionWindowContextData>();
                record->areaID = areaID;
                record->openIndex = 1;
                Show(WindowID::WindowID_Reception, record);
            }
            break;
        case AreaType::Porter: {
            const PorterDetailInfo* porter = Record(save->PorterInfo_Save(), areaID);
            if (Opens(porter)) {
                Show(WindowID::WindowID_Porter, std::make_shared<PorterWindowContextData>(area));
                if (!porter->stevedores.empty()) subID = std::to_string(porter->stevedores.front().ID);
            }
            break;
        }
        case AreaType::Cutting:
            if (Opens(Record(save->CuttingInfo_Save(), areaID)))
                Show(WindowID::WindowID_Cutting, std::make_shared<CuttingWindowContextData>(area));
            break;
        default:
            break;
    }
    // Stands outside the switch, so the focus happens even when no window opens. A peeling machine
    // at level 0, for example, gets no window but is still focused on, with an empty subID.
    AreaEvent::FocusTrigger(areaID, subID);
}

}  // namespace Brenlow::UI
