#pragma once

// The HUD's bottom bar, in screen pixels from the bottom edge, told every frame to whoever keeps the map
// clear of it (the camera's controller).
struct HudInsetEvent {
    float bottomPixels = 0.0f;
};
