#include "sim/IntervalTimer.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace Brenlow::UI {

namespace {

struct BeatRow {
    bool plain;      // plain time, else accelerated
    float interval;  // seconds
    int spread;      // frames of the spread; 0: none
};
// By Beat.
constexpr BeatRow kBeats[IntervalTimer::BeatCount] = {
    {true, 1.0f, 8},
    {false, 1.0f, 6},
    {true, 180.0f, 0},
};

// The listed timers in slot order. During a drive a timer that goes leaves a null in its place (closed up
// when the drive ends), and one that is made waits in `joining` until then.
struct Listed {
    std::vector<IntervalTimer*> timers;
    std::vector<IntervalTimer*> joining;
    int driving = 0;
};

Listed& List() {
    static Listed listed;
    return listed;
}

auto Key(const IntervalTimer::Slot& s) {
    return std::tuple(static_cast<int>(s.beat), s.frame, s.place);
}

// After every timer of an equal or earlier slot: equal places keep the order made.
void Insert(std::vector<IntervalTimer*>& timers, IntervalTimer* timer) {
    const auto at = std::upper_bound(timers.begin(), timers.end(), timer, [](const auto* a, const auto* b) {
        return Key(a->TimerSlot()) < Key(b->TimerSlot());
    });
    timers.insert(at, timer);
}

}  // namespace

IntervalTimer::IntervalTimer(Slot slot, std::string name, std::function<void()> work,
                             std::function<bool()> condition)
    : slot_(slot), name_(std::move(name)), work_(std::move(work)), condition_(std::move(condition)) {
    Listed& list = List();
    if (list.driving > 0)
        list.joining.push_back(this);
    else
        Insert(list.timers, this);
}

IntervalTimer::~IntervalTimer() {
    Listed& list = List();
    std::erase(list.joining, this);
    const auto it = std::find(list.timers.begin(), list.timers.end(), this);
    if (it == list.timers.end()) return;
    if (list.driving > 0)
        *it = nullptr;
    else
        list.timers.erase(it);
}

void IntervalTimer::Drive(Beats& beats, float at, float pt,
                          const std::function<void(const std::string&)>& trace) {
    Listed& list = List();
    ++list.driving;
    // The timers of one frame of a beat. Indices, not iterators: nothing is inserted or erased meanwhile.
    auto run = [&](Beat beat, int frame) {
        for (size_t i = 0; i < list.timers.size(); ++i) {
            IntervalTimer* timer = list.timers[i];
            if (!timer || timer->slot_.beat != beat || timer->slot_.frame != frame) continue;
            if (timer->condition_ && !timer->condition_()) continue;
            if (list.timers[i] != timer) continue;  // the condition ended it
            if (trace) trace(timer->name_);
            // A copy: the work may end its own timer.
            const std::function<void()> work = timer->work_;
            if (work) work();
        }
    };
    for (int b = 0; b < BeatCount; ++b) {
        const BeatRow& row = kBeats[b];
        const Beat beat = static_cast<Beat>(b);
        Beats::Progress& p = beats.beat[b];
        p.elapsed += row.plain ? pt : at;
        if (p.elapsed >= row.interval) {
            p.elapsed = 0.0f;
            if (row.spread > 0) p.spreading = true;
            run(beat, OnTheBeat);
        }
        if (p.spreading) {
            const int frame = p.frame++;
            if (frame >= row.spread) {
                p.spreading = false;
                p.frame = 0;
            } else {
                run(beat, frame);
            }
        }
    }
    if (--list.driving > 0) return;
    std::erase(list.timers, nullptr);
    for (IntervalTimer* timer : std::exchange(list.joining, {})) Insert(list.timers, timer);
}

}  // namespace Brenlow::UI
