/*
 * Prepares each production test by building a small saved world and then starting the production
 * rules on it, and gives the test bodies short ways into that save. The accessors look their
 * record up again on each call and dereference the result unchecked, so they need SetUp to have
 * run and an area the layout holds.
 */
#include "support/ProductionTest.h"

#include "support/FullLevelMap.h"

#include "engine/io/PlayerPrefs.h"
#include "save/TutorialStep.h"
#include "sim/PlayerHelper.h"

namespace TestSupport {

using namespace Brenlow::UI;

void ProductionTest::CompleteTutorial() {
    CompleteTutorialPrefs();
}

void ProductionTest::SetUp() {
    SimTest::SetUp();
    CompleteTutorial();
    PlayerHelper::ProgressionLevelUp(1);
    LoadLayout(ProductionLayout::Build());
    // Comes after LoadLayout because the rig's constructor sets up its put-down counts and truck
    // round from the loaded save.
    rig = std::make_unique<ProductionRig>();
    scene = SceneStandIn::Create(1);
}

void ProductionTest::TearDown() {
    // The rig goes first, so its destructor runs before the base fixture tears down.
    rig.reset();
    SimTest::TearDown();
}

ForestDetailInfo& ProductionTest::Forest() {
    return *save().ForestInfo_Save()->TryGet(ProductionLayout::Forest);
}
HarvestDetailInfo& ProductionTest::Harvest() {
    return *save().HarvestInfo_Save()->TryGet(ProductionLayout::Harvest);
}
PlanterDetailInfo& ProductionTest::Planter() {
    return *save().PlanterInfo_Save()->TryGet(ProductionLayout::Planter);
}
// The pile needs at least one item, since the first is taken without a size check.
StorageProp& ProductionTest::Pile(const std::string& areaID) {
    return save().StorageInfo_Save()->TryGet(areaID)->props[0];
}
PorterDetailInfo& ProductionTest::Route(const std::string& areaID) {
    return *save().PorterInfo_Save()->TryGet(areaID);
}
PeelingDetailInfo& ProductionTest::Peeling(const std::string& areaID) {
    return *save().PeelingInfo_Save()->TryGet(areaID);
}
CuttingDetailInfo& ProductionTest::Cutting(const std::string& areaID) {
    return *save().CuttingInfo_Save()->TryGet(areaID);
}

// Appends without looking for the same id, so a second call with it adds a second entry.
void ProductionTest::AddBubbleEvent(const std::string& id, int eventRow, const std::string& areaID,
                                    const std::string& subID) {
    EventDetailInfo& e = save().EventDetailInfo_Save()->emplace_back();
    e.id = id;
    e.eventID = eventRow;
    e.state = UIEventState::Start;
    e.areaID = areaID;
    e.subID = subID;
}

}  // namespace TestSupport
