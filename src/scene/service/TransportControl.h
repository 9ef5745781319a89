#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

class TransportArea;

// The truck yards' control: when the scene is set up it parks an empty truck, facing Left, in every slot
// of every built yard (level 1 or more), and a yard built later in the run gets its trucks when it is
// unlocked or levelled up.
class TransportControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    void InitData() override;
    void OnMMEvent(const AreaEvent& e) override;
    using BaseControl::OnMMEvent;

    void InitTransportAreaState();

private:
    void Park(TransportArea& yard);
};

}  // namespace Brenlow::Game
