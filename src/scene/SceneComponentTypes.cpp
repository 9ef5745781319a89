#include "scene/SceneComponentTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "scene/AreaGroup.h"
#include "scene/BaseCar.h"
#include "scene/BaseRole.h"
#include "scene/BuildTimeDown.h"
#include "scene/EmptyArea.h"
#include "scene/EmptyAreaChild.h"
#include "scene/GamePrefabs.h"
#include "scene/GestureControl.h"
#include "scene/SubCar.h"
#include "scene/SubRole.h"
#include "scene/TfManager.h"
#include "scene/TimeDown.h"
#include "scene/WarmTip.h"
#include "scene/actors/BaseAdorn.h"
#include "scene/actors/CrashTip.h"
#include "scene/actors/Golds.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/NobleGuest.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"

namespace Brenlow::Game {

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
    ComponentRegistry::Register<Modules::Core::touch::GestureControl>("GestureControl");
    ComponentRegistry::Register<TfManager>("TfManager");
    ComponentRegistry::Register<GamePrefabs>("GamePrefabs");
    ComponentRegistry::Register<Golds>("Golds");
    ComponentRegistry::Register<Truck>("Truck");
    ComponentRegistry::Register<TrainCar>("TrainCar");
    ComponentRegistry::Register<MineCartMini>("MineCartMini");
    ComponentRegistry::Register<NobleGuest>("NobleGuest");
    ComponentRegistry::Register<BaseAdorn>("BaseAdorn");
}

}  // namespace Brenlow::Game
