/*
 * Supplies the saw lines' product choice and save data to MachineControl.
 */
#include "scene/CuttingControl.h"

#include "save/CuttingDetailInfo.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::Game {

CutWorkerGood CuttingLine::CarriedProduct(const CuttingMachine& m) {
    // Any name other than "CuttingMachineV" gives strips.
    return m.GetResName() == "CuttingMachineV" ? CutWorkerGood::Plank : CutWorkerGood::Strip;
}

CuttingLine::Set* CuttingLine::Saved() {
    auto* save = Brenlow::UI::SaveInfoManager::I();
    // Null while there is no save manager.
    return save ? save->CuttingInfo_Save() : nullptr;
}

// Matches the extern template in the header, which keeps other sources from instantiating it
// themselves.
template class MachineControl<CuttingLine>;

}  // namespace Brenlow::Game
