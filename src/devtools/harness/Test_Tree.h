#pragma once

#include <string>

#include "core/RecordRef.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/anim/ForestAnimContext.h"
#include "save/Tree.h"
#include "save/Worker.h"

namespace Brenlow::UI {

// One tree of a forest panel: its id, the worker at it and its state as a colour. A tree waiting to be
// planted is answered with StartPlanting 3 s after each time the cell shows it.
class Test_Tree : public Engine::Component {
public:
    static constexpr float PlantingDelay = 3.0f;

    // Scene data.
    Engine::Ref<Engine::UI::Image> process;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Text> idText;

    // A cell of its own below `parent`, hidden until a tree is shown in it.
    static Test_Tree* Create(Engine::Transform* parent);

    // Shows the cell with the tree.
    void Init(Tree* tree);
    // Shows the tree's state; a tree other than the cell's own is refused (logged).
    void ChangeState(Tree* tree, Worker* worker);

    Tree* ShownTree() const { return tree.get(); }
    UITreeState State() const;
    std::string areaID() const;

private:
    void SendEndAnim(ForestAnimType type, float second);

    RecordRef<Tree> tree;
};

}  // namespace Brenlow::UI
