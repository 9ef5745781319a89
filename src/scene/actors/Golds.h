#pragma once

#include "core/OnCallback.h"
#include "scene/BaseRes.h"

namespace Brenlow::Game {

// The coin pop-up over the reception and the machines, taken from the gold pool.
class Golds : public BaseRes {
public:
    std::string GetResName() const override { return "gold"; }

    // Shows the pop-up and plays its collect clip once, then calls back. Ignored (never calling back)
    // while the clip of an earlier call still runs.
    void ShowGetGold(Quorvel::Delegate::OnCallback<> onCallback);
    void OnDestroy() override;

private:
    bool m_playing = false;
};

}  // namespace Brenlow::Game
