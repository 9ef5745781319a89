#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IUpdateable.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "events/AnimStartEvent.h"
#include "events/anim/AnimEventContext.h"
#include "events/anim/UIAnimType.h"
#include "save/AreaType.h"

namespace Brenlow::UI {

// Base of the harness panels. A panel stands in for the scene control of one area (or one kind of area):
// it shows the saved record of its area, answers the simulation's animation requests for it after fixed
// delays, and opens the area's window from its button.
//
// The harness root initialises every panel once at its start, slot by slot in the order of InitSlot, each
// with the area id the scene gave it (`startAreaID`, empty for the group panels):
//
//   class Test_Peeling : public TestPanel, public MMEventListener<AnimStartEvent> {
//       InitSlot Slot() const override { return InitSlot::Peeling; }
//       void InitPanel() override { Init(startAreaID); }
//       ...  SendAnswer(UIAnimType::Peeling, 2.0f, [this] { return MakeAnswer(step); });
//   };
class TestPanel : public Engine::Component {
public:
    // The harness start's order of panel initialisation.
    enum class InitSlot {
        Forest,
        Harvest,
        Storages,
        Porters,
        Peeling,
        Planter,
        Cuttings,
        Reception,
        Managers,
        Caves,
        Train,
        // After the HUD and the after-load checks.
        OrderList,
        // Never initialised by the root.
        None,
    };

    virtual InitSlot Slot() const = 0;
    // Binds the panel to its saved records and shows them; run once by the root.
    virtual void InitPanel() = 0;
    // Reads the records again after a developer level-up (the order list); most panels need nothing.
    virtual void RefreshPanel() {}

    // Scene data: the area the root initialises the panel with.
    std::string startAreaID;

    // Publishes the answer of `kind` after `delay` seconds of game time, on a routine of `owner`: `build`
    // makes the record at that moment, from the owner's state then (none: nothing is sent), and `after`
    // (optional) runs once it is published. Answers run side by side; nothing cancels one but its owner
    // going (disabled or destroyed), which drops it.
    using AnswerBuilder = std::function<std::shared_ptr<AnimEventContext>()>;
    static void SendAnswer(Engine::Component& owner, UIAnimType kind, float delay, AnswerBuilder build,
                           std::function<void()> after = {});
    void SendAnswer(UIAnimType kind, float delay, AnswerBuilder build, std::function<void()> after = {}) {
        SendAnswer(*this, kind, delay, std::move(build), std::move(after));
    }

    // The bubble requests of the panel's area: a special event of a bubble kind (rest to daydream) that
    // starts shows a debug bubble at `anchor` whose tap answers the request with its own record; any other
    // state of it hides the bubble. False for every other request.
    static bool HandleBubble(const AnimStartEvent& e, const std::string& areaID, Engine::Transform* anchor);

    // The area window of the kind, as a tap on the map would open it. `throttled`: only when the click
    // throttle lets the click pass.
    static bool OpenAreaWindow(AreaType type, const std::string& areaID, bool throttled,
                               std::vector<std::function<void()>> actions = {});
    // The window guard's click throttle.
    static bool CanClickBtn();
    // The per-frame update list (ticked once the game is initialised).
    static void RegisterUpdateable(IUpdateable* obj);
    static void DeregisterUpdateable(IUpdateable* obj);
    // The banner's height on screen, as the native layer reports it.
    static int GameBannerHeight();

protected:
    // Calls `onClick` on the panel for each click of `button` while the panel lives.
    template <class P>
    void BindButton(Engine::UI::Button* button, void (P::*onClick)()) {
        if (!button) return;
        Engine::Ref<P> self(static_cast<P*>(this));
        button->onClick().AddListener([self, onClick] {
            if (P* p = self.Get()) (p->*onClick)();
        });
    }
};

}  // namespace Brenlow::UI
