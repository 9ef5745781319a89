#pragma once

#include <optional>
#include <string>

#include "config/HarvestConfig.h"
#include "core/BigNum.h"
#include "core/OrderedMap.h"
#include "save/Tree.h"

namespace Brenlow::UI {

struct ForestDetailInfo;
struct StorageDetailInfo;
struct Worker;

// The forest: lumberjacks of the harvest huts fell trees in the forests, each felled tree pays gold and
// puts one log into its forest's log pile; planters of the planter huts replant the empty spots, planting
// pays when it is done, and the young tree grows back. The production engine calls the starters from its
// per-second schedule and the finishers when the scene reports a forest step done.
//
//   forest.StartCutTreeAnim(true);               // slot 0: free lumberjacks to cuttable trees
//   forest.CutTree("f1002", tree.ID);            // answer CuttingTree: one hit
//
// It works on the engine's count of logs promised to each pile by trees being felled (not saved: a new map
// load starts with none; a felled tree that the scene answers after a restart takes its pile's count below
// zero, which lets one more log be promised).
class ForestProduction {
public:
    explicit ForestProduction(OrderedMap<std::string, int>& storagePreLoad)
        : storagePreLoad_(storagePreLoad) {}

    // Trees that grew earliest are felled first: the smaller `plantTime`, then the smaller `ID`.
    struct TreeUpComparer {
        static int Compare(const Tree& x, const Tree& y);
        bool operator()(const Tree& x, const Tree& y) const { return Compare(x, y) < 0; }
    };

    // Starters of the schedule. `autoSave`: a pass that changed something rewrites the touched files.
    void StartCutTreeAnim(bool autoSave);
    void StartPlantTreeAnim(bool autoSave);
    // Fells the trees that waited for room in their log pile. `autoSave` is not used.
    void StarCuttingDownTreeAnim(bool autoSave);
    // Ends planting that ran out and pays the planters. `autoSave` is not used.
    void StartGrowingAnim(bool autoSave);
    void StartEndGrowingAnim(bool autoSave);
    // The instant growth: every growing tree of every forest is ready to cut at once, saved and announced.
    // The number of trees that grew.
    static int GrowAllNow();
    // The tree look the player picks in a forest's window: a row of the tree table other than the one the
    // forest shows. Changes and saves the forest; false (nothing changed) for an unknown row or the same.
    static bool ChooseSkin(ForestDetailInfo& forest, int skinID);
    // The tutorial's first felling: the tree is down at once (its hit points gone) and the forest saved;
    // the scene then walks a lumberjack to it.
    static void FellAtOnce(Tree& tree);
    // The planting countdown, once per accelerated second.
    void MinusPlantingTime();

    // Finishers of the scene's answers.
    void CutTree(const std::string& areaID, int treeID);
    void CuttingDownTree(const std::string& areaID, int treeID);
    void PlantingTree(const std::string& areaID, int treeID);

    int PromisedLogs(const std::string& storageID) const;

private:
    // The harvest row of that level; the one kept is replaced whenever another level is needed.
    const HarvestConfig* HarvestRow(int level);
    int& Promised(const std::string& storageID) { return storagePreLoad_[storageID]; }
    // The log pile of a forest has room for one more promised log.
    bool HasRoom(const StorageDetailInfo* pile, int promised) const;
    // Gold shown with a felling: the hut's gold value times the hits the tree took.
    BigNum FellingCoin(const HarvestConfig& row, const Tree& tree) const;

    OrderedMap<std::string, int>& storagePreLoad_;
    std::optional<HarvestConfig> harvestConfig_;
};

}  // namespace Brenlow::UI
