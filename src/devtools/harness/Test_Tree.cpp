/*
 * Shows one tree in a cell and answers the single state that needs it, WaitForPlant. Init shows
 * the cell, binds it to a tree and calls ChangeState, which sets colour and worker text by state.
 * ChangeState accepts only a tree with the bound tree's ID, so Init has to come first. SendEndAnim
 * gives TestPanel::SendAnswer a function that builds the answer from whatever the cell holds when
 * it is called.
 */
#include "devtools/harness/Test_Tree.h"

#include <memory>

#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestPanel.h"
#include "engine/core/GameObject.h"
#include "events/AnimEndEvent.h"

namespace Brenlow::UI {

namespace W = HarnessWidgets;

namespace {

// The worker text of a tree: its worker's id, none below 0.
std::string WorkerText(const Tree& tree) {
    // 0 is a valid worker and shows as "0"; -1 gives an empty text.
    return tree.workerID < 0 ? std::string() : std::to_string(tree.workerID);
}

}  // namespace

Test_Tree* Test_Tree::Create(Engine::Transform* parent) {
    Engine::UI::RectTransform* rt = W::Node("Tree", parent, {0.0f, 1.0f}, {}, {60.0f, 72.0f});
    Engine::UI::Image* state = W::Fill(rt, TestColors::Gray);
    auto* cell = rt->gameObject()->AddComponent<Test_Tree>();
    cell->process = state;
    cell->idText = W::Label(rt, "ID", 17, {0.0f, -4.0f}, {60.0f, 30.0f}, W::DarkInk);
    cell->text = W::Label(rt, "Worker", 15, {0.0f, -38.0f}, {60.0f, 30.0f}, W::DarkInk);
    rt->gameObject()->SetActive(false);
    return cell;
}

UITreeState Test_Tree::State() const {
    const Tree* t = tree.get();
    // An empty cell also reports CouldCut, so use ShownTree to tell it from a cell with a tree
    // ready to cut.
    return t ? t->state : UITreeState::CouldCut;
}

std::string Test_Tree::areaID() const {
    const Tree* t = tree.get();
    return t ? std::string(t->areaID) : std::string();
}

void Test_Tree::Init(Tree* shown) {
    gameObject()->SetActive(true);
    // Bound before ChangeState is called, since that compares IDs with this tree. A null tree
    // unbinds the cell and leaves its texts and colour as they were.
    tree = shown;
    if (!shown) return;
    W::SetText(idText.Get(), std::to_string(shown->ID));
    // Matters for CuttingDown, where ChangeState leaves the text alone; the other states write it
    // again.
    W::SetText(text.Get(), WorkerText(*shown));
    ChangeState(shown, nullptr);
}

void Test_Tree::ChangeState(Tree* shown, Worker*) {
    Tree* own = tree.get();
    // Compares IDs and not addresses, so another record of the same tree is accepted and becomes
    // the bound one below.
    if (!shown || !own || shown->ID != own->ID) {
        Debuger::Log("树ID分配错误", 4);
        return;
    }
    tree = shown;
    Engine::UI::Image* image = process.Get();
    switch (shown->state) {
        case UITreeState::CouldCut:
            W::SetColor(image, TestColors::Green);
            W::SetText(text.Get(), "");
            break;
        case UITreeState::Cutting:
            W::SetColor(image, TestColors::Yellow);
            W::SetText(text.Get(), WorkerText(*shown));
            break;
        // Keeps the colour and worker text the cell already has.
        case UITreeState::CuttingDown:
            break;
        case UITreeState::Space:
            W::SetColor(image, TestColors::Gray);
            W::SetText(text.Get(), "");
            break;
        case UITreeState::Planting:
            W::SetColor(image, TestColors::White);
            W::SetText(text.Get(), WorkerText(*shown));
            break;
        case UITreeState::Growing:
            W::SetColor(image, TestColors::Red);
            W::SetText(text.Get(), "");
            break;
        case UITreeState::WaitForPlant:
            W::SetColor(image, TestColors::Cyan);
            W::SetText(text.Get(), WorkerText(*shown));
            SendEndAnim(ForestAnimType::StartPlanting, PlantingDelay);
            break;
        case UITreeState::WaitForCutDown:
            // The same gray as Space, but here the worker's id is written as well.
            W::SetColor(image, TestColors::Gray);
            W::SetText(text.Get(), WorkerText(*shown));
            break;
    }
}

void Test_Tree::SendEndAnim(ForestAnimType type, float second) {
    // The function below may be called after the cell is gone, so it holds a Ref it can test
    // instead of a bare this.
    Engine::Ref<Test_Tree> self(this);
    TestPanel::SendAnswer(*this, UIAnimType::Forest, second,
                          [self, type]() -> std::shared_ptr<AnimEventContext> {
                              Test_Tree* cell = self.Get();
                              // No context is built once the cell or its tree is gone.
                              if (!cell || !cell->tree.get()) return nullptr;
                              auto context = std::make_shared<ForestAnimContext>();
                              context->type = type;
                              // Tree and area are read when the answer is built; only the type is
                              // fixed at the call.
                              context->tree = cell->tree.get();
                              context->areaID = cell->areaID();
                              return context;
                          });
}

}  // namespace Brenlow::UI
