#include "scene/CuttingControl.h"

#include "core/Debuger.h"
#include "events/anim/CuttingAnimContext.h"
#include "save/CuttingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseSaveArea.h"
#include "scene/CuttingMachine.h"
#include "scene/GamePresenter.h"

namespace Brenlow::Game {

namespace {

using Brenlow::UI::UIOperatorState;
using A = CutWorkerDoType;
using G = CutWorkerGood;

constexpr float FetchWait = 0.23f;
constexpr float IdleWait = 0.233f;
constexpr float PutWait = 0.5f;

}  // namespace

Brenlow::UI::CuttingInfoSet* CuttingControl::SavedSet() const {
    auto* save = Brenlow::UI::SaveInfoManager::I();
    return save ? save->CuttingInfo_Save() : nullptr;
}

void CuttingControl::OnStateChange(const std::shared_ptr<CuttingAnimContext>& data) {
    constexpr UIAnimType kind = UIAnimType::Cutting;
    auto* machine = FindMachine<CuttingMachine>(data);
    if (!machine) return;
    CutWorker* mobile = machine->GetDyCutWorker();
    CutWorker* fixed = machine->GetFixCutWorker();
    const auto& op = data->detailInfo->mOperator;
    const UIOperatorState state = op ? op->state : UIOperatorState::Free;
    const std::string target = op ? std::string(op->tarAreaID) : std::string();
    // The mobile worker carries the other good than the machine gives its fixed worker, as the saws do.
    const G product = machine->GetResName() == "CuttingMachineV" ? G::Plank : G::Strip;
    auto answer = [data] { Answer(UIAnimType::Cutting, data); };

    switch (state) {
        case UIOperatorState::MoveToRes: {
            BaseSaveArea* pile = FindPile(kind, data, target, false);
            if (!pile) return;
            mobile->RunToPosition(G::LogWood, A::Run, FetchPoint(*pile), [this, mobile, answer] {
                WaitCallback(FetchWait, answer);
                mobile->FixOrientation(-1);
                mobile->SetWorkerDoType(G::LogWood, A::PutUp, false,
                                        [mobile] { mobile->SetWorkerDoType(G::LogWood, A::Idle, true, {}); });
            });
            break;
        }
        case UIOperatorState::MoveBack:
            machine->FixWorkState(false, false, {});
            mobile->RunToPosition(
                G::LogWood, A::CarryRun, machine->GetTargetPos(), [machine, mobile, answer] {
                    mobile->FixOrientation(1);
                    mobile->SetSortLayer(1);
                    mobile->SetWorkerDoType(G::LogWood, A::PutDown, false, [machine, mobile, answer] {
                        mobile->SetSortLayer(0);
                        mobile->SetWorkerDoType(G::LogWood, A::Idle, true, {});
                        machine->PutDownWood(answer);
                    });
                });
            break;
        case UIOperatorState::Producing:
            fixed->SetWorkerDoType(G::LogWood, A::Cutting, false, {});
            mobile->SetWorkerDoType(G::LogWood, A::Cutting, false, {});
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
            mobile->SetWorkerDoType(product, A::PutUp, false, [mobile, product, to, answer] {
                mobile->SetSortLayer(0);
                mobile->RunToPosition(product, A::CarryRun, to, [mobile, product, answer] {
                    mobile->SetWorkerDoType(product, A::CarryIdle, true, {});
                    mobile->FixOrientation(1);
                    answer();
                });
            });
            break;
        }
        case UIOperatorState::PutInStorage:
            machine->FixWorkState(false, false, {});
            WaitCallback(PutWait, answer);
            mobile->FixOrientation(1);
            mobile->SetWorkerDoType(product, A::PutDown, false, [mobile, product] {
                mobile->SetWorkerDoType(product, A::Idle, true, {});
            });
            break;
        case UIOperatorState::WaitPutInStorage: {
            BaseSaveArea* pile = FindPile(kind, data, target, true);
            if (!pile) return;
            machine->FixWorkState(false, false, {});
            // The saw waits at the start point whichever way the pile is turned.
            mobile->RunToPosition(product, A::CarryRun, pile->GetStartPosition(), [mobile, product, answer] {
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
