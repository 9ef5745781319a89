/*
 * Shows one porter area and its stevedores, and delays the answer to a storage step. Init binds a
 * record and gives each stevedore a row; ChangeState then passes later requests to the row found
 * by stevedore id in dic, adding one for an unknown id. Rows are pooled: an inactive row is free,
 * and GetStevedore activates it as it hands it out. The stopMove flag connects requests with
 * waiting coroutines, as SendEndAnim publishes only while it is set.
 */
#include "devtools/harness/Test_Porter.h"

#include <string>
#include "devtools/harness/BindClick.h"

#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/EventRegister.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

namespace {

const char* PorterTypeName(UIPorterType type) {
    switch (type) {
        case UIPorterType::None:
            return "None";
        case UIPorterType::Stevedore:
            return "Stevedore";
        case UIPorterType::Forklift:
            return "Forklift";
        case UIPorterType::Track:
            return "Track";
        case UIPorterType::LogTruck:
            return "LogTruck";
    }
    // Reached only by a value outside the listed enumerators, which the switch lets through.
    return "None";
}

// The areas of a region, one a line; empty when the level has no such region.
std::string RegionAreas(UIRegionType region) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* areas = save ? save->RegionToAreaDic().TryGet(region) : nullptr;
    std::string out;
    if (!areas) return out;
    for (const std::string& id : *areas) {
        // The break goes before each id except the first, so two areas give two lines with no
        // blank line at the end.
        if (!out.empty()) out += "\n";
        out += id;
    }
    return out;
}

}  // namespace

Test_Porter* Test_Porter::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    Engine::UI::RectTransform* rt = W::Node("Porter", parent, {0.0f, 1.0f}, {}, {Width, Height});
    Engine::GameObject* go = rt->gameObject();
    go->SetActive(false);  // wakes with its parts in place
    Engine::UI::Image* image = W::Fill(rt, W::Paper, true);
    go->AddComponent<Engine::UI::Button>()->SetTargetGraphic(image);
    auto* panel = go->AddComponent<Test_Porter>();
    const float inner = Width - 8.0f;
    panel->title = W::Label(rt, "Title", 17, {0.0f, -2.0f}, {inner, 26.0f});
    panel->ID = W::Label(rt, "ID", 12, {0.0f, -27.0f}, {inner, 19.0f});
    panel->num = W::Label(rt, "Num", 12, {0.0f, -45.0f}, {inner, 19.0f});
    // Room for four columns and two rows: 4 * 38 + 3 * 3 = 161 wide, within the inner width of
    // 162, and 2 * 30 + 3 = 63 high.
    Engine::UI::RectTransform* rows =
        W::Node("Stevedores", rt, {0.5f, 1.0f}, {0.0f, -66.0f}, {4 * 38.0f + 3 * 3.0f, 2 * 30.0f + 3.0f});
    W::Grid(rows, {Test_Stevedore::Width, Test_Stevedore::Height}, {3.0f, 3.0f}, 4);
    panel->stevedores.emplace_back(Test_Stevedore::Create(rows));
    // Splits the inner width of 162 into two labels of 79, placed at -41.5 and 41.5. Their
    // positions are 83 apart, which leaves a gap of 4.
    const float half = inner / 2.0f - 2.0f;
    panel->startRegion = W::Label(rt, "StartRegion", 9, {-half / 2.0f - 2.0f, -132.0f}, {half, 52.0f});
    panel->endRegion = W::Label(rt, "EndRegion", 9, {half / 2.0f + 2.0f, -132.0f}, {half, 52.0f});
    go->SetActive(true);
    return panel;
}

void Test_Porter::Awake() {
    // The button must already be on this object when Awake runs; Create adds it before the panel
    // and activates the object last.
    selfBtn = GetComponent<Engine::UI::Button>();
    BindClick(selfBtn.Get(), this, &Test_Porter::SelfBtnOnClick);
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
}

