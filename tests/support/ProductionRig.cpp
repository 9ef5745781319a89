/*
 * Lets the forest, porter and machine rules run on animation events alone. The constructor fills
 * the working state from the current save and then subscribes; after that OnMMEvent picks the rule
 * by the event's animType and the step by the context's own type, passing on the area id and, for
 * trees and porters, their ID. SaveInfoManager and its save must therefore be in place before a
 * rig is made.
 */
#include "support/ProductionRig.h"

#include <algorithm>

#include "events/MMEventManager.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "save/SaveInfoManager.h"

namespace TestSupport {

using namespace Brenlow::UI;

ProductionRig::ProductionRig() {
    SaveInfoManager* save = SaveInfoManager::I();
    // Each saved pile gets an entry of 0, replacing one that is already there. Without a storage
    // set the loop is skipped.
    if (StorageInfoSet* storages = save->StorageInfo_Save())
        for (const auto& [id, pile] : *storages) storagePutDownDic.insert_or_assign(id, 0);
    // Comes after the zeroing, which would overwrite counts already in the dictionary.
    porters.RebuildPutDownCounts();
    if (ForestInfoSet* forests = save->ForestInfo_Save())
        for (const auto& [id, f] : *forests) LogTruckSequence.push_back(f.productStorageID);
    // Puts the piles in the opposite order to the saved forests: A, B, C pushed onto an empty
    // sequence become C, B, A.
    std::reverse(LogTruckSequence.begin(), LogTruckSequence.end());
    machines.RefreshProductList();
    // Subscribing last keeps events from reaching the handler before the state above is ready.
    MMEventManager::AddListener<AnimEndEvent>(this);
}

ProductionRig::~ProductionRig() {
    MMEventManager::RemoveListener<AnimEndEvent>(this);
}

void ProductionRig::OnMMEvent(const AnimEndEvent& e) {
    switch (e.animType) {
        case UIAnimType::Forest:
            // Both the context and its tree must be present, because every call below needs the
            // tree's ID.
            if (auto* c = AnimContextAs<ForestAnimContext>(e.context, "answer"); c && c->tree) {
                if (c->type == ForestAnimType::CuttingTree) forest.CutTree(c->areaID, c->tree->ID);
                if (c->type == ForestAnimType::CuttingDownTree)
                    forest.CuttingDownTree(c->areaID, c->tree->ID);
                if (c->type == ForestAnimType::StartPlanting) forest.PlantingTree(c->areaID, c->tree->ID);
            }
            break;
        case UIAnimType::Porter:
            if (auto* c = AnimContextAs<PorterAnimContext>(e.context, "answer"); c && c->stevedore) {
                const int id = c->stevedore->ID;
                // Each End call closes the step whose animation has just finished. Nothing else in
                // this handler moves a porter on, so a step whose event is not published is not
                // closed here.
                switch (c->type) {
                    case PorterAnimType::MoveStevedoreToRes:
                        porters.EndMovePorterToResAnim(c->areaID, id);
                        break;
                    case PorterAnimType::GetRes:
                        porters.EndStevedoreGetResAnim(c->areaID, id);
                        break;
                    case PorterAnimType::MoveStevedoreToTar:
                        porters.EndMoveStevedoreToTarAnim(c->areaID, id);
                        break;
                    case PorterAnimType::PutDown:
                        porters.EndStevedorePutDownAnim(c->areaID, id);
                        break;
                    case PorterAnimType::WalkToWaitPlace:
                        porters.SetPorterToFree(c->areaID, id);
                        break;
                    // Goes to a call of its own, apart from the GetRes case that ends the pick-up.
                    case PorterAnimType::GetResRefreshStorage:
                        porters.PorterRefreshStorageAnim(c->areaID, id);
                        break;
                    // A PorterAnimType value without a case is ignored silently, so a new step
                    // that matters to the rules has to be added above.
                    default:
                        break;
                }
            }
            break;
        case UIAnimType::Peeling:
            // A machine is addressed by its area id alone, so the context is all that needs
            // checking.
            if (auto* c = AnimContextAs<PeelingAnimContext>(e.context, "answer")) {
                switch (c->type) {
                    case FactoryAnimType::MoveToGetRes:
                        machines.EndPeelingMoveToGetResAnim(c->areaID);
                        break;
                    case FactoryAnimType::MoveBackToProduce:
                        machines.EndPeelingMoveBackToProduceAnim(c->areaID);
                        break;
                    case FactoryAnimType::Producing:
                        machines.EndPeelingProducingAnim(c->areaID);
                        break;
                    case FactoryAnimType::MoveToStorage:
                        machines.EndPeelingMoveToStorage(c->areaID);
                        break;
                    case FactoryAnimType::PutInStorage:
                        machines.EndPeelingPutInStorage(c->areaID);
                        break;
                    default:
                        break;
                }
            }
            break;
        case UIAnimType::Cutting:
            if (auto* c = AnimContextAs<CuttingAnimContext>(e.context, "answer")) {
                // The same five FactoryAnimType steps as for peeling, sent to the cutting calls.
                // The step does not say which machine it belongs to, only animType does, so a step
                // added for both kinds needs a case in both switches.
                switch (c->type) {
                    case FactoryAnimType::MoveToGetRes:
                        machines.EndCuttingMoveToGetResAnim(c->areaID);
                        break;
                    case FactoryAnimType::MoveBackToProduce:
                        machines.EndCuttingMoveBackToProduceAnim(c->areaID);
                        break;
                    case FactoryAnimType::Producing:
                        machines.EndCuttingProducingAnim(c->areaID);
                        break;
                    case FactoryAnimType::MoveToStorage:
                        machines.EndCuttingMoveToStorage(c->areaID);
                        break;
                    case FactoryAnimType::PutInStorage:
                        machines.EndCuttingPutInStorage(c->areaID);
                        break;
                    default:
                        break;
                }
            }
            break;
        // Mineral and Train ends also land here and are left alone; MineralAnswers routes those.
        default:
            break;
    }
}

}  // namespace TestSupport
