#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brenlow::UI {

// The construction countdown of a harness machine item: the seconds left as "mm:ss" and a bar filled by
// the part of the time gone. A display only; the simulation ends the construction on its own clock.
//
//   countdown.Start(remaining, total);   // shown and counting
//   countdown.Advance(frameSeconds);     // every frame: one second off per whole second of frame time
class TestCountdown {
public:
    // Scene data.
    Engine::Ref<Engine::GameObject> group;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Image> process;

    // Shows the countdown and counts from `remaining` seconds of `max` (the bar's full length).
    void Start(int remaining, int max);
    // Stops counting; `hide` also takes the countdown off the item.
    void Stop(bool hide);
    void Show(bool shown);
    // Gathers frame time; each whole second (the rest dropped) takes one second off and ticks.
    void Advance(float seconds);
    // Shows the time left; below 0 it stops at 0 with the text as it was.
    void Tick();
    // "{0:00}:{1:00}" of minutes and seconds: 125 s read 02:05, 6000 s 100:00.
    std::string GetTime() const;
    // The part of the full length gone; full when the length is 0 or less.
    float Fill() const;

    int countDownNum = 0;
    int countMax = 0;
    bool startCountDown = false;
    float timer = 0.0f;
};

}  // namespace Brenlow::UI
