#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

// A probe of camera facts for a developer scene, with three immediate-mode buttons that set the aspect.
class API_2 : public Engine::Component {
public:
    // The page the probe would open; it only logs it: no page opens without the player asking.
    static constexpr const char* WebAddress = "https://example.org/";

    Engine::Ref<Engine::Camera> camera;

    template <class V>
    void Fields(V& v) {
        v("camera", camera);
    }

    void Start() override;
    // The GUI pass.
    void LateUpdate() override;
    void CameraStaticContent();
    void CameraToWorldMatrix_ts();
};
