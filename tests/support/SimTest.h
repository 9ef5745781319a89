#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/ConfigManager.h"
#include "core/DateTime.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "events/MMEventManager.h"
#include "save/SaveInfoManager.h"
#include "save/UIContextData.h"
#include "sim/NullWindowDoor.h"
#include "support/EngineTest.h"

namespace TestSupport {

// A simulation test: its own runtime and data folder (EngineTest), the shipped configuration in place,
// the wall and server clock fixed at 7 March 2024 10:00:00 local time unless a test moves it, and the
// rules' windows on a null window door: what the rules open, tip and report is recorded on `door`, and no
// window manager is made. A test of windows or the scene that wants the game's windows says so.
//
//   class PropsTest : public TestSupport::SimTest {};
//   TEST_F(PropsTest, ...) { LoadLayout(StandardLayout::Build()); ... SetNow(DateTime(2024, 3, 8, 9, 0, 0));
//   EXPECT_EQ(door.OpenedIDs(), ...); }
//   void SetUp() override { SimTest::SetUp(); UseGameWindows(); }   // a window test
class SimTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the clock so that the server time (and the device's local time) reads `local`.
    static void SetNow(const DateTime& local);
    static void AdvanceSeconds(int64_t seconds);
    // A phone whose player first installed `userVersion`: the native bridge bound to the native layer's
    // stand-in, on Android. Undone at tear-down.
    static void StandInPhone(int userVersion);

    Brenlow::UI::ConfigManager& config() { return *Brenlow::UI::ConfigManager::I(); }
    Brenlow::UI::SaveInfoManager& save() { return *Brenlow::UI::SaveInfoManager::I(); }
    // The save system's start-up load with this layout.
    void LoadLayout(const Brenlow::UI::UIContextData& layout);
    // The rules' windows are the game's from now on (the window manager, the texts, the window guard and
    // the tutorial), not `door`'s.
    void UseGameWindows();
    // Whether a window manager lives: the rules, on the door, never make one.
    static bool WindowManagerMade();

    // What the rules asked of the windows, and its switches (the opening throttle, a window showing, the
    // tutorial).
    Brenlow::UI::NullWindowDoor door;

private:
    static inline bool phone_ = false;
};

// Every record of type T published while it lives, in order.
template <class T>
class Heard : public MMEventListener<T> {
public:
    Heard() { MMEventManager::AddListener<T>(this); }
    ~Heard() override { MMEventManager::RemoveListener<T>(this); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    void OnMMEvent(const T& e) override { all.push_back(e); }
    std::vector<T> all;
};

// Every heard scene request whose context is a T, in order.
template <class T>
std::vector<T> Published(const Heard<AnimStartEvent>& heard) {
    std::vector<T> out;
    for (const AnimStartEvent& e : heard.all)
        if (auto* c = dynamic_cast<T*>(e.context.get())) out.push_back(*c);
    return out;
}

}  // namespace TestSupport
