#pragma once

#include <string>
#include <vector>

#include "core/IUpdateable.h"
#include "core/OrderedMap.h"
#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Tree.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

// The panel of one forest: a cell per tree. It answers the forest's requests: a felled tree after 3 s, a
// tree waiting for its planter through its cell, and every tree being cut once a second by its poll.
class Test_Forest : public TestPanel, public MMEventListener<AnimStartEvent>, public IUpdateable {
public:
    static constexpr float CutDownDelay = 3.0f;
    static constexpr float PollSeconds = 1.0f;

    // Scene data: the cells, where new ones go, and the panel's button.
    std::vector<Engine::Ref<Test_Tree>> treeList;
    Engine::Ref<Engine::Transform> cellRoot;
    Engine::Ref<Engine::UI::Button> selfBtn;

    InitSlot Slot() const override { return InitSlot::Forest; }
    void InitPanel() override { Init(startAreaID); }

    // Shows the forest's saved trees, one cell each (more cells are made when the scene has too few).
    void Init(const std::string& id);
    void ChangeTreeState(Tree* tree, Worker* worker);
    void BtnOnClick();
    void ForestLevelUp() {}

    const std::string& AreaID() const { return areaID; }
    // The cell of a tree id, or null.
    Test_Tree* CellOf(int treeID) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnUpdate(float at, float pt) override;

private:
    void SendEndAnim(ForestAnimType type, Tree* tree, float second, std::function<void()> complete);

    std::string areaID;
    OrderedMap<int, Engine::Ref<Test_Tree>> treeDic;
    float timer1 = 0.0f;
};

}  // namespace Brenlow::UI
