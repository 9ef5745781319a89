/*
 * Handles the birth, copying and death of engine objects. Each object owns a shared life flag that
 * its destructor clears, which is how handles learn of its death. The destroy calls only filter
 * their input and pass the work on to the current Runtime. Instantiate copies a tree in silence
 * first, then attaches, places, registers and activates it, in that order, so that hooks run on a
 * complete clone.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/Log.h"

namespace Engine {

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name)), life_(std::make_shared<detail::Life>()) {}

// Delegates to the name constructor, so the copy starts with its own life flag and is not marked
// as being destroyed, even when the source is.
Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    life_->alive = false;
}

namespace {
InstantiateHook g_instantiateHook = nullptr;
}  // namespace

void Object::SetInstantiateHook(InstantiateHook hook) {
    g_instantiateHook = hook;
}

// Having no scene is what marks a template. A component is judged by its game object; one without
// a game object is not refused.
bool Object::RefuseTemplateObject(const Object* obj, const char* what) {
    const GameObject* go = dynamic_cast<const GameObject*>(obj);
    if (!go)
        if (const auto* c = dynamic_cast<const Component*>(obj)) go = c->gameObject();
    if (!go || go->scene()) return false;
    Log::Error(std::string(what) + ": '" + go->name() +
               "' belongs to a loaded template; instantiate it first");
    return true;
}

void Object::Destroy(Object* obj) {
    if (!obj || obj->destroying_ || !Runtime::Exists() || RefuseTemplateObject(obj, "Destroy")) return;
    Runtime::Current().QueueDestroy(obj, -1.0);
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->destroying_ || !Runtime::Exists() || RefuseTemplateObject(obj, "Destroy")) return;
    // A delay of 2 at game time 10 makes the object due at 12. Zero or less becomes -1, the mark
    // for the end of this frame.
    Runtime::Current().QueueDestroy(obj, delaySeconds > 0.0f ? Time::time() + delaySeconds : -1.0);
}

void Object::DestroyImmediate(Object* obj) {
    // Unlike Destroy, this accepts an object already marked, so a queued one can still be removed
    // at once.
    if (!obj || !Runtime::Exists() || RefuseTemplateObject(obj, "DestroyImmediate")) return;
    Runtime::Current().DestroyNow(obj);
}

}  // namespace Engine

namespace Engine {

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !Runtime::Exists()) return nullptr;
    CloneMap copies;
    auto clone = CloneTree(original, g_instantiateHook ? &copies : nullptr);
    // The map is filled only when a hook is set. It runs before the clone is attached, so
    // references are settled before activation starts.
    if (g_instantiateHook) g_instantiateHook(copies);
    GameObject* go = clone.get();
    GameObject* parentGo = parent ? parent->gameObject() : nullptr;
    Scene* scene = parentGo ? parentGo->scene_ : &Runtime::Current().activeScene();
    go->AttachToContainer(std::move(clone), parentGo, scene, -1);
    // The copied local values are relative to the original's parent. With no new parent they would
    // mean another place, so position and rotation are then set from the original's world values.
    if (worldPositionStays || !parent) {
        const Transform* ot = original->transform();
        go->transform()->SetPosition(ot->position());
        go->transform()->SetWorldRotationZ(ot->worldRotationZ());
    }
    // Register every component, then run the activation hooks in hierarchy order.
    std::vector<Component*> all;
    go->GetComponentsInChildren<Component>(all, true);
    for (Component* c : all) Runtime::Current().Register(c);
    // Under an inactive parent the clone comes in inactive too; at the root only its own flags
    // count.
    go->RefreshActive(parentGo ? parentGo->activeInHierarchy_ : true);
    return go;
}

// Copies the subtree without running hooks; the caller attaches and activates it.
std::unique_ptr<GameObject> Object::CloneTree(const GameObject* src, CloneMap* copies) {
    auto g = std::unique_ptr<GameObject>(new GameObject(src->name()));
    if (copies) copies->Add(src, g.get());
    g->activeSelf_ = src->activeSelf_;
    g->layer_ = src->layer_;
    g->tag_ = src->tag_;
    for (size_t i = 0; i < src->components_.size(); ++i) {
        const Component* c = src->components_[i].get();
        // Component 0 of a game object is its transform, which the static casts below rely on. The
        // new game object already has one, so it is replaced or overwritten and never appended.
        if (i == 0) {
            // The transform: a copy of its concrete type when known, else its placement.
            if (c->cloner_) {
                auto t = c->cloner_(*c);
                t->cloner_ = c->cloner_;
                g->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(t.release())));
            }
            const auto* st = static_cast<const Transform*>(c);
            g->transform_->localPosition_ = st->localPosition_;
            g->transform_->localEuler_ = st->localEuler_;
            g->transform_->localScale_ = st->localScale_;
            g->transform_->MarkDirty();
            // The clone has received no hooks yet, whatever state the copied transform came with.
            g->transform_->awoken_ = false;
            g->transform_->enabledDelivered_ = false;
            if (copies) copies->Add(c, g->transform_);
            continue;
        }
        if (c->IsDestroying()) continue;
        if (!c->cloner_) {
            Log::Warning("Instantiate: a component of '" + src->name() +
                         "' cannot be copied and was left out");
            continue;
        }
        auto copy = c->cloner_(*c);
        copy->gameObject_ = g.get();
        // ticks_ decides which update lists Register puts the copy in, and cloner_ lets the clone
        // itself be cloned later.
        copy->ticks_ = c->ticks_;
        copy->cloner_ = c->cloner_;
        if (copies) copies->Add(c, copy.get());
        g->components_.push_back(std::move(copy));
    }
    for (const auto& ch : src->children_) {
        if (ch->IsDestroying()) continue;
        auto cc = CloneTree(ch.get(), copies);
        cc->parent_ = g.get();
        g->children_.push_back(std::move(cc));
    }
    return g;
}

}  // namespace Engine
