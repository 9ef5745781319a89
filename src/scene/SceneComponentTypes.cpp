/*
 * Ties names to the C++ types of the scene's components by handing each pair to the engine's
 * component registry in a single function. The type is a template argument, so an unknown type
 * stops the build, while the name is plain text that the compiler cannot compare with it. Each
 * name repeats the bare class name without its namespace. The function keeps no state of its own,
 * and it has to run before one of these names is looked up.
 */
#include "scene/SceneComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "scene/AreaGroup.h"
#include "scene/BaseCar.h"
#include "scene/BaseRole.h"
#include "scene/BaseSaveArea.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/BaseVarRes.h"
#include "scene/BuildTimeDown.h"
#include "scene/CuttingMachineH.h"
#include "scene/CuttingMachineV.h"
#include "scene/EmptyArea.h"
#include "scene/EmptyAreaChild.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GamePrefabs.h"
#include "scene/GestureControl.h"
#include "scene/LumberHostel.h"
#include "scene/MineArea.h"
#include "scene/MineFullBubble.h"
#include "scene/PlantHostel.h"
#include "scene/Reception.h"
#include "scene/SubCar.h"
#include "scene/SubRole.h"
#include "scene/TfManager.h"
#include "scene/TimeDown.h"
#include "scene/TrainArea.h"
#include "scene/TransportArea.h"
#include "scene/Tree.h"
#include "scene/TreeGroup.h"
#include "scene/WarmTip.h"
#include "scene/WoodPeel.h"
#include "scene/Worker.h"
#include "scene/actors/AdornFlag.h"
#include "scene/actors/AdornManager.h"
#include "scene/actors/AdornTree.h"
#include "scene/actors/AlphaAnimation.h"
#include "scene/actors/AreaManager.h"
#include "scene/actors/CrashTip.h"
#include "scene/actors/CutWorker.h"
#include "scene/actors/Forklift.h"
#include "scene/actors/Golds.h"
#include "scene/actors/LogTruck.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/NativeTree.h"
#include "scene/actors/NobleGuest.h"
#include "scene/actors/PeelWorker.h"
#include "scene/actors/StrollManager.h"
#include "scene/actors/TrackWorker.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"
#include "scene/service/Guest.h"
#include "scene/service/GuestClickTimeDown.h"
#include "scene/service/ManagerArea.h"
#include "scene/service/ManagerRect.h"
#include "scene/service/Marketing.h"
#include "scene/service/ReceptionGoldArea.h"
#include "scene/service/ReceptionTimeDown.h"
#include "scene/service/StrollManagerArea.h"

