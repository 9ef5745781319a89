#pragma once

#include <array>
#include <cstdint>

// The last 10 movement samples of one finger, for the speed of a fling.
class VelocityTracker {
public:
    static constexpr int sampleSize = 10;

    float deltaX = 0.0f, deltaY = 0.0f;  // from the previous sample to the latest
    int64_t lastTime = 0;                // clock of the latest sample, ms

    void start(float x, float y, int64_t timeStamp);
    void update(float x, float y, int64_t currTime);
    // Pixels per second: the mean displacement over the mean time step; 0 when that step is 0.
    float getVelocityX() const;
    float getVelocityY() const;

    // Means over the first min(sampleSize, numSamples) entries; the integer one truncates, 0 when empty.
    static float getAverage(const std::array<float, sampleSize>& values, int numSamples);
    static int64_t getAverage(const std::array<int64_t, sampleSize>& values, int numSamples);
    static float getSum(const std::array<float, sampleSize>& values, int numSamples);

    int samples() const { return numSamples; }

private:
    float lastX = 0.0f, lastY = 0.0f;
    int numSamples = 0;
    std::array<float, sampleSize> meanX{};
    std::array<float, sampleSize> meanY{};
    std::array<int64_t, sampleSize> meanTime{};
};
