#pragma once

#include <memory>

#include "events/anim/CuttingAnimContext.h"
#include "save/SaveSets.h"
#include "scene/CuttingMachine.h"
#include "scene/FactoryFamilyControl.h"

namespace Brenlow::Game {

// The saw lines: plays each cutting step the simulation asks for on its machine and the machine's two
// workers and answers it with the very record it came with; at scene start it restores every saw from
// the save and plays again the step each operator was left in. The step is chosen by the operator's
// saved state (the simulation sets it before each request), not by the request's type.
//
//   state 1  fetch: run to the input pile, pick a log up          answered 0.23 s after arriving
//   state 2  carry it to the machine and put it down, load it     answered when the loading clip ends
//   state 3  cut                                                  answered with the coin pop-up
//   state 4  pick the product up and carry it to the output pile  answered on arrival
//   state 5  put it down                                          answered 0.5 s later
//   state 6  wait at the full output pile                         answered on arrival (the simulation
//                                                                 ignores that answer)
class CuttingControl
    : public FactoryFamilyControl<CuttingMachine, CuttingAnimContext, Brenlow::UI::CuttingInfoSet, false> {
public:
    using FactoryFamilyControl::FactoryFamilyControl;

    void OnStateChange(const std::shared_ptr<CuttingAnimContext>& data) override;

protected:
    Brenlow::UI::CuttingInfoSet* SavedSet() const override;
};

}  // namespace Brenlow::Game
