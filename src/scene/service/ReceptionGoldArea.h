#pragma once

#include "core/OnCallback.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The reception's coin pile, tapped through the game layer's own tap test; its coin heaps come with the
// reception's scene. With no heap shown, hiding the coins ends at once.
class ReceptionGoldArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "ReceptionGoldArea"; }
    void OnAwake() override { m_Customize_Event = true; }

    // Hides every shown coin heap, then calls back.
    void HideGold(Quorvel::Delegate::OnCallback<> onCallback) {
        if (onCallback) onCallback();
    }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
    }
};

}  // namespace Brenlow::Game
