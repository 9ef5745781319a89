#pragma once

#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "events/AnimEndEvent.h"
#include "events/MMEventListener.h"
#include "sim/ForestProduction.h"
#include "sim/MachineProduction.h"
#include "sim/PorterTransport.h"

namespace TestSupport {

// The production rules without the engine's schedule: the engine's state they work on, the forest, porter
// and machine rules over it, and the scene's forest, porter, peeling and cutting answers routed to their
// finishers as the engine routes them. Tests call the starters themselves.
//
//   ProductionRig rig;                 // after the save is loaded
//   rig.forest.StartCutTreeAnim(true);
//   Step(3);                           // the scene stand-in answers, the rig finishes the steps
class ProductionRig : public MMEventListener<AnimEndEvent> {
public:
    // Starts as the engine does at a map load: an empty put-down count for every pile, the log trucks'
    // round, the makeable products.
    ProductionRig();
    ~ProductionRig() override;
    ProductionRig(const ProductionRig&) = delete;
    ProductionRig& operator=(const ProductionRig&) = delete;

    void OnMMEvent(const AnimEndEvent& e) override;

    OrderedMap<std::string, int> storagePreLoad;
    OrderedMap<std::string, int> storagePutDownDic;
    std::vector<std::string> LogTruckSequence;
    std::vector<int> availableProductList;
    Brenlow::UI::ForestProduction forest{storagePreLoad};
    Brenlow::UI::PorterTransport porters{storagePutDownDic, LogTruckSequence};
    Brenlow::UI::MachineProduction machines{availableProductList};
};

}  // namespace TestSupport
