#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/gesture/SimpleTap.h"

namespace Engine {

class Camera;

// The runtime's tap recogniser: follows every finger from the start of each frame (after input) and
// tells the SimpleTap components under them. It also keeps the registry of the cameras taps use.
class TapRecognizer : public RuntimeService {
public:
    TapRecognizer();
    ~TapRecognizer() override;
    static TapRecognizer& Get() { return Runtime::Current().Service<TapRecognizer>(); }

    // Cameras through which fingers meet map objects, tried in the order added. GUI cameras are the
    // cameras of screen-space UI; a press that any UI raycaster hits is never a tap.
    void AddTouchCamera(Camera* camera);
    void RemoveTouchCamera(Camera* camera);
    void AddGuiCamera(Camera* camera);
    void RemoveGuiCamera(Camera* camera);
    std::vector<Camera*> touchCameras() const;
    std::vector<Camera*> guiCameras() const;

    // The tappable object under a screen point (nearest first through each touch camera), if any.
    SimpleTap* Pick(Vector2 screen, TapGesture& gesture) const;
    // Whether a UI raycaster of the event system hits the screen point.
    static bool IsOverUI(Vector2 screen);

    // One frame of recognition (the runtime's early phase calls it).
    void Process();

private:
    struct Press {
        int finger = 0;
        Ref<SimpleTap> target;
        Vector2 start;
        double startTime = 0.0;
        bool cancelled = false;  // moved too far, or the long press fired
    };

    std::vector<Ref<Camera>> touch_, gui_;
    std::vector<Press> presses_;
    int token_ = 0;
};

}  // namespace Engine
