#pragma once

#include "core/AdornType.h"
#include "core/ICameraState.h"
#include "engine/core/Component.h"

namespace Engine {
class Transform;
}

namespace Brenlow::Game {

// The scenery places of one kind of tree (its children): after every camera move or zoom each place is
// switched on when it lies near the view and off otherwise; a place that comes on borrows a tree from the
// pool, one that goes off gives its tree back and remembers its look.
class AdornManager : public Engine::Component, public ICameraState {
public:
    Brenlow::HomeUI::AdornType m_AdornType = Brenlow::HomeUI::AdornType::AdornTree;

    void Awake() override;
    void OnDestroy() override;

    // Culls the places by the camera's view; the zoom ratio is not used.
    void OnCameraStateChange(Engine::Camera* gameCamera, float orthographicRatio) override;
    // Switches one place on or off, borrowing or returning its tree.
    void OnChildItemActiveChange(Engine::Transform* place, bool active);

    // Whether a world point lies strictly inside the view of the camera widened by the margin: the
    // larger of a quarter of the view's height and the smallest camera size.
    static bool IsInView(Engine::Camera* camera, float x, float y, float minOrthographicSize);

    template <class V>
    void Fields(V& v) {
        v("m_AdornType", m_AdornType);
    }
};

}  // namespace Brenlow::Game
