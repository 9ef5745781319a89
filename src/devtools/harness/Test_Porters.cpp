/*
 * Spreads the saved porter routes over a row of panels and forwards events to them. Init binds one
 * panel to each route and records it in dic under the area id; both event handlers look the panel
 * up there and ignore areas it does not hold. Panels are reused in order, copied from the first
 * when they run out, and hidden when left over.
 */
#include "devtools/harness/Test_Porters.h"

#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "events/EventRegister.h"
#include "events/anim/AnimEventContext.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

Test_Porters* Test_Porters::Create(Engine::Transform* parent, int count) {
    namespace W = HarnessWidgets;
    constexpr float Spacing = 8.0f;
    // There is one gap fewer than panels: three take 3 * 170 + 2 * 8 = 526.
    const float width = count * Test_Porter::Width + (count - 1) * Spacing;
    Engine::UI::RectTransform* rt =
        W::Node("Porters", parent, {0.5f, 1.0f}, {}, {width, Test_Porter::Height});
    W::Grid(rt, {Test_Porter::Width, Test_Porter::Height}, {Spacing, Spacing}, count);
    auto* group = rt->gameObject()->AddComponent<Test_Porters>();
    for (int i = 0; i < count; ++i) group->porters.emplace_back(Test_Porter::Create(rt));
    return group;
}

void Test_Porters::Init() {
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    EventRegister::MMEventStartListening<AreaEvent>(this);
    dic.clear();
    SaveInfoManager* save = SaveInfoManager::I();
    PorterInfoSet* routes = save ? save->PorterInfo_Save() : nullptr;
    size_t n = 0;
    if (routes) {
        for (auto& [areaID, record] : *routes) {
            Test_Porter* panel = PanelAt(n);
            if (!panel) break;
            panel->Init(&record);
            dic[record.areaID] = panel;
            ++n;
        }
    }
    // n is now the number of routes bound, so the panels from there on have no route. Without a
    // save n is 0 and the whole group is hidden.
    for (size_t i = n; i < porters.size(); ++i)
        if (porters[i]) porters[i]->gameObject()->SetActive(false);
}

Test_Porter* Test_Porters::PanelAt(size_t n) {
    if (n < porters.size() && porters[n]) {
        porters[n]->gameObject()->SetActive(true);
        return porters[n].Get();
    }
    Test_Porter* first = porters.empty() ? nullptr : porters.front().Get();
    if (!first) {
        Debuger::LogError("porter group has no panel to copy");
        return nullptr;
    }
    Debuger::Log("搬运 面板不够，复制第" + std::to_string(n + 1) + "个", 1);
    Engine::GameObject* copy = Engine::Object::Instantiate(first->gameObject(), first->transform()->parent());
    copy->SetActive(true);
    auto* panel = copy->GetComponent<Test_Porter>();
    // A slot whose panel is gone is filled in place, which keeps the index equal to the route's
    // position. Otherwise the copy is appended; Init asks for 0, 1, 2 and so on, so n is then the
    // size of the vector.
    if (n < porters.size())
        porters[n] = panel;
    else
        porters.emplace_back(panel);
    return panel;
}

void Test_Porters::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Porter) return;
    auto* c = AnimContextAs<PorterAnimContext>(e.context, "porter request");
    if (!c) return;
    auto found = dic.find(c->areaID);
    if (found == dic.end() || !found->second) return;
    found->second->ChangeState(*c);
}

void Test_Porters::OnMMEvent(const AreaEvent& e) {
    auto found = dic.find(e.areaID);
    if (found == dic.end() || !found->second) return;
    SaveInfoManager* save = SaveInfoManager::I();
    PorterInfoSet* routes = save ? save->PorterInfo_Save() : nullptr;
    // The record is looked up again instead of reusing the panel's own reference. If the route is
    // no longer saved, null is passed and the panel drops its record and hides its rows.
    found->second->Init(routes ? routes->TryGet(e.areaID) : nullptr);
}

}  // namespace Brenlow::UI
