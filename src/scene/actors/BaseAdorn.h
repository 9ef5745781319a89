#pragma once

#include "core/AdornType.h"
#include "engine/core/Component.h"

namespace Brenlow::Game {

// A decorative tree of the scenery pools.
class BaseAdorn : public Engine::Component {
public:
    Brenlow::HomeUI::AdornType m_AdornType = Brenlow::HomeUI::AdornType::AdornTree;

    template <class V>
    void Fields(V& v) {
        v("m_AdornType", m_AdornType);
    }
};

}  // namespace Brenlow::Game
