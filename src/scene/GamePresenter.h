#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/OnCallback.h"
#include "save/AreaType.h"
#include "save/UIContextData.h"

class SpecialEventAnimContext;

namespace Engine {
class Transform;
}

namespace Brenlow::Game {

class BaseRes;
class BaseVarRes;
class GamePrefabs;
class Worker;

// The map's registries: every keyed map object by its key, the field workers and porters spawned at run
// time by their saved ids, and the bubble contexts on show. Reading the map also builds the level's
// default list of areas, from which the saves are made.
//
//   GamePresenter presenter;
//   presenter.InitMap(prefabs, mapRoot, [&](const UI::UIContextData& layout) { save->Initialize(layout); });
class GamePresenter {
public:
    using ObjectMap = std::map<std::string, BaseVarRes*>;

    // Loads the actor templates, then reads the map under `root` and calls back with its area list.
    void InitMap(GamePrefabs* prefabs, Engine::Transform* root,
                 Quorvel::Delegate::OnCallback<const UI::UIContextData&> onLoaded);
    // Reads the map under `root`: registers every keyed object and calls back at once with the area list.
    // A key used twice is an error of the map: it is logged and the first object stays.
    void InitMapView(Engine::Transform* root,
                     const std::function<void(const UI::UIContextData&, const ObjectMap&)>& onRead);

    // Depth first over the children: objects without a map-object component are skipped with their
    // children; tree groups and area groups are walked into; every other keyed object with a level is
    // reported.
    static void ReadTransformChildBaseRes(Engine::Transform* parent,
                                          const std::function<void(BaseVarRes*)>& onRes);
    // The area kind a tap on the object concerns.
    static UI::AreaType GetResType(const BaseRes* res);
    static bool IsPorterAreaKey(const std::string& key);
    // The porter routes of a progression level.
    static void AddCarryWorker(std::vector<UI::AreaInfo>& areas, int progressionLevel);

    const ObjectMap& GetBaseVarResMap() const { return m_MapTfData; }
    // The keyed object, or none.
    BaseVarRes* GetMapObject(const std::string& key) const;

    const std::map<std::string, Worker*>& GetWorkerMap() const { return m_WorkerData; }
    Worker* GetWorker(const std::string& key) const;
    // The first registration of a key stays; the worker takes the key.
    void AddWorker(const std::string& key, Worker* worker);

    const std::map<std::string, BaseVarRes*>& GetPorterMap() const { return m_PorterWorkerData; }
    BaseVarRes* GetPorterWorker(const std::string& key) const;
    void AddPorterWorker(const std::string& key, BaseVarRes* porter);

    std::map<std::string, std::shared_ptr<SpecialEventAnimContext>>& GetBubbleMap() { return m_bubbleData; }

private:
    ObjectMap m_MapTfData;
    std::map<std::string, Worker*> m_WorkerData;
    std::map<std::string, BaseVarRes*> m_PorterWorkerData;
    std::map<std::string, std::shared_ptr<SpecialEventAnimContext>> m_bubbleData;
};

}  // namespace Brenlow::Game
