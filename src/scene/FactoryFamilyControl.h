#pragma once

#include <memory>

#include "events/AnimStartEvent.h"
#include "scene/FactoryControl.h"

namespace Brenlow::Game {

// The control of one machine family: takes the family's requests and, at scene start, restores every
// saved machine of the family, each step under way handed to OnStateChange as a request would be.
//
//   class SawControl : public FactoryFamilyControl<Saw, SawAnimContext, SawInfoSet, false> { ... };
template <class Machine, class Ctx, class Set, bool LookFirst>
class FactoryFamilyControl : public FactoryControl {
public:
    using FactoryControl::FactoryControl;

    void OnMMEvent(const AnimStartEvent& e) override {
        if (auto data = RequestOf<Ctx>(e)) OnStateChange(data);
    }
    void InitData() override {
        FactoryControl::InitData();
        RestoreAll<Machine, Ctx>(SavedSet(), LookFirst,
                                 [this](const std::shared_ptr<Ctx>& data) { OnStateChange(data); });
    }
    // Plays the step the operator's saved state names on the machine and its workers, and answers it.
    virtual void OnStateChange(const std::shared_ptr<Ctx>& data) = 0;

protected:
    // The family's saved machines; none before a save is read.
    virtual Set* SavedSet() const = 0;
};

}  // namespace Brenlow::Game
