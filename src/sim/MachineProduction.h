#pragma once

#include <string>
#include <vector>

namespace Brenlow::UI {

// Peeling machines turn logs into peeled logs; cutting machines turn peeled logs into planks (kind 230001)
// or strips (kind 230002). Each machine's operator fetches one unit from the machine's input pile, carries
// it to the machine, waits while it works, carries the output to the output pile and puts it in; the
// machine pays gold when it finishes a cycle. The two families are twins: what differs is the record table,
// the gold row, the output per cycle and its room test.
//
//   machines.StartGetResForPeelingAnim(true);         // slot 0: free operators with input fetch
//   machines.EndPeelingProducingAnim("woodPeel_01");  // answer Producing: the cycle is done, gold paid
//
// This is also where constructions end (time up, or skipped) and where the list of products that working
// cutting machines can make is kept; order creation reads it.
class MachineProduction {
public:
    // Over the engine's list of makeable products.
    explicit MachineProduction(std::vector<int>& availableProductList)
        : availableProductList_(availableProductList) {}

    // Fetch pass: every free operator whose input holds a unit sets out. Fetching reserves nothing, which
    // is why no two machines may share an input pile.
    void StartGetResForPeelingAnim(bool autoSave);
    // Operators that wait for room at a full output put in once it has room.
    void StartPeelingPutInStorageAnim(bool autoSave);
    void EndPeelingMoveToGetResAnim(const std::string& areaID);
    void EndPeelingMoveBackToProduceAnim(const std::string& areaID);
    void EndPeelingProducingAnim(const std::string& areaID);
    void EndPeelingMoveToStorage(const std::string& areaID);
    void EndPeelingPutInStorage(const std::string& areaID);

    void StartGetResForCuttingAnim(bool autoSave);
    void StartCuttingPutInStorageAnim(bool autoSave);
    void EndCuttingMoveToGetResAnim(const std::string& areaID);
    void EndCuttingMoveBackToProduceAnim(const std::string& areaID);
    void EndCuttingProducingAnim(const std::string& areaID);
    void EndCuttingMoveToStorage(const std::string& areaID);
    void EndCuttingPutInStorage(const std::string& areaID);

    // Ends every construction whose time is up (held while the family's tutorial step is pending).
    // `notify` publishes the unlock events.
    void CheckPeelingUnlock(bool notify);
    void CheckCuttingUnlock(bool notify);
    // Ends one construction: the machine and both its piles are unlocked.
    void UnlockPeeling(const std::string& areaID, bool notify);
    void UnlockCutting(const std::string& areaID, bool notify);

    // Adds the products of working cutting machines to the list; it only grows (the engine empties it at
    // every map load).
    void RefreshProductList();

private:
    std::vector<int>& availableProductList_;
};

}  // namespace Brenlow::UI
