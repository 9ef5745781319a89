#pragma once

#include <vector>

// Weighted draws and the screen's scale against the 1080 x 1920 reference canvas.
struct GameUtility {
    // A random index, each entry's chance in proportion to its weight (entries of weight 0 never come);
    // -1 for an empty list, 0 when every weight is 0.
    //   GameUtility::GetIndexByWeight({0, 5, 0, 5});   // 1 or 3, evenly
    static int GetIndexByWeight(const std::vector<int>& weightList);
    // The same with a factor per entry (chance in proportion to weight x factor); -1 (logged) for an
    // empty list or lists of different length.
    static int GetIndexByWeight(const std::vector<int>& weightList, const std::vector<float>& weightFactor);

    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;
    // Screens this narrow or narrower (1100:1920) fit the canvas by width.
    static constexpr float WidthScalerAspect = 0.5729167f;

    // True when the screen is at most as wide as 1100:1920; the canvas then matches width.
    static bool IsWidthScaler();
    // The canvas size in reference units: one side is the reference, the other follows the screen.
    static float RealHeight();
    static float RealWidth();
    // The larger of the two screen-to-reference ratios.
    static float GetRealScale();
};
