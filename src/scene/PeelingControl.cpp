#include "scene/PeelingControl.h"

#include "core/Debuger.h"
#include "events/anim/PeelingAnimContext.h"
#include "save/PeelingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseSaveArea.h"
#include "scene/GamePresenter.h"
#include "scene/WoodPeel.h"

namespace Brenlow::Game {

namespace {

using Brenlow::UI::UIOperatorState;
using A = PeelWorkerDoType;

constexpr float FetchWait = 0.3f;
constexpr float IdleWait = 0.333f;
constexpr float PutWait = 0.5f;
constexpr bool Log = true;
constexpr bool Peeled = false;

}  // namespace

Brenlow::UI::PeelingInfoSet* PeelingControl::SavedSet() const {
    auto* save = Brenlow::UI::SaveInfoManager::I();
    return save ? save->PeelingInfo_Save() : nullptr;
}

void PeelingControl::OnStateChange(const std::shared_ptr<PeelingAnimContext>& data) {
    constexpr UIAnimType kind = UIAnimType::Peeling;
    auto* machine = FindMachine<WoodPeel>(data);
    if (!machine) return;
    PeelWorker* mobile = machine->GetDyPeelWorker();
    PeelWorker* fixed = machine->GetFixPeelWorker();
    const auto& op = data->detailInfo->mOperator;
    const UIOperatorState state = op ? op->state : UIOperatorState::Free;
    const std::string target = op ? std::string(op->tarAreaID) : std::string();
    auto answer = [data] { Answer(UIAnimType::Peeling, data); };

    switch (state) {
        case UIOperatorState::MoveToRes: {
            BaseSaveArea* pile = FindPile(kind, data, target, false);
            if (!pile) return;
            machine->FixWorkState(false, false, {});
            mobile->RunToPosition(A::Run, Log, FetchPoint(*pile), [this, mobile, answer] {
                mobile->FixOrientation(-1);
                WaitCallback(FetchWait, answer);
                mobile->SetWorkerDoType(A::PutUp, Log, false,
                                        [mobile] { mobile->SetWorkerDoType(A::Idle, Log, true, {}); });
            });
            break;
        }
        case UIOperatorState::MoveBack:
            machine->FixWorkState(false, false, {});
            mobile->RunToPosition(A::CarryRun, Log, machine->GetTargetPos(), [machine, mobile, answer] {
                mobile->FixOrientation(1);
                mobile->SetSortLayer(1);
                // The worker keeps the last frame of its put-down clip.
                mobile->SetWorkerDoType(A::PutDown, Log, false, [machine, mobile, answer] {
                    mobile->SetSortLayer(0);
                    machine->PutDownWood(answer);
                });
            });
            break;
        case UIOperatorState::Producing:
            mobile->SetWorkerDoType(A::Peeling, Peeled, false, {});
            fixed->SetWorkerDoType(A::Peeling, Peeled, false, {});
            machine->FixWorkState(true, false, [this, machine, answer] {
                ShowMachineGold(*machine);
                answer();
            });
            break;
        case UIOperatorState::MoveToStorage: {
            BaseSaveArea* pile = FindPile(kind, data, target, true);
            if (!pile) return;
            const Engine::Vector3 to = StorePoint(*pile);
            WaitCallback(IdleWait, [machine, mobile] {
                machine->FixWorkState(false, false, {});
                mobile->SetSortLayer(1);
            });
            mobile->SetWorkerDoType(A::PutUp, Peeled, false, [mobile, to, answer] {
                mobile->SetSortLayer(0);
                // On arrival the worker keeps its carrying-walk clip.
                mobile->RunToPosition(A::CarryRun, Peeled, to, [mobile, answer] {
                    mobile->FixOrientation(1);
                    answer();
                });
            });
            break;
        }
        case UIOperatorState::PutInStorage:
            machine->FixWorkState(false, false, {});
            WaitCallback(PutWait, answer);
            mobile->SetWorkerDoType(A::PutDown, Peeled, false,
                                    [mobile] { mobile->SetWorkerDoType(A::Idle, Peeled, true, {}); });
            break;
        case UIOperatorState::WaitPutInStorage: {
            BaseSaveArea* pile = FindPile(kind, data, target, true);
            if (!pile) return;
            machine->FixWorkState(false, false, {});
            mobile->RunToPosition(A::CarryRun, Peeled, StorePoint(*pile), [mobile, answer] {
                mobile->SetWorkerDoType(A::CarryIdle, Peeled, true, {});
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
