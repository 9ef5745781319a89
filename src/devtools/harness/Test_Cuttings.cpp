/*
 * Pairs the saved cutting machines with items and passes each event on to the item of its area id.
 * Init fills dic, which both handlers search, so until it has run no event reaches an item. A
 * cutting request with an unknown id is logged, while an area event with one is dropped silently.
 */
#include "devtools/harness/Test_Cuttings.h"

#include "core/Debuger.h"
#include "events/EventRegister.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

void Test_Cuttings::Awake() {
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    EventRegister::MMEventStartListening<AreaEvent>(this);
}

void Test_Cuttings::Init() {
    dic.clear();
    CuttingInfoSet* machines = SaveInfoManager::I()->CuttingInfo_Save();
    const size_t n = machines->size();
    if (n > items.size()) {
        Debuger::LogError("切割机 " + std::to_string(n) + " machines and " + std::to_string(items.size()) +
                          " items; items added");
        Engine::Transform* parent = itemRoot ? itemRoot.Get() : transform();
        while (items.size() < n) items.emplace_back(Test_Cutting::Create(parent, itemWidth));
    }
    size_t i = 0;
    for (auto& [id, record] : *machines) {
        // The index moves on even for a null item, so pairing stays by position: if the second of
        // three items is null, the third record still gets the third item.
        Test_Cutting* item = items[i++].Get();
        if (!item) continue;
        dic[id] = item;
        item->Init(&record);
    }
    // Carries on from the last index used: with 2 machines and 5 items, items 2 to 4 are hidden.
    for (; i < items.size(); ++i)
        if (items[i]) items[i]->gameObject()->SetActive(false);
}

Test_Cutting* Test_Cuttings::ItemOf(const std::string& areaID) const {
    const Engine::Ref<Test_Cutting>* item = dic.TryGet(areaID);
    return item ? item->Get() : nullptr;
}

void Test_Cuttings::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Cutting || !e.context) return;
    Test_Cutting* item = ItemOf(e.context->areaID);
    if (!item) {
        Debuger::LogError("切割机无此ID！");
        return;
    }
    if (auto* cutting = AnimContextAs<CuttingAnimContext>(e.context, "A cutting request"))
        item->ChangeState(*cutting);
}

void Test_Cuttings::OnMMEvent(const AreaEvent& e) {
    if (Test_Cutting* item = ItemOf(e.areaID)) item->ChangeState(e);
}

}  // namespace Brenlow::UI
