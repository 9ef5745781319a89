/*
 * Builds and maintains the object tree and drives the activation hooks of the components on it. An
 * object is first placed in its owner's list, which also sets its scene, and only then does
 * RefreshActive work out whether it is active and call Awake, OnEnable or OnDisable down the
 * subtree. Components added later get the same hooks from Attach. Hooks may change the tree while
 * it is being walked, so flags are set before each hook call and tested again after it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/io/Log.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    // With no tick flags the runtime walks no per-frame hooks for a plain transform.
    t->ticks_ = 0;
    transform_ = t.get();
    // The transform takes slot 0 of components_, and ReplaceTransform relies on finding it there.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, so a child never outlives the transform it hangs from.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (!Runtime::Exists()) {
        Log::Error("GameObject::Create needs a running engine");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    GameObject* parentGo = parent ? parent->gameObject() : nullptr;
    Scene* scene = parentGo ? parentGo->scene_ : &Runtime::Current().activeScene();
    go->AttachToContainer(std::move(owned), parentGo, scene, -1);
    // Must follow the attach: RefreshActive treats an object without a scene as inactive. A root
    // has no parent to ask, so it passes true.
    go->RefreshActive(parentGo ? parentGo->activeInHierarchy_ : true);
    return go;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::CreateDetached(std::string name, GameObject* parent) {
    if (!parent || parent->scene_) {
        Log::Error("GameObject::CreateDetached needs a parent outside every scene");
        return nullptr;
    }
    auto child = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = child.get();
    go->parent_ = parent;
    parent->children_.push_back(std::move(child));
    parent->transform_->OnChildrenChanged();
    return go;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // An object on its way out records the flag but gets no more activation hooks from here.
    if (destroying_) return;
    // A root inside a scene counts as having an active parent; a detached root does not, so it
    // stays inactive whatever its own flag says.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && scene_ != nullptr;
    // No change here means none below, so the walk stops. If a parent is switched on while this
    // child has activeSelf_ false, its subtree is not visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Runtime* rt = Runtime::Exists() ? &Runtime::Current() : nullptr;

    // Hooks may add components or children; walk what was there when the change began.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (activeInHierarchy_ != now) break;  // a hook flipped the object back
        if (now) {
            if (c->destroying_) continue;
            if (!c->awoken_) {
                // Marked before the call, so that a hook which toggles the object again cannot run
                // Awake twice.
                c->awoken_ = true;
                c->Awake();
            }
            // Everything is tested again because Awake may have disabled the component,
            // deactivated the object or asked for destruction.
            if (c->enabled_ && !c->enabledDelivered_ && activeInHierarchy_ && !c->destroying_) {
                c->enabledDelivered_ = true;
                c->OnEnable();
                if (rt) rt->RequestStart(c);
            }
        } else if (c->enabledDelivered_) {
            c->enabledDelivered_ = false;
            c->OnDisable();
            if (rt) rt->StopAllRoutines(c);
        }
    }
    std::vector<GameObject*> kids;
    kids.reserve(children_.size());
    for (auto& ch : children_) kids.push_back(ch.get());
    // Children get the current flag rather than `now`, so if a hook flipped the object back they
    // follow the later state. A child that a hook moved to another parent is skipped.
    for (GameObject* ch : kids)
        if (ch->parent_ == this) ch->RefreshActive(activeInHierarchy_);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, unsigned ticks,
                                    ComponentCloner cloner) {
    if (!component) return nullptr;
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        // Ownership passes from the Component pointer to a Transform pointer; the raw pointer is
        // rewrapped just below.
        component.release();
        t->cloner_ = cloner;  // so that copies keep the concrete transform type
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return t;
    }
    return Attach(std::move(component), ticks, cloner);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, unsigned ticks, ComponentCloner cloner) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->ticks_ = ticks;
    c->cloner_ = cloner;
    // Stored before any hook runs, so Awake can already find the component through GetComponent.
    components_.push_back(std::move(component));
    if (!Runtime::Exists() || !scene_)
        return c;  // outside every scene: registered when a copy is instantiated
    Runtime& rt = Runtime::Current();
    rt.Register(c);
    // On an inactive object Awake is left to RefreshActive, which runs it at the first activation.
    if (activeInHierarchy_ && !destroying_) {
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && !c->enabledDelivered_ && activeInHierarchy_ && !c->destroying_) {
            c->enabledDelivered_ = true;
            c->OnEnable();
            rt.RequestStart(c);
        }
    }
    return c;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->ticks_ = 0;
    t->localPosition_ = old->localPosition_;
    t->localEuler_ = old->localEuler_;
    t->localScale_ = old->localScale_;
    // The lifecycle flags move across with the placement, so RefreshActive does not wake or enable
    // the replacement a second time.
    t->awoken_ = old->awoken_;
    t->enabledDelivered_ = old->enabledDelivered_;
    // Repointed before the slot is overwritten, so transform_ does not refer to the old transform
    // while that is being destroyed.
    transform_ = t.get();
    components_[0] = std::move(t);  // the old transform dies here; its handles read as empty
    transform_->MarkDirty();
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& c : components_) c->destroying_ = true;
    for (auto& ch : children_) ch->MarkDestroying();
}

std::unique_ptr<GameObject> GameObject::DetachFromContainer() {
    // An object with no parent is looked up among its scene's roots, so scene_ must be set in that
    // case.
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    // Taken out before the erase, which would otherwise delete the object. scene_ is left as it
    // was, so attaching again within the same scene needs no walk of the subtree.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    GameObject* oldParent = parent_;
    parent_ = nullptr;
    if (oldParent) oldParent->transform_->OnChildrenChanged();
    return self;
}

void GameObject::AttachToContainer(std::unique_ptr<GameObject> self, GameObject* newParent, Scene* newScene,
                                   int index) {
    auto& list = newParent ? newParent->children_ : newScene->roots_;
    // A negative index appends and a large one is clamped: in a list of 3, both -1 and 9 insert at
    // 3, while 1 inserts before the second entry.
    const size_t at = index < 0 ? list.size() : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    parent_ = newParent;
    // A subtree shares one scene, so when this object's scene is unchanged its descendants' are
    // too.
    if (scene_ != newScene) SetSceneRecursive(newScene);
    transform_->MarkDirty();
    if (newParent) newParent->transform_->OnChildrenChanged();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& ch : children_) ch->SetSceneRecursive(scene);
}

namespace {
GameObject* FindByName(GameObject* go, const std::string& name) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // skipped. The search is depth first, with a parent tested before its children.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (size_t i = 0; i < go->childCount(); ++i)
        if (GameObject* f = FindByName(go->child(i), name)) return f;
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (!Runtime::Exists() || nameOrPath.empty()) return nullptr;
    const auto slash = nameOrPath.find('/');
    for (const auto& scene : Runtime::Current().scenes()) {
        for (size_t i = 0; i < scene->rootCount(); ++i) {
            GameObject* r = scene->root(i);
            if (slash == std::string::npos) {
                if (GameObject* f = FindByName(r, nameOrPath)) return f;
            } else if (r->activeInHierarchy() && r->name() == nameOrPath.substr(0, slash)) {
                // For "a/b/c" the root must be named "a", and its transform then looks up "b/c".
                // An inactive or absent result lets the search go on to the next root.
                Transform* t = r->transform()->Find(nameOrPath.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace Engine
