#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "events/MMEventListener.h"
#include "scene/BaseControl.h"
#include "scene/GameControl.h"
#include "support/TempFolder.h"

namespace TestSupport {

// A scene root whose start-up the test does by hand: the controls it fans out to are the test's.
class HandRoot : public Brenlow::Game::GameControl {
public:
    HandRoot() { m_init = true; }
    std::vector<std::unique_ptr<Brenlow::Game::BaseControl>>& Controls() { return m_controlList; }
    template <class C>
    C* Add() {
        m_controlList.push_back(std::make_unique<C>(this));
        return static_cast<C*>(m_controlList.back().get());
    }
};

// Every animation end published while it lives, with the game time it came at.
class HeardEnds : public MMEventListener<AnimEndEvent> {
public:
    struct End {
        UIAnimType kind;
        std::shared_ptr<AnimEventContext> context;
        double time;
    };
    HeardEnds();
    ~HeardEnds() override;
    HeardEnds(const HeardEnds&) = delete;
    HeardEnds& operator=(const HeardEnds&) = delete;
    void OnMMEvent(const AnimEndEvent& e) override;
    std::vector<End> all;
};

// The shipped level-2 floor (two peeling machines, both saws, their piles, the huts, desk and yard) under
// a scene root made by hand, read by its presenter, with the actor templates loaded, the shipped
// configuration and an empty save. The map and the templates load once for the suite (its runtime lives
// as long); every test gets a fresh copy of the floor and a fresh clock.
class MachineFloorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static void Step(int frames = 1) { runtime->StepFrames(frames, 1.0f / 30.0f); }
    // Steps until the test holds or the frames run out; whether it held.
    template <class Test>
    static bool StepUntil(Test test, int frames = 300) {
        for (int i = 0; i < frames && !test(); ++i) Step();
        return test();
    }
    static double Now();
    template <class T>
    T* Find(const std::string& key) const {
        return dynamic_cast<T*>(root->GetGamePresenter()->GetMapObject(key));
    }

    static inline TempFolder* folder = nullptr;
    static inline Engine::Runtime* runtime = nullptr;
    static inline std::shared_ptr<Engine::Template>* map = nullptr;
    Engine::GameObject* mapObject = nullptr;
    HandRoot* root = nullptr;
};

}  // namespace TestSupport