// Can be called again for another or a changed record. The id map is emptied and the rows are
// freed before any is handed out, so no id keeps pointing at a row from the earlier record. With
// null, the rows stay hidden and info is null, which makes the bubble and click handlers do
// nothing.
void Test_Porter::Init(PorterDetailInfo* record) {
    dic.clear();
    info = record;
    for (const Engine::Ref<Test_Stevedore>& row : stevedores)
        if (row) row->gameObject()->SetActive(false);  // their pending answers end with them
    if (!record) return;
    for (Stevedore& s : record->stevedores) {
        Test_Stevedore* row = GetStevedore();
        // GetStevedore returns null only when there is no first row to copy, so further stevedores
        // would fail too.
        if (!row) break;
        row->Init(record, &s);
        dic[s.ID] = row;
    }
    if (ID) ID->SetText(record->areaID);
    if (title)
        title->SetText(std::string(PorterTypeName(record->type)) + "(" + std::to_string(record->level) + ")");
    if (num) num->SetText(std::to_string(record->num));
    if (startRegion) startRegion->SetText(RegionAreas(record->startRegion));
    if (endRegion) endRegion->SetText(RegionAreas(record->endRegion));
}

Test_Stevedore* Test_Porter::GetStevedore() {
    for (const Engine::Ref<Test_Stevedore>& row : stevedores) {
        if (row && !row->gameObject()->activeSelf()) {
            // Activated here, not by the caller, so that the next call does not return the same
            // row.
            row->gameObject()->SetActive(true);
            return row.Get();
        }
    }
    Test_Stevedore* first = stevedores.empty() ? nullptr : stevedores.front().Get();
    if (!first) {
        Debuger::LogError("porter panel has no stevedore row to copy");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
    copy->SetActive(true);
    auto* row = copy->GetComponent<Test_Stevedore>();
    // The copy joins the pool, so a later Init hides it and can use it again.
    stevedores.emplace_back(row);
    return row;
}

void Test_Porter::ChangeState(const PorterAnimContext& c) {
    switch (c.type) {
        case PorterAnimType::MoveStevedoreToRes:
            Debuger::Log("搬运 PorterAnimType.MovePorterToRes", 3);
            break;
        case PorterAnimType::GetRes:
            Debuger::Log("搬运 PorterAnimType.GetRes", 3);
            break;
        case PorterAnimType::MoveStevedoreToTar:
            Debuger::Log("搬运 PorterAnimType.MovePorterToTar", 3);
            break;
        case PorterAnimType::PutDown:
            Debuger::Log("搬运 PorterAnimType.PutDown", 3);
            break;
        case PorterAnimType::PutInStorage:
            Debuger::Log("搬运 PorterAnimType.PutInStorage", 3);
            // The coroutine runs beside the row update below; this call does not wait for it.
            StartRoutine(
                SendEndAnim(PorterAnimType::PutInStorage, c.stevedore, c.detailInfo, PutInStorageDelay));
            break;
        case PorterAnimType::StopMove:
            stopMove = true;
            Debuger::Log("搬运 PorterAnimType.StopMove", 3);
            break;
        case PorterAnimType::StartMove:
            stopMove = false;
            Debuger::Log("搬运 PorterAnimType.StartMove", 3);
            break;
        default:
            break;
    }
    // Stop and start requests may come without a stevedore; they have already set the flag above.
    Stevedore* s = c.stevedore;
    if (!s) return;
    auto found = dic.find(s->ID);
    if (found != dic.end() && found->second) {
        found->second->ChangeState(s);
        return;
    }
    // An unknown id, or one whose row is gone, gets a row now, and the map entry is written anew.
    if (Test_Stevedore* row = GetStevedore()) {
        row->Init(info, s);
        dic[s->ID] = row;
    }
}

// The references are taken by value because the coroutine outlives the call, and the request
// context with it may be gone by the time it resumes.
Engine::Routine Test_Porter::SendEndAnim(PorterAnimType type, RecordRef<Stevedore> s,
                                         RecordRef<PorterDetailInfo> detailInfo, float second) {
    // The delay is a minimum. After it, stopMove is checked once a frame: a stop at second 1 that
    // still holds at second 3 lets the answer out then, while a stop at second 5 holds it until
    // about second 5.
    co_await Engine::WaitForSeconds{second};
    while (!stopMove) co_await Engine::NextFrame{};
    Test_Stevedore::PublishStep(type, s, detailInfo);
}

// Porter requests do not pass through here; Test_Porters finds the panel and calls ChangeState
// directly.
void Test_Porter::OnMMEvent(const AnimStartEvent& e) {
    PorterDetailInfo* record = info;
    if (!record) return;
    TestPanel::HandleBubble(e, record->areaID, transform());
}

void Test_Porter::SelfBtnOnClick() {
    PorterDetailInfo* record = info;
    if (!record) return;
    TestPanel::OpenAreaWindow(AreaType::Porter, record->areaID, false);
}

}  // namespace Brenlow::UI
