/*
 * Gives the peeling lines' control its saved set, null without a save manager, and instantiates
 * its template.
 */
#include "scene/PeelingControl.h"

#include "save/PeelingDetailInfo.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::Game {

PeelingLine::Set* PeelingLine::Saved() {
    auto* save = Brenlow::UI::SaveInfoManager::I();
    return save ? save->PeelingInfo_Save() : nullptr;
}

template class MachineControl<PeelingLine>;

}  // namespace Brenlow::Game
