/*
 * Counts whole seconds down from frame time and redraws text and bar at each step, ending the
 * count from inside Tick once the number would fall below zero.
 */
#include "devtools/harness/TestCountdown.h"

#include "core/StringFormat.h"
#include "devtools/harness/HarnessWidgets.h"

namespace Brenlow::UI {

void TestCountdown::Start(int remaining, int max) {
    countDownNum = remaining;
    countMax = max;
    startCountDown = true;
    timer = 0.0f;
    Show(true);
    Tick();
}

void TestCountdown::Stop(bool hide) {
    startCountDown = false;
    if (hide) Show(false);
}

void TestCountdown::Show(bool shown) {
    if (group) group->SetActive(shown);
}

void TestCountdown::Advance(float seconds) {
    if (!startCountDown) return;
    timer += seconds;
    if (timer < 1.0f) return;
    timer = 0.0f;
    --countDownNum;
    Tick();
}

void TestCountdown::Tick() {
    int n = countDownNum;
    if (n < 0) {
        // Reached one second after 00:00 was drawn: Start(2, 10) shows 00:02, 00:01 and 00:00, and
        // the next tick ends the count.
        startCountDown = false;
        n = 0;
    } else {
        HarnessWidgets::SetText(text.Get(), GetTime());
    }
    // Stored before Fill reads it: 0 left of 10 gives 1.0, where -1 would give 1.1.
    countDownNum = n;
    if (process) process->SetFillAmount(Fill());
}

std::string TestCountdown::GetTime() const {
    return StringFormat::Format("{0:00}:{1:00}", countDownNum / 60, countDownNum % 60);
}

float TestCountdown::Fill() const {
    if (countMax <= 0) return 1.0f;
    return static_cast<float>(countMax - countDownNum) / static_cast<float>(countMax);
}

}  // namespace Brenlow::UI
