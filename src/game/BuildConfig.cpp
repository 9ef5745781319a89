/*
 * Runs the start-up that needs no save data: the native bridge first, then what is asked of it,
 * then frame rate, language and the configuration tables. A table failure is reported, not thrown,
 * and the remaining step still runs.
 */
#include "game/BuildConfig.h"

#include <string>

#include "config/ConfigManager.h"
#include "core/StartupFailure.h"
#include "devtools/ShowFPS.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "lang/GlobalManager.h"
#include "platform/NativeBridgeManager.h"
#include "sim/PlayerHelper.h"
#include "ui/framework/UIOutManager.h"

using Brenlow::NativeBridge::NativeBridgeManager;

void BuildConfig::Awake() {
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    NativeBridgeManager::InitBridge();
    NativeBridgeManager::SetEventCommonField(
        "progress_level", std::to_string(Brenlow::UI::PlayerHelper::GetProgressionLevel()));
    // Must come before SetSystemFrameRate, which reads this flag.
    m_IsLowOs = NativeBridgeManager::IsLowOS();
    if (NativeBridgeManager::IsDebug() && !gameObject()->GetComponent<Quorvel::Util::ShowFPS>())
        gameObject()->AddComponent<Quorvel::Util::ShowFPS>();
    SetSystemFrameRate();
    ReadLanguage();
    _curVantorResVersionName = vantorResVersionName;
    if (!Brenlow::UI::UIOutManager::I()->ReadConfig()) {
        // LastError may be empty, hence the general text as a fallback.
        const std::string& why = Brenlow::UI::ConfigManager::I()->LastError();
        StartupFailure::Report("configuration: " +
                               (why.empty() ? std::string("the tables could not be loaded") : why));
    }
    GlobalManager::Init();
}

void BuildConfig::OnDestroy() {
    GlobalManager::Destory();
}

void BuildConfig::SetSystemFrameRate() {
    Engine::Application::SetVSyncCount(0);
    int rate = Engine::Screen::refreshRate();
    // A rate of 50 is kept; 120, or an unknown rate of 0, becomes 60.
    Engine::Application::SetTargetFrameRate(m_IsLowOs ? 30 : (rate > 0 && rate <= 60 ? rate : 60));
}
