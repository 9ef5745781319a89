#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Engine {

class Component;
class Object;

// Frame phases in which engine services plug their per-frame work.
enum class FramePhase {
    EarlyUpdate,  // after input: finished asynchronous work is delivered here
    Update,       // after the components' Update (tweens)
    Animation,    // after routines (skeletal animation)
    LateUpdate,   // after the components' LateUpdate
    Render,       // after end-of-frame destruction
};

// A service of the engine that lives as long as the runtime (tween manager, asset loader, renderer...).
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
};

struct RuntimeOptions {
    std::string dataRoot;           // empty: the per-user default
    bool usePreferenceFile = true;  // false: the preference store stays in memory
    bool logToFile = true;
    std::optional<uint64_t> seed;  // none: seeded from the clock
};

// Owns the loaded scenes and runs frames. One runtime exists at a time; tests make one per case and step
// it deterministically, the program runs it on the real clock.
//
// A frame: time advances; input; EarlyUpdate services; fixed steps (FixedUpdate); pending Starts; Update;
// Update services; routines; Animation services; LateUpdate; LateUpdate services; end of frame (destroys
// take effect, delayed destroys that are due, the preference store commits); Render services.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // State kept in statics, outside any runtime, that must not outlive one (listener lists, cached
    // folders, flags set while a game runs). The file that owns the statics declares, at namespace scope,
    //   const Engine::Runtime::StaticReset kReset([] { TheDirs() = Dirs{}; });
    // and the function runs as each runtime ends, after its scenes and services are gone, so the next
    // runtime starts as the process did.
    struct StaticReset {
        explicit StaticReset(void (*reset)());
    };

    // One frame of `dt` seconds (deterministic stepping).
    void Step(float dt);
    void StepFrames(int count, float dt);
    // Runs until Quit() or `maxFrames` frames (< 0: no limit). With fixedDt > 0 every frame advances that
    // much; otherwise the real clock drives time and frames are paced to the target frame rate.
    // Delivers OnApplicationQuit at the end.
    void Run(int maxFrames = -1, float fixedDt = 0.0f);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Application events, delivered at once to every active and enabled component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    Scene& activeScene() { return *scenes_[activeScene_]; }
    Scene& CreateScene(const std::string& name);
    void SetActiveScene(Scene& scene);
    // Destroys a scene's objects at once (hooks run) and removes it; the active scene cannot be unloaded.
    bool UnloadScene(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Moves a root object into the scene that survives scene loads.
    void DontDestroyOnLoad(GameObject* go);

    // Per-frame work of engine services. Returns a token for RemoveSystem.
    int AddSystem(FramePhase phase, std::function<void()> work);
    void RemoveSystem(int token);

    // The runtime's instance of an engine service, made on first use, destroyed with the runtime
    // (in reverse order of creation).
    template <class T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>();
        T& ref = *s;
        services_.emplace(std::type_index(typeid(T)), s.get());
        serviceOrder_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& s : scenes_)
            for (const auto& r : s->roots_)
                if (T* t = r->GetComponentInChildren<T>(includeInactive); t && !t->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& s : scenes_)
            for (const auto& r : s->roots_) r->GetComponentsInChildren<T>(out, includeInactive);
    }

    // Used by Component and Object.
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const Component* owner, RoutineHandle handle);
    void StopAllRoutines(const Component* owner);
    void QueueDestroy(Object* obj, double atGameTime);
    void DestroyNow(Object* obj);

    // Counts for tests and diagnostics.
    size_t liveRoutineCount() const;
    size_t pendingDestroyCount() const { return destroyQueue_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Object;

    struct RoutineEntry {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        int64_t lastFrame = -1;
        bool running = false;
        bool stopRequested = false;
    };
    struct DestroyEntry {
        Object* obj;
        std::shared_ptr<detail::Life> life;
        double at;
    };
    struct System {
        int token;
        FramePhase phase;
        std::function<void()> work;
    };

    void BeginFrameTime(float dt, double realNow);
    void StepAt(float dt, double realNow);
    void RunSystems(FramePhase phase);
    void RunTicks(int list);
    void RunPendingStarts();
    void RunRoutines();
    void RunDestroys();
    void Compact();
    void ResumeRoutine(size_t index);
    void KillRoutine(RoutineEntry& e);

    // Component registration, by GameObject.
    void Register(Component* c);
    void Unregister(Component* c);
    void RequestStart(Component* c);
    void TearDown(GameObject* go);
    void TearDown(Component* c);
    void Broadcast(const std::function<void(Component&)>& fn);

    RuntimeOptions options_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    size_t activeScene_ = 0;
    Scene* persistentScene_ = nullptr;

    std::vector<Component*> ticks_[3];  // Update, LateUpdate, FixedUpdate; nullptr marks a removed entry
    bool ticksDirty_ = false;
    std::vector<Component*> pendingStarts_;
    std::vector<RoutineEntry> routines_;
    bool routinesDirty_ = false;
    uint64_t nextRoutineId_ = 1;
    std::vector<DestroyEntry> destroyQueue_;
    std::vector<System> systems_;
    int nextSystemToken_ = 1;
    std::unordered_map<std::type_index, RuntimeService*> services_;
    std::vector<std::unique_ptr<RuntimeService>> serviceOrder_;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    double realStart_ = 0.0;
};

// Short forms over the current runtime.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Exists() ? Runtime::Current().FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace Engine
