/*
 * Spreads the saved storage areas over a group of panels and routes events to them. Init starts
 * listening, hides the panels, then gives each saved area the next panel and enters it in dic
 * under its area id. Both event handlers find their panel through dic, so an area without an entry
 * there is ignored.
 */
#include "devtools/harness/Test_Storages.h"

#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/EventRegister.h"
#include "events/anim/AnimEventContext.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

Test_Storages* Test_Storages::Create(Engine::Transform* parent, int count) {
    namespace W = HarnessWidgets;
    constexpr int Columns = 7;
    constexpr float Spacing = 8.0f;
    // Rounds up, so a partly filled last row counts: 14 panels give 20 / 7 = 2 rows, 15 give 21 /
    // 7 = 3.
    const int rows = (count + Columns - 1) / Columns;
    const Engine::Vector2 size{Columns * Test_Storage::Width + (Columns - 1) * Spacing,
                               rows * Test_Storage::Height + (rows - 1) * 6.0f};
    Engine::UI::RectTransform* rt = W::Node("Storages", parent, {0.5f, 1.0f}, {}, size);
    W::Grid(rt, {Test_Storage::Width, Test_Storage::Height}, {Spacing, 6.0f}, Columns);
    auto* group = rt->gameObject()->AddComponent<Test_Storages>();
    for (int i = 0; i < count; ++i) group->storages.emplace_back(Test_Storage::Create(rt));
    return group;
}

void Test_Storages::Init() {
    dic.clear();
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    EventRegister::MMEventStartListening<AreaEvent>(this);
    // Hides every panel first; Test_Storage::Init shows the ones that get an area, so surplus
    // panels stay hidden.
    for (const Engine::Ref<Test_Storage>& panel : storages)
        if (panel) panel->gameObject()->SetActive(false);
    SaveInfoManager* save = SaveInfoManager::I();
    StorageInfoSet* records = save ? save->StorageInfo_Save() : nullptr;
    if (!records) return;
    size_t n = 0;
    for (auto& [areaID, record] : *records) {
        Test_Storage* panel = PanelAt(n++);
        // PanelAt fails only when there is no first panel to copy, so going on to the next area
        // would not help.
        if (!panel) return;
        dic[areaID] = panel;
        panel->Init(areaID);
    }
}

Test_Storage* Test_Storages::PanelAt(size_t n) {
    if (n < storages.size() && storages[n]) return storages[n].Get();
    Test_Storage* first = storages.empty() ? nullptr : storages.front().Get();
    if (!first) {
        Debuger::LogError("storage group has no panel to copy");
        return nullptr;
    }
    Debuger::Log("储存 面板不够，复制第" + std::to_string(n + 1) + "个", 1);
    Engine::GameObject* copy = Engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
    auto* panel = copy->GetComponent<Test_Storage>();
    // An empty slot is filled in place. Otherwise the copy is appended, which puts it at index n
    // because Init asks for 0, 1, 2 and so on without gaps.
    if (n < storages.size())
        storages[n] = panel;
    else
        storages.emplace_back(panel);
    return panel;
}

void Test_Storages::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Storage) return;
    auto* c = AnimContextAs<StorageAnimContext>(e.context, "storage request");
    if (!c) return;
    auto found = dic.find(c->areaID);
    if (found == dic.end() || !found->second) return;
    found->second->ChagneState(*c);
}

void Test_Storages::OnMMEvent(const AreaEvent& e) {
    if (e.type != CommonEventType::Unlock) return;
    auto found = dic.find(e.areaID);
    if (found == dic.end() || !found->second) return;
    Debuger::Log("储存 区域id=" + e.areaID + "的存储区解锁了", 1);
    // A full Init, not just new amounts, because the gray of a locked area is set only there.
    found->second->Init(e.areaID);
}

}  // namespace Brenlow::UI
