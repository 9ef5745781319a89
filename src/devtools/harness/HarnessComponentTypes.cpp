// The harness's component types, registered so that a copied row, panel, item or bubble points its
// references at its own copied labels and images.
#include "devtools/harness/Test_Bubble.h"
#include "devtools/harness/Test_Cave.h"
#include "devtools/harness/Test_Manager.h"
#include "devtools/harness/Test_Order.h"
#include "devtools/harness/Test_Porter.h"
#include "devtools/harness/Test_Stevedore.h"
#include "devtools/harness/Test_Storage.h"
#include "engine/assets/ComponentRegistry.h"

namespace Brenlow::UI {

namespace {

void RegisterTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Test_Stevedore>("Test_Stevedore");
    ComponentRegistry::Register<Test_Porter>("Test_Porter");
    ComponentRegistry::Register<Test_Storage>("Test_Storage");
    ComponentRegistry::Register<Test_Order>("Test_Order");
    ComponentRegistry::Register<Test_Manager>("Test_Manager");
    ComponentRegistry::Register<ForTest::Test_Cave>("Test_Cave");
    ComponentRegistry::Register<Test_Bubble>("Test_Bubble");
}

const Engine::ComponentRegistry::Module kTypes("game.devtools.harness", &RegisterTypes);

}  // namespace

}  // namespace Brenlow::UI
