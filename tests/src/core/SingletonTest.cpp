/*
 * Pins down which instance the Singleton base hands out as components come and go. I() answers the
 * latest one added, falls back to another in the scene when that one is being destroyed, and makes
 * an object when there is none; Find does the same lookup but never creates.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "support/EngineTest.h"

namespace {

class Service : public Singleton<Service> {
public:
    void Awake() override {
        // An override replaces the base version, so the base Awake has to be called by hand. The
        // counter then shows how often this instance was woken.
        Singleton::Awake();
        ++awakes;
    }
    int awakes = 0;
};

class SingletonTest : public TestSupport::EngineTest {};

TEST_F(SingletonTest, MakesAnObjectWhenThereIsNone) {
    Service* s = Service::I();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Service::I(), s);
    EXPECT_EQ(s->awakes, 1);
    ASSERT_NE(s->gameObject(), nullptr);
}

TEST_F(SingletonTest, FindsTheOneInTheSceneAndALaterOneReplacesIt) {
    auto* first = Engine::GameObject::Create("services")->AddComponent<Service>();
    EXPECT_EQ(Service::I(), first);
    auto* second = Engine::GameObject::Create("more services")->AddComponent<Service>();
    EXPECT_EQ(Service::I(), second);  // neither is destroyed
    EXPECT_FALSE(first->IsDestroying());
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedUpAgain) {
    auto* a = Engine::GameObject::Create("a")->AddComponent<Service>();
    auto* b = Engine::GameObject::Create("b")->AddComponent<Service>();
    ASSERT_EQ(Service::I(), b);
    Engine::Object::Destroy(b->gameObject());
    EXPECT_EQ(Service::I(), a);  // the stored one is being destroyed: the scene's other one
    // The step lets the pending destruction finish, so the lookup is checked both during and after
    // it.
    Step();
    EXPECT_EQ(Service::I(), a);
}

TEST_F(SingletonTest, FindNeverMakesOne) {
    EXPECT_EQ(Service::Find(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Service>(), nullptr);  // nothing was made by asking
    auto* placed = Engine::GameObject::Create("services")->AddComponent<Service>();
    EXPECT_EQ(Service::Find(), placed);
    Engine::Object::Destroy(placed->gameObject());
    EXPECT_EQ(Service::Find(), nullptr);  // being destroyed: gone for Find, not brought back
    Step();
    EXPECT_EQ(Service::Find(), nullptr);
}

TEST_F(SingletonTest, EachRuntimeStartsAfresh) {
    Service* s = Service::I();
    ASSERT_NE(s, nullptr);
    // Ending and restarting the runtime by hand leaves s dangling. The new instance is recognised
    // by its single waking, not by its address, which may be reused.
    TearDown();
    SetUp();
    Service* again = Service::I();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->awakes, 1);
}

}  // namespace
