/*
 * Fills a conveyor panel from one saved porter area. Init looks the record up, writes level and
 * stock and gives each saved stevedore a row, which then answers its own steps. Awake binds the
 * button and starts the listeners; an AreaEvent for the shown area changes only the level text.
 * EndAnim counts down the panel's own num and leaves the saved record alone.
 */
#include "devtools/harness/Test_Track.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "devtools/harness/BindClick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/EventRegister.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

void Test_Track::Awake() {
    BindClick(btn.Get(), this, &Test_Track::BtnOnClick);
    EventRegister::MMEventStartListening<AreaEvent>(this);
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
}

void Test_Track::Init(const std::string& porterAreaID) {
    if (id) id->SetText(porterAreaID);
    dic.clear();
    SaveInfoManager* save = SaveInfoManager::I();
    PorterInfoSet* routes = save ? save->PorterInfo_Save() : nullptr;
    PorterDetailInfo* record = routes ? routes->TryGet(porterAreaID) : nullptr;
    // Done before the record is checked, so an unknown area leaves no old rows showing.
    for (const Engine::Ref<Test_Stevedore>& row : stevedores)
        if (row) row->gameObject()->SetActive(false);
    if (!record) {
        Debuger::LogError("conveyor panel: no porter area " + porterAreaID);
        return;
    }
    areaID = record->areaID;
    if (des) des->SetText(StringFormat::Format("传送带{0}", record->level));
    num = record->num;
    if (numText) numText->SetText(std::to_string(num));
    size_t n = 0;
    // Taken by reference because the row is given the address of the saved stevedore; a loop copy
    // would be gone after each pass.
    for (Stevedore& s : record->stevedores) {
        // With 2 rows and 4 stevedores, the passes for n = 2 and n = 3 each copy the first row. As
        // n grows by one per pass, an appended copy lands at index n.
        if (n >= stevedores.size() || !stevedores[n]) {
            Test_Stevedore* first = stevedores.empty() ? nullptr : stevedores.front().Get();
            if (!first) {
                Debuger::LogError("conveyor panel has no stevedore row to copy");
                return;
            }
            Debuger::Log("传送带 行不够，复制第" + std::to_string(n + 1) + "行", 1);
            Engine::GameObject* copy =
                Engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
            if (n < stevedores.size())
                stevedores[n] = copy->GetComponent<Test_Stevedore>();
            else
                stevedores.emplace_back(copy->GetComponent<Test_Stevedore>());
        }
        Test_Stevedore* row = stevedores[n++].Get();
        // Activated before Init, which may start an answer at once; a hidden row does not keep its
        // answers running.
        row->gameObject()->SetActive(true);
        row->Init(record, &s);
        dic[s.ID] = row;
    }
}

void Test_Track::OnMMEvent(const AreaEvent& e) {
    if (e.areaID != areaID) return;
    if (e.type != CommonEventType::LvUp && e.type != CommonEventType::Unlock) return;
    if (des) des->SetText(StringFormat::Format("传送带{0}", e.level));
}

void Test_Track::OnMMEvent(const AnimStartEvent& /*e*/) {}

void Test_Track::BtnOnClick() {
    OpenAreaWindow(AreaType::Porter, areaID, true);
}

Engine::Routine Test_Track::EndAnim(AnimEndType /*kind*/, float second) {
    // Starting at 3, the text goes to 2, 1 and 0, one step per wait. With num at 0 or below, the
    // routine ends at once.
    while (num >= 1) {
        Debuger::Log(StringFormat::Format("传送带开始传送资源,剩余{0}个资源", num), 3);
        co_await Engine::WaitForSeconds{second};
        --num;
        if (numText) numText->SetText(std::to_string(num));
    }
}

}  // namespace Brenlow::UI
