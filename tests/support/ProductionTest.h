#pragma once

#include <memory>
#include <string>

#include "save/SaveInfoManager.h"
#include "support/ProductionLayout.h"
#include "support/ProductionRig.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"

namespace TestSupport {

// A production test on the small layout of levels 1 and 2: the tutorial done, progression level 2, the
// save loaded, the production rules in a rig and the scene stand-in answering one frame after each request.
//
//   TEST_F(ForestTest, ...) { rig->forest.StartCutTreeAnim(true); Step(2); EXPECT_EQ(Tree(0).hp, 30); }
class ProductionTest : public SimTest {
public:
    // Every tutorial step and its follow-up markers are done.
    static void CompleteTutorial();

protected:
    void SetUp() override;
    void TearDown() override;

    Brenlow::UI::ForestDetailInfo& Forest();
    Brenlow::UI::Tree& Tree(size_t i) { return Forest().trees[i]; }
    Brenlow::UI::HarvestDetailInfo& Harvest();
    Brenlow::UI::PlanterDetailInfo& Planter();
    // A pile's first item.
    Brenlow::UI::StorageProp& Pile(const std::string& areaID);
    Brenlow::UI::PorterDetailInfo& Route(const std::string& areaID);
    Brenlow::UI::PeelingDetailInfo& Peeling(const std::string& areaID = ProductionLayout::Peeling);
    Brenlow::UI::CuttingDetailInfo& Cutting(const std::string& areaID);
    // A live bubble event with that id and event row, on the given area and sub-object.
    void AddBubbleEvent(const std::string& id, int eventRow, const std::string& areaID,
                        const std::string& subID);

    std::unique_ptr<ProductionRig> rig;
    SceneStandIn* scene = nullptr;
};

}  // namespace TestSupport
