// The common dialogs and popups, as their templates name them.

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/TemplateFieldTypes.h"
#include "ui/framework/UICommonTipWindow.h"
#include "ui/framework/UICompensationWindow.h"
#include "ui/framework/UIDiamondUseWindow.h"
#include "ui/framework/UINormalTipWindow.h"
#include "ui/framework/UIReceiveWindow.h"

namespace Brenlow::UI {

namespace {

using Engine::ComponentRegistry;

// Each string is the name a template uses for the component, so renaming one here without the
// templates breaks the match.
void RegisterTypes() {
    ComponentRegistry::Register<UICommonTipWindow>("UICommonTipWindow");
    ComponentRegistry::Register<UIDiamondUseWindow>("UIDiamondUseWindow");
    ComponentRegistry::Register<UINormalTipWindow>("UINormalTipWindow");
    ComponentRegistry::Register<UIReceiveWindow>("UIReceiveWindow");
    ComponentRegistry::Register<UICompensationWindow>("UICompensationWindow");
}

// Constructed during static initialization, which hands the function to the registry under this
// module name. Nothing else in this file calls it, so removing this seemingly unused constant
// would leave the dialogs unregistered.
const ComponentRegistry::Module kTypes("game.ui.dialogs", &RegisterTypes);

}  // namespace

}  // namespace Brenlow::UI
