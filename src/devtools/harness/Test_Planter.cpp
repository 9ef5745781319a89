/*
 * Copies a planter record's id and level to the caller, leaving both untouched when the lookup
 * finds none.
 */
#include "devtools/harness/Test_Planter.h"

#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

bool Test_Planter::FirstHut(std::string& id, int& level) const {
    const PlanterDetailInfo* hut = SaveInfoManager::I()->GetPlanterAreaInfo("");
    if (!hut) return false;
    id = hut->areaID;
    level = hut->level;
    return true;
}

}  // namespace Brenlow::UI