namespace Brenlow::Game {

// Registration happens when this is called and not during static initialisation, so the caller
// decides the moment. A new scene component needs its header above and a line here. Renaming a
// class does not touch its string: whatever refers to the component by name goes on using the old
// text until both are changed together.
void RegisterSceneComponentTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<AreaGroup>("AreaGroup");
    ComponentRegistry::Register<EmptyArea>("EmptyArea");
    ComponentRegistry::Register<EmptyAreaChild>("EmptyAreaChild");
    ComponentRegistry::Register<BaseRole>("BaseRole");
    ComponentRegistry::Register<BaseCar>("BaseCar");
    ComponentRegistry::Register<SubRole>("SubRole");
    ComponentRegistry::Register<SubCar>("SubCar");
    ComponentRegistry::Register<TimeDown>("TimeDown");
    ComponentRegistry::Register<BuildTimeDown>("BuildTimeDown");
    ComponentRegistry::Register<WarmTip>("WarmTip");
    ComponentRegistry::Register<CrashTip>("CrashTip");
    // This class lives outside Brenlow::Game and is therefore qualified in full. Its registered
    // name drops the namespaces, so a component with the same bare class name in another namespace
    // would need a different string.
    ComponentRegistry::Register<Modules::Core::touch::GestureControl>("GestureControl");
    ComponentRegistry::Register<TfManager>("TfManager");
    ComponentRegistry::Register<GameLayer>("GameLayer");
    ComponentRegistry::Register<GameControl>("GameControl");
    ComponentRegistry::Register<GamePrefabs>("GamePrefabs");
    ComponentRegistry::Register<Golds>("Golds");
    ComponentRegistry::Register<Truck>("Truck");
    ComponentRegistry::Register<TrackWorker>("TrackWorker");
    ComponentRegistry::Register<LogTruck>("LogTruck");
    ComponentRegistry::Register<Forklift>("Forklift");
    ComponentRegistry::Register<TrainCar>("TrainCar");
    ComponentRegistry::Register<MineCartMini>("MineCartMini");
    ComponentRegistry::Register<NobleGuest>("NobleGuest");
    ComponentRegistry::Register<Guest>("Guest");
    ComponentRegistry::Register<GuestClickTimeDown>("GuestClickTimeDown");
    ComponentRegistry::Register<AdornTree>("AdornTree");
    ComponentRegistry::Register<NativeTree>("NativeTree");
    ComponentRegistry::Register<AdornFlag>("AdornFlag");
    ComponentRegistry::Register<AdornManager>("AdornManager");
    ComponentRegistry::Register<AlphaAnimation>("AlphaAnimation");
    // A registration covers exactly the type in the angle brackets. This line does not stand in
    // for classes derived from BaseVarRes, such as Reception, which need lines of their own.
    ComponentRegistry::Register<BaseVarRes>("BaseVarRes");
    ComponentRegistry::Register<Tree>("Tree");
    ComponentRegistry::Register<TreeGroup>("TreeGroup");
    ComponentRegistry::Register<Worker>("Worker");
    ComponentRegistry::Register<LumberHostel>("LumberHostel");
    ComponentRegistry::Register<PlantHostel>("PlantHostel");
    ComponentRegistry::Register<BaseSaveArea>("BaseSaveArea");
    ComponentRegistry::Register<BaseSaveAreaGroup>("BaseSaveAreaGroup");
    ComponentRegistry::Register<WoodPeel>("WoodPeel");
    ComponentRegistry::Register<CuttingMachineH>("CuttingMachineH");
    ComponentRegistry::Register<CuttingMachineV>("CuttingMachineV");
    ComponentRegistry::Register<CutWorker>("CutWorker");
    ComponentRegistry::Register<PeelWorker>("PeelWorker");
    // Reception reaches the next two types through its m_goldArea and m_TimeDown references and
    // skips the work when either is unset. A mistake in one of those two lines would therefore not
    // show as a failure in Reception itself; look for a desk without its coin pile or countdown.
    ComponentRegistry::Register<Reception>("Reception");
    ComponentRegistry::Register<ReceptionGoldArea>("ReceptionGoldArea");
    ComponentRegistry::Register<ReceptionTimeDown>("ReceptionTimeDown");
    ComponentRegistry::Register<TransportArea>("TransportArea");
    ComponentRegistry::Register<MineArea>("MineArea");
    ComponentRegistry::Register<MineFullBubble>("MineFullBubble");
    ComponentRegistry::Register<TrainArea>("TrainArea");
    ComponentRegistry::Register<ManagerArea>("ManagerArea");
    ComponentRegistry::Register<ManagerRect>("ManagerRect");
    ComponentRegistry::Register<AreaManager>("AreaManager");
    // The declarations of this type, MarketManager, OfflineArea and OfflineManager come in through
    // includes named after other types. Check these four lines before removing an include whose
    // own name does not appear below.
    ComponentRegistry::Register<MarketManagerArea>("MarketManagerArea");
    ComponentRegistry::Register<MarketManager>("MarketManager");
    ComponentRegistry::Register<OfflineArea>("OfflineArea");
    ComponentRegistry::Register<OfflineManager>("OfflineManager");
    ComponentRegistry::Register<Marketing>("Marketing");
}

}  // namespace Brenlow::Game
