#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// What the gacha's two reveals share: the item pops in, counts its amount up while icons fly into the
// counter, and hides itself a second after the last icon arrived. A first skip jumps to the end values and
// hides the item 3 s later, a second skip hides it at once. An amount of 0 (which the configuration check
// refuses) reveals at once: no count, no icons.
class GachaRevealItem : public Engine::Component {
public:
    static constexpr float PopSeconds = 0.3f;
    static constexpr float FlightSeconds = 0.4f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float SkipHoldSeconds = 3.0f;
    static constexpr int PoolSize = 5;

    GachaRevealItem() = default;
    GachaRevealItem(const GachaRevealItem& other) : Engine::Component(other) {}

    void ShowOver();
    void Hide();
    bool onShow = false;
    bool flyOver = false;
    int skipCount = 0;
    int originNum() const { return _originNum; }
    int tarNum() const { return _tarNum; }

protected:
    // Starts the reveal of `addNum` on top of `originNum`.
    void Begin(int addNum, int originNum);
    // The parts popped from nothing, at 0 s, 0.1 s and 0.2 s.
    virtual std::vector<Engine::Transform*> PoppedParts() const = 0;
    virtual float PoppedScale(int index) const = 0;
    // The display before counting, after each counted step and at its end.
    virtual void ShowCount(int count) = 0;
    // A skip's end values.
    virtual void ShowEndValues() = 0;
    virtual Engine::Routine CountUp() = 0;
    virtual Engine::UI::Image* FlierTemplate() const = 0;
    virtual Engine::Transform* FlightFrom() const = 0;
    virtual float FlierScale() const { return 1.0f; }
    virtual int FlierCount() const { return _addNum; }

    void Track(const Engine::TweenRef& tween) { twList.push_back(tween); }

    int _addNum = 0;
    int _originNum = 0;
    int _tarNum = 0;

private:
    Engine::Routine StarAnim();
    Engine::Routine FlyCard();
    Engine::UI::Image* GetFlyCard();
    Engine::UI::Image* MakeFlier();
    void StopAll();

    std::vector<Engine::Ref<Engine::UI::Image>> cardIconList;
    std::vector<Engine::TweenRef> twList;
    std::vector<Engine::RoutineHandle> coList;
    Engine::RoutineHandle hideLater;
};

}  // namespace Brenlow::UI
