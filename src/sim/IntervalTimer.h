#pragma once

#include <functional>
#include <string>

namespace Brenlow::UI {

// The timer of a periodic rule, declared beside the rule it runs. It is listed while it lives: made, it
// runs from the next drive on; destroyed, it runs no more, also when that happens in the middle of a drive
// (the timers after it still run). The production scheduler drives every listed timer once per frame with
// the frame's plain and accelerated time, so tests move them with the runtime's fixed steps.
//
//   // every plain second, three frames after the one it comes round in, third in that frame
//   const IntervalTimer autoReceive({IntervalTimer::Beat::Second, 3, 2}, "OrderHelper.CheckAutoReceiveOrder",
//                                   [] { OrderHelper::CheckAutoReceiveOrder(); });
//
// A beat is an interval of one clock that the timers on it share. When it comes round, its OnTheBeat timers
// run in that frame; a beat with a spread then runs the timers of frame 0, 1, ... in that frame and the
// ones after it, one frame each, and the frame after the last ends the spread. A beat that comes round
// again while its spread runs only runs its OnTheBeat timers again. The rest of a long frame is dropped.
class IntervalTimer {
public:
    enum class Beat {
        Second,             // 1 s of plain time, first 0.3 s after driving starts; spread over 8 frames
        AcceleratedSecond,  // 1 s of accelerated time (plain time times the speed-up); spread over 6 frames
        ThreeMinutes,       // 180 s of plain time, first 10 s after driving starts; no spread
    };
    static constexpr int BeatCount = 3;
    // The frame a beat comes round in, each time it does.
    static constexpr int OnTheBeat = -1;

    // When a timer runs: its beat, its frame of the beat's spread (or OnTheBeat) and its place among the
    // timers of that frame, lower first (equal places run in the order made).
    struct Slot {
        Beat beat = Beat::Second;
        int frame = OnTheBeat;
        int place = 0;
    };

    // How far each beat has come, and which frame of its spread is next. Each driver keeps one.
    struct Beats {
        struct Progress {
            float elapsed = 0.0f;
            bool spreading = false;
            int frame = 0;
        };
        Progress beat[BeatCount] = {{0.7f}, {0.0f}, {170.0f}};
    };

    // `condition`, when given, is asked each time the timer is due: false skips the work (and its name).
    IntervalTimer(Slot slot, std::string name, std::function<void()> work,
                  std::function<bool()> condition = {});
    ~IntervalTimer();
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;

    const Slot& TimerSlot() const { return slot_; }
    const std::string& Name() const { return name_; }

    // One frame of `at` accelerated and `pt` plain seconds: the beats in the order of Beat, and in each the
    // timers due, in slot order. `trace`, when set, hears each timer's name just before its work runs.
    static void Drive(Beats& beats, float at, float pt, const std::function<void(const std::string&)>& trace);

private:
    Slot slot_;
    std::string name_;
    std::function<void()> work_;
    std::function<bool()> condition_;
};

}  // namespace Brenlow::UI
