#pragma once

#include <memory>
#include <string>

#include "save/Operator.h"
#include "scene/BaseSaveArea.h"
#include "scene/FactoryFamilyControl.h"

namespace Brenlow::Game {

// A machine line: plays each step the simulation asks for on its machine and the machine's two workers
// and answers it with the very record it came with; at scene start it restores every machine of the line
// from the save and plays again the step each operator was left in. The step is chosen by the operator's
// saved state (the simulation sets it before each request), not by the request's type.
//
//   state 1  fetch: run to the input pile, pick a log up          answered FetchWait after arriving
//   state 2  carry it to the machine and put it down, load it     answered when the loading clip ends
//   state 3  work                                                 answered with the coin pop-up
//   state 4  pick the product up and carry it to the output pile  answered on arrival (the machine goes
//                                                                 idle IdleWait after the request)
//   state 5  put it down                                          answered 0.5 s later
//   state 6  wait at the full output pile                         answered on arrival
//
// Kind is the line's record: its machine, request, saved set and worker types, the two waits, the goods
// the mobile worker holds, where the lines play differently, and the saved set's lookup.
template <class Kind>
class MachineControl : public FactoryFamilyControl<typename Kind::Machine, typename Kind::Context,
                                                   typename Kind::Set, Kind::LookFirst> {
    using Base = FactoryFamilyControl<typename Kind::Machine, typename Kind::Context, typename Kind::Set,
                                      Kind::LookFirst>;

public:
    using Base::Base;

    void OnStateChange(const std::shared_ptr<typename Kind::Context>& data) override;

protected:
    typename Kind::Set* SavedSet() const override { return Kind::Saved(); }
};

template <class Kind>
void MachineControl<Kind>::OnStateChange(const std::shared_ptr<typename Kind::Context>& data) {
    using Brenlow::UI::UIOperatorState;
    using A = typename Kind::Worker::Action;
    using Machine = typename Kind::Machine;
    constexpr UIAnimType kind = Kind::Context::Kind;
    constexpr float PutWait = 0.5f;
    constexpr auto In = Kind::InputGood;

    auto* machine = this->template FindMachine<Machine>(data);
    if (!machine) return;
    auto* mobile = Kind::MobileWorker(*machine);
    auto* fixed = Kind::FixedWorker(*machine);
    const auto& op = data->detailInfo->mOperator;
    const UIOperatorState state = op ? op->state : UIOperatorState::Free;
    const std::string target = op ? std::string(op->tarAreaID) : std::string();
    const auto product = Kind::CarriedProduct(*machine);
    auto answer = [data] { Base::Answer(kind, data); };

    switch (state) {
        case UIOperatorState::MoveToRes: {
            BaseSaveArea* pile = this->FindPile(kind, data, target, false);
            if (!pile) return;
            if (Kind::IdlesOnFetch) machine->FixWorkState(false, false, {});
            mobile->RunToPosition(In, A::Run, Base::FetchPoint(*pile), [this, mobile, answer] {
                this->WaitCallback(Kind::FetchWait, answer);
                mobile->FixOrientation(-1);
                mobile->SetWorkerDoType(In, A::PutUp, false,
                                        [mobile] { mobile->SetWorkerDoType(In, A::Idle, true, {}); });
            });
            break;
        }
        case UIOperatorState::MoveBack:
            machine->FixWorkState(false, false, {});
            mobile->RunToPosition(In, A::CarryRun, machine->GetTargetPos(), [machine, mobile, answer] {
                mobile->FixOrientation(1);
                mobile->SetSortLayer(1);
                mobile->SetWorkerDoType(In, A::PutDown, false, [machine, mobile, answer] {
                    mobile->SetSortLayer(0);
                    // Else the worker keeps the last frame of its put-down clip.
                    if (Kind::IdlesAfterLoading) mobile->SetWorkerDoType(In, A::Idle, true, {});
                    machine->PutDownWood(answer);
                });
            });
            break;
        case UIOperatorState::Producing:
            fixed->SetWorkerDoType(Kind::WorkGood, Kind::Worker::Work, false, {});
            mobile->SetWorkerDoType(Kind::WorkGood, Kind::Worker::Work, false, {});
            machine->FixWorkState(true, false, [this, machine, answer] {
                this->ShowMachineGold(*machine);
                answer();
            });
            break;
        case UIOperatorState::MoveToStorage: {
            BaseSaveArea* pile = this->FindPile(kind, data, target, true);
            if (!pile) return;
            const Engine::Vector3 to = Base::StorePoint(*pile);
            this->WaitCallback(Kind::IdleWait, [machine, mobile] {
                machine->FixWorkState(false, false, {});
                mobile->SetSortLayer(1);
            });
            mobile->SetWorkerDoType(product, A::PutUp, false, [mobile, product, to, answer] {
                mobile->SetSortLayer(0);
                mobile->RunToPosition(product, A::CarryRun, to, [mobile, product, answer] {
                    // Else the worker keeps its carrying-walk clip.
                    if (Kind::CarryIdlesAtPile) mobile->SetWorkerDoType(product, A::CarryIdle, true, {});
                    mobile->FixOrientation(1);
                    answer();
                });
            });
            break;
        }
        case UIOperatorState::PutInStorage:
            machine->FixWorkState(false, false, {});
            this->WaitCallback(PutWait, answer);
            if (Kind::TurnsToPutDown) mobile->FixOrientation(1);
            mobile->SetWorkerDoType(product, A::PutDown, false, [mobile, product] {
                mobile->SetWorkerDoType(product, A::Idle, true, {});
            });
            break;
        case UIOperatorState::WaitPutInStorage: {
            BaseSaveArea* pile = this->FindPile(kind, data, target, true);
            if (!pile) return;
            machine->FixWorkState(false, false, {});
            const Engine::Vector3 to =
                Kind::WaitsAtPileStart ? pile->GetStartPosition() : Base::StorePoint(*pile);
            mobile->RunToPosition(product, A::CarryRun, to, [mobile, product, answer] {
                mobile->SetWorkerDoType(product, A::CarryIdle, true, {});
                mobile->FixOrientation(1);
                answer();
            });
            break;
        }
        default:  // Free, Relax: nothing to play, nothing to answer
            break;
    }
}

}  // namespace Brenlow::Game
