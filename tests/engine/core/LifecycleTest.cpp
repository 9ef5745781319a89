/*
 * Each test builds objects carrying Probe components, lets the engine run, and compares the
 * recorded hooks with an expected list. Probe hooks pass through Note and g_log into the fixture's
 * log, which Take() returns and empties, so a comparison covers what happened since the last
 * Take(). Tests therefore call Take() after setup to drop the creation hooks, then act, Step()
 * through frames where needed, and compare. Lists are mostly compared whole, so a missing, extra
 * or reordered hook fails. Ref handles are checked beside the log to see when objects really go
 * away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Set to the running fixture's log in SetUp and cleared in TearDown. It is a global so that a
// Probe needs no link to the fixture, which also holds for clones; while it is null, Note records
// nothing.
std::vector<std::string>* g_log = nullptr;

// Records every hook as "name:Hook".
class Probe : public Component {
public:
    explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
    // A copy takes tag_, value and onUpdate along. The Instantiate test counts on this result: the
    // clone logs under the same tag and holds the same value.
    Probe(const Probe&) = default;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Recorded before the callback runs, so a callback that destroys its own object still
        // leaves the Update line ahead of OnDisable.
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // Empty unless a test sets it. It lets a test act from inside the frame's update pass, where
    // destroying things is hardest to get right.
    std::function<void(Probe&)> onUpdate;
    int value = 0;

private:
    void Note(const char* hook) {
        if (g_log) g_log->push_back(tag_ + ":" + hook);
    }
    std::string tag_;
};

class Lifecycle : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
        Time::SetFixedDeltaTime(1.0f);  // no fixed steps at 30 fps unless a test wants them
    }
    void TearDown() override {
        // The base is torn down while g_log still points at a live vector, so hooks that fire
        // during teardown have somewhere to go. Clearing the pointer afterwards keeps it from
        // outliving the fixture.
        EngineTest::TearDown();
        g_log = nullptr;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap leaves log empty, which is what makes the next Take() start from this point.
        out.swap(log);
        return out;
    }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

// Awake depends on the object being active, OnEnable also on the component being enabled, and
// Start waits for the first frame. A disabled component on an active object thus logs Awake alone,
// and one on an inactive object logs nothing.
TEST_F(Lifecycle, CreationHookOrder) {
    struct Case {
        const char* name;
        bool objectActive;
        bool componentEnabled;
        Lines atAdd;
        Lines firstFrame;
    };
    const Case cases[] = {
        {"active object", true, true, {"p:Awake", "p:OnEnable"}, {"p:Start", "p:Update", "p:LateUpdate"}},
        {"disabled component", true, false, {"p:Awake"}, {}},
        {"inactive object", false, true, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("obj");
        go->SetActive(c.objectActive);
        // Built by hand because SetEnabled has to run before the component is attached;
        // AddComponent<Probe>() would attach it first. The unique_ptr below hands over ownership.
        auto* probe = new Probe();
        probe->SetEnabled(c.componentEnabled);
        go->AddComponent(std::unique_ptr<Component>(probe), Component::TicksOf<Probe>());
        EXPECT_EQ(Take(), c.atAdd);
        Step();
        EXPECT_EQ(Take(), c.firstFrame);
        Object::DestroyImmediate(go);
        // Drops the hooks of the destruction so that the next case starts with an empty log.
        Take();
    }
}

TEST_F(Lifecycle, DeferredAwakeAndStartOnActivation) {
    GameObject* go = GameObject::Create("obj");
    go->SetActive(false);
    go->AddComponent<Probe>();
    // A whole frame passes while the object is inactive, to show that the hooks are held back and
    // not merely late.
    Step();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p:Awake", "p:OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Lines{"p:Start", "p:Update", "p:LateUpdate"}));
    // Both switches happen with no frame between them, so the hooks must run inside SetActive
    // itself.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p:OnDisable", "p:OnEnable"}));  // Awake and Start never run twice
    Step();
    EXPECT_EQ(Take(), (Lines{"p:Update", "p:LateUpdate"}));
}

TEST_F(Lifecycle, ActivationCascadesParentFirstAndKeepsChildSelfFlag) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Probe>("a");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Probe>("b");
    GameObject* off = GameObject::Create("off", parent->transform());
    // Switched off before its Probe is added, so "c" never wakes and appears in none of the lists
    // below. Turning the parent back on leaves it off, because its own flag is still false.
    off->SetActive(false);
    off->AddComponent<Probe>("c");
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"a:OnDisable", "b:OnDisable"}));
    // The child's own flag survives the parent's deactivation; only the combined state through its
    // ancestors changes. That flag is what brings the child back when the parent returns.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a:OnEnable", "b:OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());

    // Re-parenting an active child under an inactive parent deactivates it.
    GameObject* inactiveRoot = GameObject::Create("inactiveRoot");
    inactiveRoot->SetActive(false);
    child->transform()->SetParent(inactiveRoot->transform());
    EXPECT_EQ(Take(), (Lines{"b:OnDisable"}));
}

TEST_F(Lifecycle, InstantiateCopiesTreeAndRunsHooksOnTheClone) {
    GameObject* original = GameObject::Create("tree");
    original->AddComponent<Probe>("root")->value = 7;
    GameObject* leaf = GameObject::Create("leaf", original->transform());
    leaf->transform()->SetLocalPosition({3, 4, 0});
    leaf->AddComponent<Probe>("leaf");
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition({100, 0, 0});
    Take();

    GameObject* clone = Object::Instantiate(original, holder->transform());
    ASSERT_NE(clone, nullptr);
    // An object finishes Awake and OnEnable before its child begins.
    EXPECT_EQ(Take(), (Lines{"root:Awake", "root:OnEnable", "leaf:Awake", "leaf:OnEnable"}));
    EXPECT_EQ(clone->GetComponent<Probe>()->value, 7);
    EXPECT_NE(clone->GetComponent<Probe>(), original->GetComponent<Probe>());
    Transform* cloneLeaf = clone->transform()->Find("leaf");
    ASSERT_NE(cloneLeaf, nullptr);
    // The clone root keeps its zero local position under the holder, so the leaf lands at 100 + 3
    // on x and 0 + 4 on y.
    EXPECT_EQ(cloneLeaf->position(), Vector3(103, 4, 0));
    EXPECT_EQ(original->transform()->childCount(), 1);

    // The original has not been through a frame yet either, so its Start is due in this same step,
    // and both log under the tag "root".
    Step();
    const Lines frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "root:Start"), 2);  // original and clone
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrame) {
    GameObject* go = GameObject::Create("obj");
    Probe* p = go->AddComponent<Probe>();
    GameObject* child = GameObject::Create("child", go->transform());
    child->AddComponent<Probe>("c");
    Ref<GameObject> goRef = go;
    Ref<Probe> probeRef = p;
    Ref<GameObject> childRef = child;
    // Gets Start out of the way, so the later list holds just the frame of the destruction.
    Step();
    Take();

    p->onUpdate = [](Probe& self) { Object::Destroy(self.gameObject()); };
    Step();
    // The child has no Update line because its parent was destroyed before its turn, and neither
    // object reaches LateUpdate. OnDisable runs through the whole tree before the first OnDestroy.
    EXPECT_EQ(Take(), (Lines{"p:Update", "p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, HandlesStayValidUntilFrameEnd) {
    GameObject* go = GameObject::Create("obj");
    Ref<GameObject> ref = go;
    Object::Destroy(go);
    // Between Destroy and the end of the frame the handle still converts to true; IsDestroying()
    // is the way to tell that the object is on its way out.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->IsDestroying());
    Step();
    EXPECT_FALSE(ref);
    Object::Destroy(ref.Get());  // destroying an empty handle's target is a no-op
}

TEST_F(Lifecycle, DestroyDuringIterationSkipsTheDestroyedAndCrashesNothing) {
    // Each object destroys the next one in its Update; destroyed ones never update again.
    std::vector<GameObject*> objs;
    std::vector<Ref<GameObject>> refs;
    for (int i = 0; i < 6; ++i) {
        objs.push_back(GameObject::Create("o" + std::to_string(i)));
        objs.back()->AddComponent<Probe>(std::to_string(i));
        refs.emplace_back(objs.back());
    }
    // Objects 0, 2 and 4 target 1, 3 and 5. Updates run in creation order here, so each target is
    // marked before its own turn comes in the same frame.
    for (int i = 0; i < 5; i += 2) {
        GameObject* next = objs[static_cast<size_t>(i + 1)];
        // The raw pointer is meant for a single frame: once the Step below has ended, its target
        // is gone.
        objs[static_cast<size_t>(i)]->GetComponent<Probe>()->onUpdate = [next](Probe&) {
            Object::Destroy(next);
        };
    }
    Step();
    Lines updates;
    for (const auto& l : Take())
        if (l.find(":Update") != std::string::npos) updates.push_back(l);
    EXPECT_EQ(updates, (Lines{"0:Update", "2:Update", "4:Update"}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<bool>(refs[static_cast<size_t>(i)]), i % 2 == 0) << i;
}

// Destroying the component leaves its object alive: the later GetComponent call goes through `go`
// and finds nothing. LateUpdate is skipped in the frame of the destruction.
TEST_F(Lifecycle, ComponentDestroyedInsideItsOwnHook) {
    GameObject* go = GameObject::Create("obj");
    Probe* p = go->AddComponent<Probe>();
    p->onUpdate = [](Probe& self) { Object::Destroy(&self); };
    Take();
    Step();
    EXPECT_EQ(Take(), (Lines{"p:Start", "p:Update", "p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    GameObject* go = GameObject::Create("obj");
    Ref<GameObject> ref = go;
    Object::Destroy(go, 1.0f);
    // 29 frames of 1/30 s make about 0.967 s, short of the delay; two more make about 1.033 s.
    // Testing on either side of frame 30 keeps float rounding at exactly 1 s out of the result.
    Step(29, 1.0f / 30.0f);
    EXPECT_TRUE(ref);
    Step(2, 1.0f / 30.0f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    Time::SetFixedDeltaTime(0.02f);
    GameObject* go = GameObject::Create("obj");
    go->AddComponent<Probe>();
    Take();
    // A frame of 0.05 s holds two and a half fixed steps, so the remainder has to carry over to
    // the next frame. Dropping it would give 2 steps a frame and 20 in all.
    Step(10, 0.05f);  // 0.5 s of game time: 25 fixed steps
    const Lines l = Take();
    EXPECT_EQ(std::count(l.begin(), l.end(), "p:FixedUpdate"), 25);
    EXPECT_EQ(std::count(l.begin(), l.end(), "p:Update"), 10);
}

TEST_F(Lifecycle, ApplicationEventsReachActiveComponents) {
    GameObject* on = GameObject::Create("on");
    on->AddComponent<Probe>("on");
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Probe>("off");
    // The component has already woken by now, so its silence below comes from being inactive and
    // not from never having started.
    off->SetActive(false);
    Take();
    runtime->SendApplicationPause(true);
    runtime->SendApplicationPause(false);
    runtime->SendApplicationQuit();
    runtime->SendApplicationQuit();  // once only
    EXPECT_EQ(Take(), (Lines{"on:Pause", "on:Resume", "on:Quit"}));
}

TEST_F(Lifecycle, BackKeyIsDownForOneFrame) {
    // An injected press shows up with the next Step and is gone after the one that follows.
    Input::InjectKeyPress(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(Lifecycle, FindByNameAndPath) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* c = GameObject::Create("c", b->transform());
    // A bare name matches at any depth, while a path with slashes is walked from a root object.
    // Transform::Find instead starts at the children of the transform it is called on.
    EXPECT_EQ(GameObject::Find("c"), c);
    EXPECT_EQ(GameObject::Find("a/b/c"), c);
    EXPECT_EQ(a->transform()->Find("b/c"), c->transform());
    EXPECT_EQ(a->transform()->Find("b/x"), nullptr);
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("c"), nullptr);               // only active objects
    EXPECT_EQ(a->transform()->Find("b/c"), c->transform());  // transforms find inactive children too
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    // The Probe sits under the inactive `b`, so the default search passes over it; the `true`
    // argument lets inactive objects in.
    c->AddComponent<Probe>();
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
}

}  // namespace
