#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class TextMesh;
}  // namespace Engine

namespace Brenlow::Game {

class GamePresenter;

// Walking actors carry their "Lv" label with them, and where a crew or a row of carriers bunches up the
// labels run into each other ("Lv100Lv100"). Each frame the labels are taken in a fixed order, each
// starts at its own place under its actor, and one that would run into a label already placed steps
// down, a line at a time, until it is clear: every level stays readable. A label goes back to its own
// place once its actor steps apart. Labels whose object is not shown take no room. A label that would
// lie under or beside what the HUD draws over the map (`covered`, world rectangles) is not drawn: half
// hidden, or next to a button's own label, it would read as part of the HUD ("ManagersLv80").
class LevelLabelSpacing {
public:
    // Room kept clear round the HUD's rectangles, in screen pixels at the 1080 x 1920 reference.
    static constexpr float kHudMargin = 12.0f;

    // Places each label of `labels` (in priority order) by the rule above.
    void Space(const std::vector<Engine::TextMesh*>& labels, const std::vector<Engine::Rect>& covered = {});
    // The labels of the presenter's field workers, then of its porters on foot and vehicles, each group
    // in the order of its registry keys.
    static std::vector<Engine::TextMesh*> WalkingLabels(const GamePresenter& presenter);
    // The world rectangles the HUD covers as `camera` sees the map, each grown by kHudMargin.
    static std::vector<Engine::Rect> HudCover(const Engine::Camera* camera);

private:
    // A label's own place under its actor (its local position when first seen).
    struct Home {
        Engine::Ref<Engine::TextMesh> label;
        Engine::Vector3 local;
    };
    Engine::Vector3 HomeOf(Engine::TextMesh& label);

    std::vector<Home> homes_;
};

}  // namespace Brenlow::Game
