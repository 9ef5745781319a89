/*
 * Shows one saved storage area as a panel. Init ties the panel to an area id, fills in texts and
 * background and makes it visible; ChagneState later logs a change and refreshes the amounts. Both
 * look the record up by id again and pass it to ShowAmounts, so the figures come from the saved
 * props and not from the number in the request.
 */
#include "devtools/harness/Test_Storage.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

namespace {

// Gives null when there is no save manager or no storage set, so callers have to cope with a
// missing record.
StorageDetailInfo* StorageRecord(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    StorageInfoSet* storages = save ? save->StorageInfo_Save() : nullptr;
    return storages ? storages->TryGet(areaID) : nullptr;
}

}  // namespace

Test_Storage* Test_Storage::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    Engine::UI::RectTransform* rt = W::Node("Storage", parent, {0.0f, 1.0f}, {}, {Width, Height});
    Engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    W::Fill(rt, TestColors::White);
    auto* panel = go->AddComponent<Test_Storage>();
    // With a width of 148 this is 140, so Num and Max are 70 wide each and sit at x -35 and 35,
    // side by side on one line.
    const float inner = Width - 8.0f;
    panel->title = W::Label(rt, "Title", 13, {0.0f, -1.0f}, {inner, 19.0f}, W::DarkInk);
    panel->id = W::Label(rt, "ID", 11, {0.0f, -20.0f}, {inner, 17.0f}, W::DarkInk);
    panel->num = W::Label(rt, "Num", 11, {-inner / 4.0f, -37.0f}, {inner / 2.0f, 17.0f}, W::DarkInk);
    panel->max = W::Label(rt, "Max", 11, {inner / 4.0f, -37.0f}, {inner / 2.0f, 17.0f}, W::DarkInk);
    return panel;
}

void Test_Storage::Awake() {
    // Looked up on the panel's own object, so a panel copied from another one colours its own
    // background.
    m_BG = GetComponent<Engine::UI::Image>();
}

void Test_Storage::Init(const std::string& areaID_) {
    areaID = areaID_;
    StorageDetailInfo* record = StorageRecord(areaID);
    detailInfo = record;
    if (id) id->SetText(areaID);
    // Without a record the region is None, GetResNum gives an empty string and the title is the
    // bare suffix.
    if (title) title->SetText(GetResNum(record ? record->region : UIRegionType::None) + "存储区");
    ShowAmounts(record);
    gameObject()->SetActive(true);
    // The colour is set after activation because m_BG is filled in Awake, which may not have run
    // while the panel was inactive. A missing record counts as not locked and gives white.
    if (m_BG)
        m_BG->SetColor(record && record->state == UIBuildingState::Locked ? TestColors::Gray
                                                                          : TestColors::White);
}

void Test_Storage::ChagneState(const StorageAnimContext& c) {
    StorageDetailInfo* record = StorageRecord(areaID);
    detailInfo = record;
    // The type only chooses the log line, and c.num is used only in its text. An unknown type logs
    // nothing, but the amounts are still refreshed below.
    switch (c.animType) {
        case -1:
            Debuger::Log(StringFormat::Format("储存 区域id={0} 减少了{1}个资源", areaID, c.num), 1);
            break;
        case 0:
            Debuger::Log("储存 区域id=" + areaID + " 初始化资源", 1);
            break;
        case 1:
            Debuger::Log(StringFormat::Format("储存 区域id={0} 增加了{1}个资源", areaID, c.num), 1);
            break;
        default:
            break;
    }
    ShowAmounts(record);
}

void Test_Storage::ShowAmounts(const StorageDetailInfo* record) {
    int held = 0;
    int capacity = 0;
    if (record) {
        // Sums over all goods of the area: props holding 3 of 10 and 5 of 20 show as Num:8 and
        // Max:30. No record shows 0 for both.
        for (const StorageProp& p : record->props) {
            held += p.num;
            capacity += p.max;
        }
    }
    if (num) num->SetText(StringFormat::Format("Num:{0}", held));
    if (max) max->SetText(StringFormat::Format("Max:{0}", capacity));
}

std::string Test_Storage::GetResNum(UIRegionType region) {
    switch (region) {
        case UIRegionType::ForeastPro_1:
            return "森林";
        case UIRegionType::LogStorage_1:
            return "原木总";
        case UIRegionType::PeelingRes_1:
            return "剥皮机原料";
        case UIRegionType::PeelingPro_1:
            return "剥皮机产品";
        case UIRegionType::PeeledLog_1:
            return "剥皮原木总";
        case UIRegionType::CuttingRes_1:
            return "切割机原料";
        case UIRegionType::CuttingPro_1:
            return "切割机产品";
        case UIRegionType::ProductStorage_1:
            return "总产品";
        case UIRegionType::Truck:
            return "货车";
        default:
            return "";
    }
}

std::string Test_Storage::GetResName(int propID) {
    switch (propID) {
        case 101001:
            return "原木";
        case 101002:
            return "剥皮";
        case 101003:
            return "木板";
        case 101004:
            return "木条";
        // An unknown prop gets a general word, unlike GetResNum, which gives an empty string for
        // an unknown region.
        default:
            return "资源";
    }
}

}  // namespace Brenlow::UI
