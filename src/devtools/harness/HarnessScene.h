#pragma once

#include <string>

#include "engine/ui/RectTransform.h"

namespace Brenlow::UI {

class Test;

// The harness's scene, built in code: a canvas behind the game's windows with the root `Test`, its
// developer buttons and one panel (or group panel) per kind of area of the harness layout, each registered
// with the root in its place. The root starts the harness at its first frame.
//
//   Test* root = HarnessScene::Build();
class HarnessScene {
public:
    static constexpr float Width = 1080.0f;
    static constexpr float Height = 1920.0f;

    static Test* Build();

    // The bands of the screen the panels stand in, clear of the HUD: its top bar, the button columns at
    // both sides of the middle, and its bottom buttons.
    struct Band {
        const char* name;
        float left;
        float top;
        float width;
        float height;
    };
    static constexpr Band DevButtons{"DevButtons", 12.0f, 190.0f, 1056.0f, 56.0f};
    static constexpr Band Forests{"Forests", 0.0f, 254.0f, 1080.0f, 236.0f};
    // Between the HUD's button columns (and its event button at the top left).
    static constexpr Band Huts{"Huts", 180.0f, 498.0f, 740.0f, 124.0f};
    static constexpr Band Cuttings{"Cuttings", 180.0f, 630.0f, 740.0f, 150.0f};
    static constexpr Band Machines{"Machines", 180.0f, 788.0f, 740.0f, 56.0f};
    static constexpr Band Service{"Service", 180.0f, 852.0f, 740.0f, 320.0f};
    // Below the columns, above the HUD's bottom buttons, and under them.
    static constexpr Band Logistics{"Logistics", 0.0f, 1190.0f, 1080.0f, 370.0f};
    static constexpr Band CavesTrain{"CavesTrain", 0.0f, 1772.0f, 1080.0f, 140.0f};

    // The band's rectangle below the canvas root.
    static Engine::UI::RectTransform* MakeBand(Engine::Transform* root, const Band& band);
};

}  // namespace Brenlow::UI
