/*
 * Keeps the displacement and time step of recent samples in three parallel ring arrays and turns
 * them into a speed on demand. A gesture begins with start, which sets the reference point and
 * clears the arrays; each update then measures against the sample before it. The averaging is done
 * when a velocity is asked for, not while samples arrive.
 */
#include "devtools/input/VelocityTracker.h"

#include <algorithm>

void VelocityTracker::start(float x, float y, int64_t timeStamp) {
    lastX = x;
    lastY = y;
    deltaX = deltaY = 0.0f;
    numSamples = 0;
    meanX.fill(0.0f);
    meanY.fill(0.0f);
    meanTime.fill(0);
    lastTime = timeStamp;
}

void VelocityTracker::update(float x, float y, int64_t currTime) {
    deltaX = x - lastX;
    deltaY = y - lastY;
    const int64_t step = currTime - lastTime;
    lastX = x;
    lastY = y;
    lastTime = currTime;
    // Slots fill from 0, then the oldest is overwritten: the eleventh sample lands in slot 0. A
    // mean needs no order, so reading from the front is enough.
    const int slot = numSamples % sampleSize;
    meanX[static_cast<size_t>(slot)] = deltaX;
    meanY[static_cast<size_t>(slot)] = deltaY;
    meanTime[static_cast<size_t>(slot)] = step;
    ++numSamples;
}

float VelocityTracker::getAverage(const std::array<float, sampleSize>& values, int numSamples) {
    const int n = std::min(sampleSize, numSamples);
    if (n <= 0) return 0.0f;
    return getSum(values, numSamples) / static_cast<float>(n);
}

int64_t VelocityTracker::getAverage(const std::array<int64_t, sampleSize>& values, int numSamples) {
    const int n = std::min(sampleSize, numSamples);
    if (n <= 0) return 0;
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum += values[static_cast<size_t>(i)];
    return sum / n;
}

float VelocityTracker::getSum(const std::array<float, sampleSize>& values, int numSamples) {
    const int n = std::min(sampleSize, numSamples);
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += values[static_cast<size_t>(i)];
    return sum;
}

float VelocityTracker::getVelocityX() const {
    // Milliseconds become seconds here: a mean of 8 px over steps averaging 16 ms gives 8 / 0.016
    // = 500 px/s.
    const float t = static_cast<float>(getAverage(meanTime, numSamples)) / 1000.0f;
    return t == 0.0f ? 0.0f : getAverage(meanX, numSamples) / t;
}

float VelocityTracker::getVelocityY() const {
    const float t = static_cast<float>(getAverage(meanTime, numSamples)) / 1000.0f;
    return t == 0.0f ? 0.0f : getAverage(meanY, numSamples) / t;
}
