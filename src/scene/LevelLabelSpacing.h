#pragma once

#include <vector>

namespace Engine {
class TextMesh;
}

namespace Brenlow::Game {

class GamePresenter;

// Walking actors carry their "Lv" label with them, and where a crew or a row of forklifts bunches up the
// labels run into each other ("Lv100Lv100"). Each frame the labels are taken in a fixed order and one is
// drawn only when its text stays clear of every label already drawn; the others wait, hidden, until
// their actor steps apart. Labels whose object is not shown take no room.
struct LevelLabelSpacing {
    // Shows or hides each label of `labels` (in priority order) by the rule above.
    static void Space(const std::vector<Engine::TextMesh*>& labels);
    // The labels of the presenter's field workers, then of its porters on foot and vehicles, each group
    // in the order of its registry keys.
    static std::vector<Engine::TextMesh*> WalkingLabels(const GamePresenter& presenter);
};

}  // namespace Brenlow::Game
