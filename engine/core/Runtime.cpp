/*
 * Drives the whole program frame by frame: time, input, component hooks, systems, routines and
 * destruction, in the fixed order of StepAt. Hooks may add, stop or destroy things while a list is
 * being walked, so removal mostly just empties a slot or sets a flag, and Compact closes the gaps
 * late in the frame. Destroy requests wait in a queue until RunDestroys, while DestroyNow acts at
 * once. One instance exists at a time, reached through Current().
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;

// A function-local static, so the list is built on first use, even when a StaticReset in another
// source file is constructed before this file's globals.
std::vector<void (*)()>& StaticResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    assert(!g_current && "only one runtime at a time");
    g_current = this;
    Time::state() = Time::State{};
    Input::Reset();
    FileSystem::SetDataRoot(options_.dataRoot.empty() ? FileSystem::DefaultDataRoot() : options_.dataRoot);
    if (options_.logToFile)
        Log::StartFile(FileSystem::Combine(FileSystem::PersistentDataPath(), "brenlow.log"));
    if (options_.usePreferenceFile) {
        PlayerPrefs::Open(FileSystem::Combine(FileSystem::PersistentDataPath(), "prefs.db"));
    } else {
        PlayerPrefs::Close();
    }
    // A given seed makes the random sequence repeatable; otherwise the clock supplies one.
    Random::InitState(
        options_.seed ? *options_.seed
                      : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    scenes_.push_back(std::make_unique<Scene>("Main"));
    // The persistent scene must stay last: CreateScene inserts just before it.
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    persistentScene_ = scenes_.back().get();
    realStart_ = SteadySeconds();
}

Runtime::~Runtime() {
    // Scenes first (their hooks may still call services), then services, newest first.
    for (auto& s : scenes_) {
        while (!s->roots_.empty()) DestroyNow(s->roots_.back().get());
    }
    for (auto& e : routines_) KillRoutine(e);
    routines_.clear();
    while (!serviceOrder_.empty()) {
        // Forget it before it goes, so that nothing dying with it finds it half destroyed.
        const RuntimeService* dying = serviceOrder_.back().get();
        for (auto it = services_.begin(); it != services_.end(); ++it)
            if (it->second == dying) {
                services_.erase(it);
                break;
            }
        auto owned = std::move(serviceOrder_.back());
        serviceOrder_.pop_back();
        owned.reset();
    }
    services_.clear();
    scenes_.clear();
    PlayerPrefs::Flush();
    PlayerPrefs::Close();
    // Runs once scenes and services are gone but while Current() still works. The list is kept, so
    // the resets run again at the end of each later runtime.
    for (void (*reset)() : StaticResets()) reset();
    Log::SetFile("");
    g_current = nullptr;
}

Runtime::StaticReset::StaticReset(void (*reset)()) {
    if (reset) StaticResets().push_back(reset);
}

Runtime& Runtime::Current() {
    assert(g_current && "no runtime");
    return *g_current;
}

bool Runtime::Exists() {
    return g_current != nullptr;
}

// A negative dt counts as zero. The smoothed delta moves a fifth of the way to the new one: from
// 0.010 with a delta of 0.020 it becomes 0.012.
void Runtime::BeginFrameTime(float dt, double realNow) {
    Time::State& t = Time::state();
    if (dt < 0.0f) dt = 0.0f;
    t.frameCount += 1;
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.smoothDeltaTime =
        t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
    t.time += t.deltaTime;
    t.unscaledTime += dt;
    t.realtime = realNow;
}

void Runtime::Step(float dt) {
    // Real time advances by the same dt, so real-time waits follow the simulated frames and not
    // the wall clock.
    StepAt(dt, Time::state().realtime + (dt > 0.0f ? dt : 0.0f));
}

void Runtime::StepAt(float dt, double realNow) {
    BeginFrameTime(dt, realNow);
    Input::BeginFrame();
    RunSystems(FramePhase::EarlyUpdate);

    // Must come before the fixed steps, because RunTicks skips components that have not started.
    RunPendingStarts();
    // Fixed steps catch up with game time, capped per frame.
    Time::State& t = Time::state();
    const double target = t.time;
    // Drops the backlog beyond the cap. With fixed time 2.0, game time 5.0 and a cap of 0.5, fixed
    // time jumps to 4.5 and the 2.5 seconds between get no steps.
    if (target - t.fixedTime > t.maximumDeltaTime) t.fixedTime = target - t.maximumDeltaTime;
    // The small tolerance keeps rounding from delaying a step that is just due. A gap of 0.05 with
    // steps of 0.02 runs two and leaves 0.01 for a later frame.
    while (t.fixedTime + t.fixedDeltaTime <= target + 1e-9) {
        t.fixedTime += t.fixedDeltaTime;
        t.inFixed = true;
        RunTicks(2);
        t.inFixed = false;
    }

    // FixedUpdate may have enabled components; starting them here lets them take part in this
    // frame's Update.
    RunPendingStarts();
    RunTicks(0);
    RunSystems(FramePhase::Update);
    RunRoutines();
    RunSystems(FramePhase::Animation);
    RunTicks(1);
    RunSystems(FramePhase::LateUpdate);
    // After the last component hooks of the frame and before Compact, so the slots emptied here
    // are closed in the same frame and the Render systems run with the objects gone.
    RunDestroys();
    Compact();
    PlayerPrefs::Flush();
    RunSystems(FramePhase::Render);
}

void Runtime::StepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
}

void Runtime::Run(int maxFrames, float fixedDt) {
    double last = SteadySeconds();
    int frames = 0;
    // A negative maxFrames means no limit. With a positive fixedDt the loop runs as fast as it
    // can, without sleeping.
    while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
        const double frameStart = SteadySeconds();
        if (fixedDt > 0.0f) {
            Step(fixedDt);
        } else {
            // After a stall of 3 seconds the frame's dt is only 0.25, while real time still
            // receives the full 3 seconds.
            const float dt = static_cast<float>(std::min(frameStart - last, 0.25));
            last = frameStart;
            StepAt(dt, frameStart - realStart_);
            const int fps = Application::targetFrameRate();
            if (fps > 0) {
                const double budget = 1.0 / fps;
                const double spent = SteadySeconds() - frameStart;
                // At 60 frames per second the budget is about 16.7 ms; a frame that took 5 ms
                // sleeps for the other 11.7.
                if (spent < budget)
                    std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
            }
        }
        ++frames;
    }
    SendApplicationQuit();
}

void Runtime::Broadcast(const std::function<void(Component&)>& fn) {
    std::vector<Component*> all;
    for (const auto& s : scenes_)
        for (const auto& r : s->roots_) r->GetComponentsInChildren<Component>(all, false);
    // A callback may destroy components later in the list. The shared life flags outlive them, so
    // the flag has to be tested before the pointer is used.
    std::vector<std::shared_ptr<detail::Life>> lives;
    lives.reserve(all.size());
    for (Component* c : all) lives.push_back(c->life());
    for (size_t i = 0; i < all.size(); ++i)
        if (lives[i]->alive && all[i]->isActiveAndEnabled() && !all[i]->IsDestroying()) fn(*all[i]);
}

void Runtime::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit() {
    if (quitDelivered_) return;
    // Set before the broadcast, so a quit hook that gets back here does not deliver the event
    // twice.
    quitDelivered_ = true;
    PlayerPrefs::BeginQuit();
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
    PlayerPrefs::Flush();
}

Scene& Runtime::CreateScene(const std::string& name) {
    // Only the persistent scene shifts, and that one is never active, so activeScene_ stays valid.
    scenes_.insert(scenes_.end() - 1, std::make_unique<Scene>(name));  // the persistent scene stays last
    return *scenes_[scenes_.size() - 2];
}

void Runtime::SetActiveScene(Scene& scene) {
    // The persistent scene, or one this runtime does not hold, leaves the active scene unchanged.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == &scene && &scene != persistentScene_) activeScene_ = i;
}

bool Runtime::UnloadScene(Scene& scene) {
    if (&scene == scenes_[activeScene_].get() || &scene == persistentScene_) return false;
    while (!scene.roots_.empty()) DestroyNow(scene.roots_.back().get());
    // Erasing shifts the scenes behind it, so the active one is remembered by pointer and its
    // index looked up again: with scene 2 active, unloading scene 1 makes the index 1.
    Scene* active = scenes_[activeScene_].get();
    scenes_.erase(
        std::remove_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; }),
        scenes_.end());
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].get() == active) activeScene_ = i;
    return true;
}

void Runtime::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->parent()) {
        Log::Warning("DontDestroyOnLoad only works on root objects: '" + go->name() + "'");
        return;
    }
    if (go->scene() == persistentScene_) return;
    // Ownership moves from one scene to the other, so the object and its components live on and
    // handles to them stay valid.
    auto self = go->DetachFromContainer();
    if (self) go->AttachToContainer(std::move(self), nullptr, persistentScene_, -1);
}

int Runtime::AddSystem(FramePhase phase, std::function<void()> work) {
    const int token = nextSystemToken_++;
    systems_.push_back({token, phase, std::move(work)});
    return token;
}

void Runtime::RemoveSystem(int token) {
    // Only empties the entry, since RunSystems may be walking the list; the erase at the end of a
    // RunSystems pass removes it.
    for (auto& s : systems_)
        if (s.token == token) s.work = nullptr;
}

void Runtime::RunSystems(FramePhase phase) {
    // The size is read again each turn, so a system added to this phase while it runs gets its
    // first call in the same pass.
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != phase || !systems_[i].work) continue;
        auto work = systems_[i].work;  // a system may add or remove systems while it runs
        work();
    }
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const System& s) { return !s.work; }),
                   systems_.end());
}

// ---- components ----

void Runtime::Register(Component* c) {
    for (int k = 0; k < 3; ++k) {
        // Bit k of ticks_ selects list k: 0 for Update, 1 for LateUpdate, 2 for FixedUpdate. A
        // value of 5 enters lists 0 and 2. An index of 0 or more means already listed, so
        // registering twice adds nothing.
        if ((c->ticks_ & (1u << k)) && c->tickIndex_[k] < 0) {
            c->tickIndex_[k] = static_cast<int>(ticks_[k].size());
            ticks_[k].push_back(c);
        }
    }
}

void Runtime::Unregister(Component* c) {
    for (int k = 0; k < 3; ++k) {
        const int i = c->tickIndex_[k];
        if (i >= 0 && static_cast<size_t>(i) < ticks_[k].size() && ticks_[k][static_cast<size_t>(i)] == c) {
            // The slot is emptied and not erased, because RunTicks may be walking this list and
            // the other components' stored indices must hold until Compact.
            ticks_[k][static_cast<size_t>(i)] = nullptr;
            ticksDirty_ = true;
        }
        c->tickIndex_[k] = -1;
    }
    if (c->pendingStart_) {
        for (auto& p : pendingStarts_)
            if (p == c) p = nullptr;
        c->pendingStart_ = false;
    }
    StopAllRoutines(c);
}

void Runtime::RequestStart(Component* c) {
    // A component is started once in its life and waits in the queue at most once.
    if (c->started_ || c->pendingStart_) return;
    c->pendingStart_ = true;
    pendingStarts_.push_back(c);
}

void Runtime::RunPendingStarts() {
    // A Start may enable further components; they start in this frame too.
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        for (size_t i = 0; i < batch.size(); ++i) {
            Component* c = batch[i];
            if (!c) continue;
            c->pendingStart_ = false;
            // A component disabled before its turn is dropped from the queue and needs a new
            // RequestStart.
            if (c->started_ || !c->enabledDelivered_ || c->destroying_) continue;
            // Set before the call, so a RequestStart made from inside Start does nothing.
            c->started_ = true;
            c->Start();
        }
    }
}

void Runtime::RunTicks(int list) {
    auto& v = ticks_[list];
    // Fixing the count leaves components registered during this pass for the next one. Reading
    // v[i] through the vector stays valid if the list grows.
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (!c || !c->started_ || !c->enabledDelivered_ || c->destroying_) continue;
        switch (list) {
            case 0:
                c->Update();
                break;
            case 1:
                c->LateUpdate();
                break;
            default:
                c->FixedUpdate();
                break;
        }
    }
}

void Runtime::Compact() {
    if (ticksDirty_) {
        for (int k = 0; k < 3; ++k) {
            // Slides live entries down in their order and renews their indices: A, empty, B
            // becomes A, B, with B at index 1.
            auto& v = ticks_[k];
            size_t w = 0;
            for (size_t r = 0; r < v.size(); ++r) {
                if (!v[r]) continue;
                v[r]->tickIndex_[k] = static_cast<int>(w);
                v[w++] = v[r];
            }
            v.resize(w);
        }
        ticksDirty_ = false;
    }
    if (routinesDirty_) {
        routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                       [](const RoutineEntry& e) { return !e.handle && !e.running; }),
                        routines_.end());
        routinesDirty_ = false;
    }
}

// ---- routines ----

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    // On refusal the routine parameter still owns the coroutine, so its frame is freed on return.
    if (!owner || !owner->isActiveAndEnabled() || owner->IsDestroying()) {
        Log::Warning(
            "A routine cannot start on an inactive or destroyed component" +
            std::string(owner && owner->gameObject() ? " of '" + owner->gameObject()->name() + "'" : ""));
        return {};
    }
    RoutineEntry e;
    e.id = nextRoutineId_++;
    e.owner = owner;
    e.handle = routine.Release();
    // Marks this frame as used, so RunRoutines does not resume the routine a second time in the
    // frame it started.
    e.lastFrame = Time::frameCount();
    routines_.push_back(std::move(e));
    // The id is saved first, because the routine may start others and then the last entry is no
    // longer this one.
    const RoutineHandle handle{routines_.back().id};
    ResumeRoutine(routines_.size() - 1);
    return handle;
}

void Runtime::ResumeRoutine(size_t index) {
    routines_[index].running = true;
    // Works by index, as a routine that starts another can make the vector reallocate. The running
    // flag turns a stop from inside the routine into a request, carried out below.
    const bool done = Routine::Advance(routines_[index].handle);
    RoutineEntry& e = routines_[index];  // the list may have grown meanwhile
    e.running = false;
    if (done || e.stopRequested) KillRoutine(e);
}

void Runtime::KillRoutine(RoutineEntry& e) {
    // A coroutine must not be destroyed while it executes, so ResumeRoutine finishes the job once
    // control is back.
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.owner = nullptr;
    routinesDirty_ = true;
}

void Runtime::StopRoutine(const Component* owner, RoutineHandle handle) {
    if (!handle) return;
    // The owner has to match too: a component cannot stop another's routine with its handle.
    for (auto& e : routines_)
        if (e.id == handle.id && e.owner == owner) KillRoutine(e);
}

void Runtime::StopAllRoutines(const Component* owner) {
    for (auto& e : routines_)
        if (e.owner == owner && e.handle) KillRoutine(e);
}

void Runtime::RunRoutines() {
    const int64_t frame = Time::frameCount();
    // Routines started during this pass have already run to their first wait and are left for the
    // next frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.handle || e.running || e.stopRequested || e.lastFrame == frame) continue;
        if (e.owner && e.owner->IsDestroying()) continue;  // its owner dies at the end of this frame
        if (!Routine::Ready(e.handle.promise())) continue;
        e.lastFrame = frame;
        ResumeRoutine(i);
    }
}

size_t Runtime::liveRoutineCount() const {
    size_t n = 0;
    for (const auto& e : routines_)
        if (e.handle && !e.stopRequested) ++n;
    return n;
}

// ---- destruction ----

void Runtime::QueueDestroy(Object* obj, double atGameTime) {
    // A negative time means the end of this frame, and the object is marked now so that ticks and
    // routines skip it. A delayed one keeps running unmarked until it is due.
    if (atGameTime < 0.0) {
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            go->MarkDestroying();
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            if (dynamic_cast<Transform*>(c)) {
                Log::Error("A transform cannot be destroyed on its own: destroy its game object");
                return;
            }
            c->destroying_ = true;
        }
    }
    // The life flag is queued along with the pointer, so RunDestroys can tell that an object is
    // already gone without touching it.
    destroyQueue_.push_back({obj, obj->life(), atGameTime});
}

void Runtime::RunDestroys() {
    const double now = Time::time();
    std::vector<DestroyEntry> later;
    // OnDestroy hooks may queue more; those are handled in this pass as well.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // A copy, because a hook that queues another object may reallocate the queue.
        DestroyEntry e = destroyQueue_[i];
        if (!e.life->alive) continue;
        if (e.at >= 0.0 && e.at > now) {
            later.push_back(e);
            continue;
        }
        DestroyNow(e.obj);
    }
    // By now the loop has visited everything queued during the pass too, so only entries due later
    // remain.
    destroyQueue_.swap(later);
}

void Runtime::DestroyNow(Object* obj) {
    if (!obj || !obj->life()->alive) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        go->MarkDestroying();
        // Hooks run while the object is still in its tree and can reach its parent and scene; only
        // then is it detached and freed.
        TearDown(go);
        auto owned = go->DetachFromContainer();
        owned.reset();
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("A transform cannot be destroyed on its own: destroy its game object");
            return;
        }
        c->destroying_ = true;
        TearDown(c);
        if (GameObject* owner = c->gameObject_) {
            auto& list = owner->components_;
            // This frees the component, so c must not be used afterwards; the predicate compares
            // addresses only.
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
    }
}

void Runtime::TearDown(GameObject* go) {
    go->RefreshActive(false);  // OnDisable through the subtree
    // Works on a list of its own, so a hook that adds a component does not upset the loop.
    // Components are torn down before the children.
    std::vector<Component*> comps;
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        // Only a component that was awoken gets OnDestroy, and clearing the flag first keeps it to
        // one call.
        if (c->awoken_) {
            c->awoken_ = false;
            c->OnDestroy();
        }
        Unregister(c);
    }
    std::vector<GameObject*> kids;
    for (auto& ch : go->children_) kids.push_back(ch.get());
    for (GameObject* ch : kids) TearDown(ch);
}

void Runtime::TearDown(Component* c) {
    // Pairs OnDisable with an OnEnable that was delivered; a component that was never enabled goes
    // straight on.
    if (c->enabledDelivered_) {
        c->enabledDelivered_ = false;
        c->OnDisable();
    }
    if (c->awoken_) {
        c->awoken_ = false;
        c->OnDestroy();
    }
    // Comes last, so routines still belong to the component during its final hooks and are stopped
    // after them.
    Unregister(c);
}

}  // namespace Engine
