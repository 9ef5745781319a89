/*
 * Lists the hired managers as copies of one template button. Init adds an item per saved manager,
 * and a later Show request for a normal manager adds one through ShowItem; both get their copy
 * from GetItem. Neither checks for an item already listed, so a second Init would list every
 * manager again.
 */
#include "devtools/harness/Test_Managers.h"

#include <algorithm>

#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/EventRegister.h"
#include "events/anim/ManagerAnimContext.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

Test_Managers* Test_Managers::Create(Engine::Transform* parent, float width, float height) {
    namespace W = HarnessWidgets;
    Engine::UI::RectTransform* rt = W::Node("Managers", parent, {0.0f, 1.0f}, {}, {width, height});
    Engine::GameObject* go = rt->gameObject();
    // Awake starts the listening, so the object stays inactive until the items' parent and the
    // template are set.
    go->SetActive(false);
    W::Fill(rt, W::Paper);
    W::Label(rt, "Heading", 22, {0.0f, -2.0f}, {width, 34.0f})->SetText("经理");
    constexpr float Spacing = 6.0f;
    // The last column needs no gap after it, hence the added Spacing: a width of 400 gives 394 /
    // 78, so 5 columns that take up 384. A very narrow list still gets one.
    const int Columns =
        std::max(1, static_cast<int>((width - 12.0f + Spacing) / (Test_Manager::Width + Spacing)));
    Engine::UI::RectTransform* items =
        W::Node("Items", rt, {0.5f, 1.0f}, {0.0f, -38.0f},
                {Columns * Test_Manager::Width + (Columns - 1) * Spacing, height - 44.0f});
    W::Grid(items, {Test_Manager::Width, Test_Manager::Height}, {Spacing, Spacing}, Columns);
    auto* list = go->AddComponent<Test_Managers>();
    list->m_Self = items;
    // The template hangs beside the grid, not inside it, so it takes no cell.
    list->m_Item = Test_Manager::Create(rt);
    list->m_Item->gameObject()->SetActive(false);
    go->SetActive(true);
    return list;
}

void Test_Managers::Awake() {
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    _itemList.clear();
}

void Test_Managers::Init() {
    SaveInfoManager* save = SaveInfoManager::I();
    ManagerInfoSet* managers = save ? save->ManagerInfo_Save() : nullptr;
    if (!managers) return;
    for (const ManagerDetailInfo& m : *managers)
        if (Test_Manager* item = GetItem()) item->SetInfo(m.ID);
}

Test_Manager* Test_Managers::GetItem() {
    if (!m_Item) {
        Debuger::LogError("manager list has no item template");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(m_Item->gameObject(), m_Self.Get());
    copy->SetActive(true);
    auto* item = copy->GetComponent<Test_Manager>();
    _itemList.emplace_back(item);
    return item;
}

void Test_Managers::ShowItem(int managerID) {
    SaveInfoManager* save = SaveInfoManager::I();
    ManagerInfoSet* managers = save ? save->ManagerInfo_Save() : nullptr;
    if (!managers) return;
    // The id must be in the saved set; an unknown one adds no item.
    for (const ManagerDetailInfo& m : *managers) {
        if (m.ID != managerID) continue;
        if (Test_Manager* item = GetItem()) item->SetInfo(m.ID);
        return;
    }
}

void Test_Managers::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Manager) return;
    auto* c = AnimContextAs<ManagerAnimContext>(e.context, "manager request");
    if (!c || c->type != ManagerType::NormalManager || c->state != ManagerState::Show) return;
    ShowItem(c->ID);
}

}  // namespace Brenlow::UI
