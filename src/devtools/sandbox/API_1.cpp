/*
 * Writes application, path and scene facts to the log as name:value lines, mixing values read from
 * the engine with fixed text. Start logs the general ones, while the path and scene groups wait
 * for a call to Application_Path or SceneManagerAPI. Enabling and disabling the component open and
 * close a log subscription through logToken.
 */
#include "devtools/sandbox/API_1.h"

#include <algorithm>
#include <cctype>

#include "core/BuildInfo.h"
#include "core/Debuger.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"

namespace {

std::string PlatformName() {
    return Engine::Platform::IsAndroid() ? "Android" : "Desktop";
}

}  // namespace

void API_1::Awake() {
    Engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void API_1::Start() {
    Debuger::Log("version:" + BuildInfo::GetVantorResVersionName());
    Debuger::Log("vantorVersion:engine");
    Debuger::Log("refreshRate:" + std::to_string(Engine::Screen::refreshRate()));
    Debuger::Log("sandboxType:NotSandboxed");  // a desktop program runs outside any sandbox
    Debuger::Log("runInBackground:False");     // no console platform here
    Debuger::Log("platform:" + PlatformName());
}

void API_1::LateUpdate() {
    check = false;
}

void API_1::OnEnable() {
    // The handler ignores every message; the token is kept because OnDisable needs it to end the
    // subscription.
    logToken = Engine::Log::Subscribe([](const std::string&, const std::string&, Engine::LogType) {});
}

void API_1::OnDisable() {
    if (logToken) Engine::Log::Unsubscribe(logToken);
    // Zero marks no subscription, so a repeated OnDisable does not hand back the same token twice.
    logToken = 0;
}

void API_1::OnApplicationQuit() {
    std::string scene = Engine::Runtime::Current().activeScene().name();
    // Lower case makes the comparison below ignore case. The lambda takes unsigned char because
    // tolower is undefined for negative values other than EOF.
    std::transform(scene.begin(), scene.end(), scene.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scene != "finalsplash") Debuger::Log("DelayedQuit: no such routine; the quit goes on");
}

void API_1::Application_Path() {
    Debuger::Log("dataPath:" + std::string(BRENLOW_ASSET_ROOT));
    Debuger::Log("persistentDataPath:" + Engine::FileSystem::PersistentDataPath());
    Debuger::Log("streamingAssetsPath:" + std::string(BRENLOW_ASSET_ROOT));
    Debuger::Log("temporaryCachePath:" + Engine::FileSystem::TemporaryCachePath());
}

// The engine has one scene list and no numbered scenes to load: the probe logs what it can.
void API_1::SceneManagerAPI() {
    // The name, platform and playing flag are looked up; the other values logged here are
    // constants.
    Engine::Scene& scene = Engine::Runtime::Current().activeScene();
    Debuger::Log("buildIndex:0");
    Debuger::Log("sceneName:" + scene.name());
    Debuger::Log("sceneCount:1");
    Debuger::Log("platform:" + PlatformName());
    Debuger::Log(std::string("isPlaying:") + (Engine::Application::isPlaying() ? "True" : "False"));
    Debuger::Log("isEditor:False");
    Debuger::Log("isLoadingOver:True");
    Debuger::Log("loadingProgress:1");
}
