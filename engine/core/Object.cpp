#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/Log.h"

namespace Engine {

Object::Object() : Object(std::string()) {}

Object::Object(std::string name) : name_(std::move(name)), life_(std::make_shared<detail::Life>()) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* obj) {
    if (!obj || obj->destroying_ || !Runtime::Exists()) return;
    Runtime::Current().QueueDestroy(obj, -1.0);
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->destroying_ || !Runtime::Exists()) return;
    Runtime::Current().QueueDestroy(obj, delaySeconds > 0.0f ? Time::time() + delaySeconds : -1.0);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || !Runtime::Exists()) return;
    Runtime::Current().DestroyNow(obj);
}

}  // namespace Engine

namespace Engine {

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original || !Runtime::Exists()) return nullptr;
    auto clone = CloneTree(original);
    GameObject* go = clone.get();
    GameObject* parentGo = parent ? parent->gameObject() : nullptr;
    Scene* scene = parentGo ? parentGo->scene_ : &Runtime::Current().activeScene();
    go->AttachToContainer(std::move(clone), parentGo, scene, -1);
    if (worldPositionStays || !parent) {
        const Transform* ot = original->transform();
        go->transform()->SetPosition(ot->position());
        go->transform()->SetWorldRotationZ(ot->worldRotationZ());
    }
    // Register every component, then run the activation hooks in hierarchy order.
    std::vector<Component*> all;
    go->GetComponentsInChildren<Component>(all, true);
    for (Component* c : all) Runtime::Current().Register(c);
    go->RefreshActive(parentGo ? parentGo->activeInHierarchy_ : true);
    return go;
}

// Copies the subtree without running hooks; the caller attaches and activates it.
std::unique_ptr<GameObject> Object::CloneTree(const GameObject* src) {
    auto g = std::unique_ptr<GameObject>(new GameObject(src->name()));
    g->activeSelf_ = src->activeSelf_;
    g->layer_ = src->layer_;
    g->tag_ = src->tag_;
    for (size_t i = 0; i < src->components_.size(); ++i) {
        const Component* c = src->components_[i].get();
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
            g->transform_->awoken_ = false;
            g->transform_->enabledDelivered_ = false;
            continue;
        }
        if (c->IsDestroying()) continue;
        if (!c->cloner_) {
            Log::Warning("Instantiate: a component of '" + src->name() + "' cannot be copied and was left out");
            continue;
        }
        auto copy = c->cloner_(*c);
        copy->gameObject_ = g.get();
        copy->ticks_ = c->ticks_;
        copy->cloner_ = c->cloner_;
        g->components_.push_back(std::move(copy));
    }
    for (const auto& ch : src->children_) {
        if (ch->IsDestroying()) continue;
        auto cc = CloneTree(ch.get());
        cc->parent_ = g.get();
        g->children_.push_back(std::move(cc));
    }
    return g;
}

}  // namespace Engine
