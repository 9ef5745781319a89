#pragma once

#include <memory>

#include "events/anim/PeelingAnimContext.h"
#include "save/SaveSets.h"
#include "scene/FactoryFamilyControl.h"
#include "scene/WoodPeel.h"

namespace Brenlow::Game {

// The peeling line: plays each peeling step the simulation asks for on its machine and the machine's two
// workers and answers it with the very record it came with; at scene start it restores every peeling
// machine from the save and plays again the step each operator was left in. The step is chosen by the
// operator's saved state, not by the request's type.
//
//   state 1  fetch: run to the log pile, pick a log up              answered 0.3 s after arriving
//   state 2  carry it to the machine and put it down, load it       answered when the loading clip ends
//   state 3  peel                                                   answered with the coin pop-up
//   state 4  pick the peeled log up and carry it to the output pile answered on arrival (the machine
//                                                                   goes idle 0.333 s after the request)
//   state 5  put it down                                            answered 0.5 s later
//   state 6  wait at the full output pile                           answered on arrival
class PeelingControl
    : public FactoryFamilyControl<WoodPeel, PeelingAnimContext, Brenlow::UI::PeelingInfoSet, true> {
public:
    using FactoryFamilyControl::FactoryFamilyControl;

    void OnStateChange(const std::shared_ptr<PeelingAnimContext>& data) override;

protected:
    Brenlow::UI::PeelingInfoSet* SavedSet() const override;
};

}  // namespace Brenlow::Game
