/*
 * Builds a grid with one Test_Cave for each saved cave by copying a template. Create makes the
 * list and the template; Init hides the template, then has GetItem make a copy per record and
 * gives it the cave's ids.
 */
#include "devtools/harness/Test_Caves.h"

#include <algorithm>

#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/EventRegister.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI::ForTest {

Test_Caves* Test_Caves::Create(Engine::Transform* parent, float width) {
    namespace W = HarnessWidgets;
    Engine::UI::RectTransform* rt = W::Node("Caves", parent, {0.0f, 1.0f}, {}, {width, Test_Cave::Height});
    Engine::GameObject* go = rt->gameObject();
    go->SetActive(false);
    // The added 8 makes up for the last column having no gap after it: a width of 744 gives 752 /
    // 188 = 4 columns, where 744 / 188 would round down to 3. A list narrower than one item still
    // gets one column.
    W::Grid(rt, {Test_Cave::Width, Test_Cave::Height}, {8.0f, 8.0f},
            std::max(1, static_cast<int>((width + 8.0f) / (Test_Cave::Width + 8.0f))));
    auto* list = go->AddComponent<Test_Caves>();
    list->m_Self = rt;
    list->m_Item = Test_Cave::Create(rt);  // hidden by Init: the grid lays out the copies only
    go->SetActive(true);
    return list;
}

void Test_Caves::Awake() {
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    _itemList.clear();
}

void Test_Caves::Init() {
    if (m_Item) m_Item->gameObject()->SetActive(false);
    SaveInfoManager* save = SaveInfoManager::I();
    MineralCaveInfoSet* caves = save ? save->MineralCaveInfo_Save() : nullptr;
    if (!caves) return;
    // Copies are added to those already in the list, so this relies on Init running once.
    for (const MineralCaveDetailInfo& cave : *caves)
        if (Test_Cave* item = GetItem()) item->SetInfo(cave.areaID, cave.mineralId);
}

Test_Cave* Test_Caves::GetItem() {
    if (!m_Item) {
        Debuger::LogError("cave list has no item template");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Object::Instantiate(m_Item->gameObject(), m_Self.Get());
    // The template was hidden by Init and its copy starts out the same way, so the copy has to be
    // switched on.
    copy->SetActive(true);
    auto* item = copy->GetComponent<Test_Cave>();
    _itemList.emplace_back(item);
    return item;
}

void Test_Caves::OnMMEvent(const AnimStartEvent& /*e*/) {}

}  // namespace Brenlow::UI::ForTest
