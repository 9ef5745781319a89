/*
 * Keeps a cache of templates by name and hands out instances made from them, reusing earlier ones
 * where possible. Trucks, golds and tips come from pools in which an inactive object counts as
 * free; guests, train cars and mini carts are kept one per area id; scenery leaves its pool when
 * handed out and returns through AddAdorn. InitPrefab has to complete before the getters are used,
 * since Spawn reads the cache and loads nothing itself.
 */
#include "scene/GamePrefabs.h"

#include <algorithm>

#include "core/LoadUtil.h"
#include "core/PathConstant.h"
#include "engine/assets/Asset.h"
#include "engine/core/Transform.h"
#include "scene/WarmTip.h"
#include "scene/actors/BaseAdorn.h"
#include "scene/actors/CrashTip.h"
#include "scene/actors/Golds.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/NobleGuest.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"

namespace Brenlow::Game {

using Brenlow::HomeUI::AdornType;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

// The first column is the cache key and must match the name given to Spawn exactly, case included:
// the key is "MinecartMini" although its path ends in "MineCartMini". The array size has to change
// with the rows, because a missing row would leave an empty entry that LoadPrefab also asks for.
const std::array<GamePrefabs::PrefabEntry, 15> GamePrefabs::Prefabs{{
    {"gold", "Assets/Prefabs/game/", "animation/Gold"},
    {"Guest", "Assets/Prefabs/role/", "figure/Guest"},
    {"Worker", "Assets/Prefabs/role/", "figure/Shark"},
    {"Forklift", "Assets/Prefabs/role/", "car/Forklift"},
    {"Plant", "Assets/Prefabs/role/", "figure/Sheep"},
    {"TrainCar", "Assets/Prefabs/role/", "car/TrainCar"},
    {"MinecartMini", "Assets/Prefabs/role/", "car/MineCartMini"},
    {"TrackWorker", "Assets/Prefabs/role/", "figure/TrackWorker"},
    {"CutWorker", "Assets/Prefabs/role/", "figure/CutWorker"},
    {"PeelWorker", "Assets/Prefabs/role/", "figure/PeelWorker"},
    {"Truck", "Assets/Prefabs/role/", "car/Truck"},
    {"NobleGuest", "Assets/Prefabs/role/", "figure/NobleGuest"},
    {"LogTruck", "Assets/Prefabs/role/", "car/LogTruck"},
    {"AreaManager", "Assets/Prefabs/role/", "figure/manager/AreaManager"},
    {"GuideHand", "Assets/Prefabs/guide/", "GuideHand"},
}};

void GamePrefabs::Place(Transform* t, Transform* parent, Vector3 worldPos) {
    // With false the object keeps its local rotation and scale under the new parent, and only the
    // position is worked out from the world point. Under an unrotated, unscaled parent at (10, 0,
    // 0), the world point (12, 3, 0) becomes the local position (2, 3, 0).
    t->SetParent(parent, false);
    t->SetLocalPosition(parent ? parent->InverseTransformPoint(worldPos) : worldPos);
}

void GamePrefabs::InitPrefab(Quorvel::Delegate::OnCallback<> onComplete) {
    // Templates are loaded only while the cache is empty. Otherwise the pooled objects are put
    // away and onComplete runs before this call returns.
    if (m_PrefabDic().empty()) {
        LoadPrefab(std::move(onComplete));
        return;
    }
    HideCacheObjects();
    if (onComplete) onComplete();
}

void GamePrefabs::LoadPrefab(Quorvel::Delegate::OnCallback<> onComplete) {
    struct Pending {
        // Starts at the full count and not at the number asked for so far, so a load that answers
        // at once cannot bring it to zero early.
        int remaining = static_cast<int>(Prefabs.size());
        Quorvel::Delegate::OnCallback<> done;
        void CheckCallback() {
            if (--remaining == 0 && done) done();
        }
    };
    // Shared by the callbacks of all the loads, which keeps the counter alive after LoadPrefab has
    // returned. Success and failure each count down by one, from 15 to 0, so onComplete also runs
    // when some templates did not load.
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(onComplete);
    for (const PrefabEntry& entry : Prefabs) {
        const std::string name = entry.name;
        Quorvel::Util::LoadUtil::LoadRes<Engine::Template>(
            entry.Address(),
            [pending, name](std::shared_ptr<Engine::Template> t) {
                if (t) m_PrefabDic()[name] = std::move(t);
                pending->CheckCallback();
            },
            [pending, name](const Engine::AssetError& e) {
                Engine::Log::Error("GamePrefabs: template '" + name + "' did not load (" + e.address + ": " +
                                   e.message + ")");
                pending->CheckCallback();
            });
    }
}

GameObject* GamePrefabs::Spawn(const std::string& name, Transform* parent, Vector3 worldPos) {
    const std::shared_ptr<Engine::Template>* t = m_PrefabDic().TryGet(name);
    // Gives null for an unknown name or a template that did not load, so callers have to test the
    // result.
    if (!t || !*t) {
        Engine::Log::Error("GamePrefabs: no template '" + name + "' in the cache; nothing spawned");
        return nullptr;
    }
    GameObject* go = (*t)->Instantiate(parent);
    Place(go->transform(), parent, worldPos);
    return go;
}

template <class T>
T* GamePrefabs::FreeSlot(std::vector<Engine::Ref<T>>& pool, const char* name, Transform* parent,
                         Vector3 worldPos) {
    // Destroyed objects are dropped first because the loop below uses each entry without testing
    // it.
    std::erase_if(pool, [](const Engine::Ref<T>& r) { return !r; });
    // activeSelf is the object's own switch, so one that is merely under a hidden parent still
    // counts as in use. The object is returned still inactive: until the caller activates it, the
    // next request would be given the same one.
    for (const auto& r : pool)
        if (!r->gameObject()->activeSelf()) {
            Place(r->transform(), parent, worldPos);
            return r.Get();
        }
    T* made = AddRole<T>(name, parent, worldPos);
    if (made) pool.emplace_back(made);
    return made;
}

Golds* GamePrefabs::GetGolds(Transform* parent, Vector3 worldPos) {
    return FreeSlot(m_Golds, "gold", parent, worldPos);
}

Truck* GamePrefabs::GetTruck(Transform* parent, Vector3 worldPos) {
    return FreeSlot(m_Trucks, "Truck", parent, worldPos);
}

namespace {

// The shared road of both tip kinds: reuse the first free tip (placed and shown again) or have the tip
// class make one, then start it; `start` hands it the end step.
template <class T, class Start>
void ShowTip(Engine::Ref<GamePrefabs> owner, std::vector<Engine::Ref<T>>& pool, Transform* parent,
             Vector3 worldPos, bool anim, Quorvel::Delegate::OnCallback<T*> callback, Start start) {
    // With anim the tip is stopped, hidden and detached before the callback runs, so it is already
    // free and a callback that shows another tip can get the same one. Without anim it stays on
    // screen, and ending it is up to the receiver of the callback.
    auto end = [anim, callback = std::move(callback)](T* tip) {
        if (anim) {
            tip->KillAnimation();
            tip->gameObject()->SetActive(false);
            tip->transform()->SetParent(nullptr, true);
        }
        if (callback) callback(tip);
    };
    std::erase_if(pool, [](const Engine::Ref<T>& r) { return !r; });
    for (const auto& r : pool)
        if (!r->gameObject()->activeSelf()) {
            GamePrefabs::Place(r->transform(), parent, worldPos);
            // Activation marks the tip as taken, so it comes before start, which may lead to
            // further tips being asked for.
            r->gameObject()->SetActive(true);
            start(r.Get(), end);
            return;
        }
    // The tip may be made after this call has returned, so the pool reference is used only while
    // its owner still exists. If the owner is gone, the tip is started all the same but not
    // pooled.
    T::Show(parent, worldPos, [owner, &pool, start, end](T* made) {
        if (owner) pool.emplace_back(made);
        start(made, end);
    });
}

}  // namespace

void GamePrefabs::ShowCrashTip(Transform* parent, Vector3 worldPos, bool anim,
                               Quorvel::Delegate::OnCallback<CrashTip*> callback) {
    ShowTip(Engine::Ref<GamePrefabs>(this), m_CrashTips, parent, worldPos, anim, std::move(callback),
            [anim](CrashTip* tip, Quorvel::Delegate::OnCallback<CrashTip*> end) {
                tip->Show(anim, std::move(end));
            });
}

void GamePrefabs::ShowWarmTip(Transform* parent, Vector3 worldPos, const std::string& textKey,
                              const std::string& formatValue, bool anim,
                              Quorvel::Delegate::OnCallback<WarmTip*> callback) {
    ShowTip(Engine::Ref<GamePrefabs>(this), m_WarmTips, parent, worldPos, anim, std::move(callback),
            [textKey, formatValue, anim](WarmTip* tip, Quorvel::Delegate::OnCallback<WarmTip*> end) {
                // The key and value are captured as copies, because the caller's strings may be
                // gone by the time a new tip is made.
                tip->ShowWarm(textKey, formatValue, anim, std::move(end));
            });
}

template <class T>
T* GamePrefabs::PerArea(OrderedMap<std::string, Engine::Ref<T>>& map, const char* name, Transform* parent,
                        const std::string& areaId, Vector3 worldPos, bool keepPlaced) {
    // An entry whose object has been destroyed counts as missing: a new one is made and takes its
    // place under the same area id.
    if (Engine::Ref<T>* found = map.TryGet(areaId); found && *found) {
        T* obj = found->Get();
        // With keepPlaced, an object that still has a parent is returned where it stands and
        // worldPos is ignored, so asking for a train car does not move it back. Once detached, it
        // is placed afresh on the next request.
        if (keepPlaced && obj->transform()->parent()) return obj;
        Place(obj->transform(), parent, worldPos);
        return obj;
    }
    T* made = AddRole<T>(name, parent, worldPos);
    if (made) map[areaId] = Engine::Ref<T>(made);
    return made;
}

NobleGuest* GamePrefabs::GetNobleGuest(Transform* parent, const std::string& areaId, Vector3 worldPos) {
    // The false means the guest is moved to worldPos on each request, unlike the train cars and
    // mini carts below.
    return PerArea(m_nobleGuest, "NobleGuest", parent, areaId, worldPos, false);
}

TrainCar* GamePrefabs::GetTrainCar(Transform* parent, const std::string& areaId, Vector3 worldPos) {
    return PerArea(m_trainCars, "TrainCar", parent, areaId, worldPos, true);
}

MineCartMini* GamePrefabs::GetMineCartMini(Transform* parent, const std::string& areaId, Vector3 worldPos) {
    return PerArea(m_minecartMinis, "MinecartMini", parent, areaId, worldPos, true);
}

void GamePrefabs::HideCacheObjects() {
    auto free = [](auto& pool) {
        // Inactive is what marks a pooled object as free, and detaching keeps it from going down
        // with its former parent.
        for (const auto& r : pool)
            if (r) {
                r->gameObject()->SetActive(false);
                r->transform()->SetParent(nullptr, true);
            }
    };
    free(m_Trucks);
    free(m_Golds);
    free(m_WarmTips);
    free(m_CrashTips);
    // Train cars and mini carts are only detached, without changing their active state; the
    // missing parent is what makes PerArea place them again. Noble guests need no such step, as
    // they are placed on each request.
    for (auto& [id, car] : m_trainCars)
        if (car) car->transform()->SetParent(nullptr, true);
    for (auto& [id, cart] : m_minecartMinis)
        if (cart) cart->transform()->SetParent(nullptr, true);
}

void GamePrefabs::AddAdorn(AdornType kind, BaseAdorn* tree) {
    if (!tree) return;
    // Hidden before it is pooled, so scenery waiting for reuse is not drawn.
    tree->gameObject()->SetActive(false);
    ProcessCache& cache = Cache();
    if (kind == AdornType::AdornTree)
        cache.m_adornTrees.emplace_back(tree);
    else if (kind == AdornType::NativeTree)
        cache.m_nativeTrees.emplace_back(tree);
}

void GamePrefabs::GetAdorn(AdornType kind, Quorvel::Delegate::OnCallback<BaseAdorn*> callback) {
    auto& pool = kind == AdornType::NativeTree ? Cache().m_nativeTrees : Cache().m_adornTrees;
    std::erase_if(pool, [](const Engine::Ref<BaseAdorn>& r) { return !r; });
    if (!pool.empty()) {
        // Taken from the front, so the tree returned earliest goes out first, and removed, so it
        // cannot be given to two callers. It is still inactive from AddAdorn, and showing it is
        // left to the callback.
        BaseAdorn* tree = pool.front().Get();
        pool.erase(pool.begin());
        if (callback) callback(tree);
        return;
    }
    const std::string& address = Brenlow::HomeUI::PathConstant::GetAdornPath(kind);
    // With an empty pool the callback may run only after this call has returned. It does not run
    // at all if the template fails to load or has no BaseAdorn. The new tree has no parent and
    // joins a pool only when handed to AddAdorn.
    Quorvel::Util::LoadUtil::LoadRes<Engine::Template>(
        address,
        [callback = std::move(callback)](std::shared_ptr<Engine::Template> t) {
            if (!t) return;
            BaseAdorn* tree = t->Instantiate(nullptr)->GetComponent<BaseAdorn>();
            if (tree && callback) callback(tree);
        },
        [](const Engine::AssetError& e) {
            Engine::Log::Error("GamePrefabs: scenery template " + e.address + " did not load: " + e.message);
        });
}

}  // namespace Brenlow::Game
