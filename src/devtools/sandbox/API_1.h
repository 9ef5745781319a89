#pragma once

#include <string>

#include "engine/core/Component.h"

// A probe of application, path and scene facts for a developer scene: logs them at start, on request.
class API_1 : public Engine::Component {
public:
    bool check = true;
    float showSplashTimeout = 2.0f;
    bool allowQuitting = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Lets the quit go on: cancelling every quit would leave the program unable to end.
    void OnApplicationQuit() override;

    void Application_Path();
    void SceneManagerAPI();
    void ScreenCaptureAPI() {}

private:
    int logToken = 0;
};
