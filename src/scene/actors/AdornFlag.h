#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Brenlow::Game {

// A scenery place's memory of the tree last shown in it: its look and its detail choice.
class AdornFlag : public Engine::Component {
public:
    std::string m_flag;
    bool m_useLow = false;

    template <class V>
    void Fields(V& v) {
        v("m_flag", m_flag);
        v("m_useLow", m_useLow);
    }
};

}  // namespace Brenlow::Game
