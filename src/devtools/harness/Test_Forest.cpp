/*
 * Shows the trees of one forest and answers the requests made about them. Init maps tree ids to
 * cells, and later state changes find their cell through that map. Requests come in as
 * AnimStartEvent; a felled tree is answered through SendEndAnim after a delay, and trees being cut
 * are answered by the poll in OnUpdate. Listening and polling are tied to the panel being enabled.
 */
#include "devtools/harness/Test_Forest.h"

#include <memory>

#include "core/Debuger.h"
#include "events/AnimEndEvent.h"
#include "events/EventRegister.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

void Test_Forest::Awake() {
    BindButton(selfBtn.Get(), &Test_Forest::BtnOnClick);
}

void Test_Forest::OnEnable() {
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    RegisterUpdateable(this);
}

void Test_Forest::OnDisable() {
    EventRegister::MMEventStopListening<AnimStartEvent>(this);
    DeregisterUpdateable(this);
}

void Test_Forest::Init(const std::string& id) {
    areaID = id;
    // The cells are hidden and the map is cleared before the lookup, so an unknown id leaves an
    // empty panel and not the trees of the forest shown before.
    for (const auto& cell : treeList)
        if (cell) cell->gameObject()->SetActive(false);
    treeDic.clear();
    ForestDetailInfo* forest = SaveInfoManager::I()->GetForestAreaInfo(id);
    if (!forest) {
        Debuger::LogError("森林 无此区域:" + id);
        return;
    }
    if (forest->trees.size() > treeList.size()) {
        Debuger::LogError("森林 " + id + " has " + std::to_string(forest->trees.size()) + " trees and " +
                          std::to_string(treeList.size()) + " cells; cells added");
        Engine::Transform* parent = cellRoot ? cellRoot.Get() : transform();
        while (treeList.size() < forest->trees.size()) treeList.emplace_back(Test_Tree::Create(parent));
    }
    for (size_t i = 0; i < forest->trees.size(); ++i) {
        Tree& tree = forest->trees[i];
        Test_Tree* cell = treeList[i].Get();
        if (!cell) continue;
        treeDic[tree.ID] = cell;
        cell->Init(&tree);
        // The last three digits of the id set the cell's place among its siblings: tree 2017 goes
        // to index 17, whatever its position in the saved list.
        cell->transform()->SetSiblingIndex(tree.ID % 1000);
    }
}

Test_Tree* Test_Forest::CellOf(int treeID) const {
    const Engine::Ref<Test_Tree>* cell = treeDic.TryGet(treeID);
    return cell ? cell->Get() : nullptr;
}

void Test_Forest::ChangeTreeState(Tree* tree, Worker* worker) {
    // A null tree takes the same path as an id without a cell: it is logged and nothing is drawn.
    Test_Tree* cell = tree ? CellOf(tree->ID) : nullptr;
    if (!cell) {
        Debuger::LogError("无此树ID");
        return;
    }
    cell->ChangeState(tree, worker);
}

void Test_Forest::OnMMEvent(const AnimStartEvent& e) {
    if (!e.context || e.context->areaID != areaID) return;
    // The event's animType is not tested. This cast is what separates forest requests from others
    // that carry the same area id.
    auto* forest = dynamic_cast<ForestAnimContext*>(e.context.get());
    if (!forest) return;
    Tree* tree = forest->tree.get();
    Worker* worker = forest->worker.get();
    switch (forest->type) {
        case ForestAnimType::CuttingTree:
            Debuger::Log("森林 AnimStartType.CuttingTree", 3);
            ChangeTreeState(tree, worker);
            break;
        case ForestAnimType::CuttingDownTree: {
            Debuger::Log("森林 AnimStartType.CuttingDownTree", 3);
            ChangeTreeState(tree, worker);
            // The callback shares ownership of the request, so its context is still there when the
            // delay is over. The static_cast in it is valid because the dynamic_cast above
            // succeeded on this same object.
            std::shared_ptr<AnimEventContext> request = e.context;
            Engine::Ref<Test_Forest> self(this);
            SendEndAnim(ForestAnimType::CuttingDownTree, tree, CutDownDelay, [self, request] {
                auto* context = static_cast<ForestAnimContext*>(request.get());
                Tree* felled = context->tree.get();
                Test_Forest* panel = self.Get();
                if (!felled || !panel) return;
                // The record is changed before the redraw, because ChangeTreeState hands this same
                // record to the cell.
                felled->state = UITreeState::Space;
                felled->workerID = -1;
                panel->ChangeTreeState(felled, context->worker.get());
            });
            break;
        }
        case ForestAnimType::WaitCutting:
            Debuger::Log("森林 AnimStartType.WaitCutting", 3);
            ChangeTreeState(tree, worker);
            break;
        case ForestAnimType::StartPlanting:
            Debuger::Log("森林 AnimStartType.StartPlanting", 3);
            ChangeTreeState(tree, worker);
            break;
        case ForestAnimType::StartGrowing:
            Debuger::Log("森林 AnimStartType.StartGrowing", 3);
            ChangeTreeState(tree, worker);
            // The simulation pays for the planting itself; the panel only reports it.
            Debuger::Log("森林 播种完树获得 " + forest->coin.ToString() + " 金币", 3);
            break;
        case ForestAnimType::EndGrowing:
            Debuger::Log("森林 AnimStartType.EndGrowing", 3);
            ChangeTreeState(tree, worker);
            break;
        // These two requests change no tree, so the cells stay as they are.
        case ForestAnimType::AddHarvest:
        case ForestAnimType::AddPlanter:
            break;
    }
}

// The context is made in a callback, which reads areaID from the panel when it runs, not when the
// request came in, and gives null if the panel is gone by then. The tree travels as a RecordRef
// instead of a raw pointer.
void Test_Forest::SendEndAnim(ForestAnimType type, Tree* tree, float second, std::function<void()> complete) {
    Engine::Ref<Test_Forest> self(this);
    RecordRef<Tree> answered(tree);
    SendAnswer(
        UIAnimType::Forest, second,
        [self, type, answered]() -> std::shared_ptr<AnimEventContext> {
            if (!self) return nullptr;
            auto context = std::make_shared<ForestAnimContext>();
            context->type = type;
            context->areaID = self->areaID;
            context->tree = answered.get();
            return context;
        },
        std::move(complete));
}

void Test_Forest::OnUpdate(float at, float) {
    timer1 += at;
    if (timer1 <= PollSeconds) return;
    // Resetting to zero drops the overshoot: with ticks of 0.4 s the poll runs on every third
    // tick, at 1.2 s. A sum of exactly 1.0 does not fire yet.
    timer1 = 0.0f;
    // The answers run the simulation inside them; the map itself never changes outside Init.
    for (const auto& [id, cell] : treeDic) {
        Tree* tree = cell ? cell->ShownTree() : nullptr;
        // The state is read just before each answer, not collected up front, since an answer given
        // earlier in this loop may have changed it.
        if (!tree || tree->state != UITreeState::Cutting) continue;
        auto context = std::make_shared<ForestAnimContext>();
        context->type = ForestAnimType::CuttingTree;
        context->areaID = tree->areaID;
        context->tree = tree;
        AnimEndEvent::Trigger(UIAnimType::Forest, context);
    }
}

void Test_Forest::BtnOnClick() {
    Engine::Ref<Test_Forest> self(this);
    OpenAreaWindow(AreaType::Forest, areaID, true, {[self] {
                       if (self) self->ForestLevelUp();
                   }});
}

}  // namespace Brenlow::UI
