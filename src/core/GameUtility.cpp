/*
 * Picks random list entries by weight and works out the size of the screen in reference units.
 * Both weighted picks draw a number up to the sum of the weights and walk a running total until it
 * reaches the draw. The screen methods read the current resolution on each call, and IsWidthScaler
 * decides which side keeps its reference length.
 */
#include "core/GameUtility.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Debuger.h"
#include "engine/core/Application.h"
#include "engine/io/Random.h"
#include "engine/math/Mathf.h"

namespace {

struct ScreenSize {
    float width, height;
};

// Never zero: the screen refuses an empty resolution.
ScreenSize CurrentScreen() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

}  // namespace

int GameUtility::GetIndexByWeight(const std::vector<int>& weightList) {
    if (weightList.empty()) return -1;
    int64_t sum = 0;
    for (int w : weightList) sum += w;
    // The draw runs over an int range; a sum past it is drawn over the part that fits.
    const int top = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max() - 1));
    // The cap on top keeps top + 1 within int. Weights {0, 3, 1} draw from 1 to 4: 1 to 3 pick
    // index 1, and 4 picks index 2. If all weights are zero, nothing matches and the result is 0.
    const int r = Engine::Random::Range(1, top + 1);
    int64_t total = 0;
    for (size_t i = 0; i < weightList.size(); ++i) {
        if (weightList[i] == 0) continue;
        total += weightList[i];
        if (total >= r) return static_cast<int>(i);
    }
    return 0;
}

int GameUtility::GetIndexByWeight(const std::vector<int>& weightList,
                                  const std::vector<float>& weightFactor) {
    if (weightList.empty()) {
        Debuger::Log("参数错误！", 1);
        return -1;
    }
    if (weightList.size() != weightFactor.size()) {
        Debuger::Log("参数数量不对！", 1);
        return -1;
    }
    float total = 0.0f;
    for (size_t i = 0; i < weightList.size(); ++i)
        total += weightFactor[i] * static_cast<float>(weightList[i]);
    const float r = Engine::Random::Range(0.0f, total);
    float running = 0.0f;
    for (size_t i = 0; i < weightList.size(); ++i) {
        running += weightFactor[i] * static_cast<float>(weightList[i]);
        // The approximate test catches a draw equal to the total, which the strict comparison
        // would miss.
        if (r < running || Engine::Mathf::Approximately(r, running)) return static_cast<int>(i);
    }
    return 0;
}

bool GameUtility::IsWidthScaler() {
    const ScreenSize s = CurrentScreen();
    return s.width / s.height <= WidthScalerAspect;
}

float GameUtility::RealHeight() {
    const ScreenSize s = CurrentScreen();
    return IsWidthScaler() ? s.height / (s.width / ReferenceWidth) : ReferenceHeight;
}

float GameUtility::RealWidth() {
    const ScreenSize s = CurrentScreen();
    return IsWidthScaler() ? ReferenceWidth : s.width / (s.height / ReferenceHeight);
}

float GameUtility::GetRealScale() {
    const ScreenSize s = CurrentScreen();
    // The larger ratio, so the reference area scaled by it covers the screen on both axes.
    return std::max(s.width / ReferenceWidth, s.height / ReferenceHeight);
}
