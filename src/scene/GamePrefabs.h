#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/AdornType.h"
#include "core/OnCallback.h"
#include "core/OrderedMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Template;
}

namespace Brenlow::Game {

class BaseAdorn;
class CrashTip;
class Golds;
class MineCartMini;
class NobleGuest;
class TrainCar;
class Truck;
class WarmTip;

// The actor templates, loaded once for the process and instantiated from memory, and the reuse pools of
// the objects that come and go: trucks, coin pop-ups and the two kinds of tip by free slot (a pooled
// object is free while inactive; its user returns it by deactivating it), noble guests, train cars and
// small mine carts by area id, and the scenery trees in two pools shared across maps.
class GamePrefabs : public Engine::Component {
public:
    struct PrefabEntry {
        const char* name;
        const char* folder;
        const char* path;
        std::string Address() const { return std::string(folder) + path + ".prefab"; }
    };
    // Every actor template, in load order: the game group, the role group, the guide group.
    static const std::array<PrefabEntry, 15> Prefabs;

    // The template cache and the scenery pools live as long as the process (its runtime).
    struct ProcessCache : Engine::RuntimeService {
        OrderedMap<std::string, std::shared_ptr<Engine::Template>> m_PrefabDic;
        std::vector<Engine::Ref<BaseAdorn>> m_adornTrees;
        std::vector<Engine::Ref<BaseAdorn>> m_nativeTrees;
    };
    static ProcessCache& Cache() { return Engine::Runtime::Current().Service<ProcessCache>(); }
    static OrderedMap<std::string, std::shared_ptr<Engine::Template>>& m_PrefabDic() {
        return Cache().m_PrefabDic;
    }

    // Fills the cache the first time (calling back once every load has ended, whatever failed), or frees
    // this component's pooled objects and calls back at once.
    void InitPrefab(Quorvel::Delegate::OnCallback<> onComplete);

    // An instance of the cached template under the parent, at the world point. A template missing from
    // the cache (its load failed) is logged and spawns nothing: the caller answers its step without it.
    template <class T>
    T* AddRole(const std::string& name, Engine::Transform* parent, Engine::Vector3 worldPos) {
        Engine::GameObject* go = Spawn(name, parent, worldPos);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) Engine::Log::Error("GamePrefabs: template '" + name + "' lacks the component asked for");
        return c;
    }

    Golds* GetGolds(Engine::Transform* parent, Engine::Vector3 worldPos);
    Truck* GetTruck(Engine::Transform* parent, Engine::Vector3 worldPos);
    const std::vector<Engine::Ref<Truck>>& GetTrucks() const { return m_Trucks; }
    void ShowCrashTip(Engine::Transform* parent, Engine::Vector3 worldPos, bool anim,
                      Quorvel::Delegate::OnCallback<CrashTip*> callback);
    void ShowWarmTip(Engine::Transform* parent, Engine::Vector3 worldPos, const std::string& textKey,
                     const std::string& formatValue, bool anim,
                     Quorvel::Delegate::OnCallback<WarmTip*> callback);
    NobleGuest* GetNobleGuest(Engine::Transform* parent, const std::string& areaId, Engine::Vector3 worldPos);
    const OrderedMap<std::string, Engine::Ref<NobleGuest>>& GetNobleGuestMap() const { return m_nobleGuest; }
    TrainCar* GetTrainCar(Engine::Transform* parent, const std::string& areaId, Engine::Vector3 worldPos);
    MineCartMini* GetMineCartMini(Engine::Transform* parent, const std::string& areaId,
                                  Engine::Vector3 worldPos);
    const OrderedMap<std::string, Engine::Ref<TrainCar>>& GetMineCarts() const { return m_trainCars; }
    const OrderedMap<std::string, Engine::Ref<MineCartMini>>& GetMiniMineCarts() const {
        return m_minecartMinis;
    }
    const std::vector<Engine::Ref<WarmTip>>& GetWarmTips() const { return m_WarmTips; }

    // Returns a scenery tree to the pool of its kind (a tree of another kind is only deactivated).
    static void AddAdorn(Brenlow::HomeUI::AdornType kind, BaseAdorn* tree);
    // Hands out a pooled tree at once (still inactive), or loads the kind's template and makes one.
    static void GetAdorn(Brenlow::HomeUI::AdornType kind, Quorvel::Delegate::OnCallback<BaseAdorn*> callback);

    // Deactivates and detaches the pooled objects; train cars and small mine carts are only detached.
    void HideCacheObjects();

    // Places an object under the parent so that its world position is the point.
    static void Place(Engine::Transform* t, Engine::Transform* parent, Engine::Vector3 worldPos);

private:
    void LoadPrefab(Quorvel::Delegate::OnCallback<> onComplete);
    Engine::GameObject* Spawn(const std::string& name, Engine::Transform* parent, Engine::Vector3 worldPos);
    template <class T>
    T* FreeSlot(std::vector<Engine::Ref<T>>& pool, const char* name, Engine::Transform* parent,
                Engine::Vector3 worldPos);
    template <class T>
    T* PerArea(OrderedMap<std::string, Engine::Ref<T>>& map, const char* name, Engine::Transform* parent,
               const std::string& areaId, Engine::Vector3 worldPos, bool keepPlaced);

    std::vector<Engine::Ref<Truck>> m_Trucks;
    std::vector<Engine::Ref<Golds>> m_Golds;
    std::vector<Engine::Ref<WarmTip>> m_WarmTips;
    std::vector<Engine::Ref<CrashTip>> m_CrashTips;
    OrderedMap<std::string, Engine::Ref<NobleGuest>> m_nobleGuest;
    OrderedMap<std::string, Engine::Ref<TrainCar>> m_trainCars;
    OrderedMap<std::string, Engine::Ref<MineCartMini>> m_minecartMinis;
};

}  // namespace Brenlow::Game
