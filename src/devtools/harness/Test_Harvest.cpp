/*
 * Reads a saved hut's id and level; without a hut it returns false and leaves both outputs
 * untouched.
 */
#include "devtools/harness/Test_Harvest.h"

#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

bool Test_Harvest::FirstHut(std::string& id, int& level) const {
    const HarvestDetailInfo* hut = SaveInfoManager::I()->GetHarvestAreaInfo("");
    if (!hut) return false;
    id = hut->areaID;
    level = hut->level;
    return true;
}

}  // namespace Brenlow::UI
