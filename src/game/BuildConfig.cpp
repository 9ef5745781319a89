#include "game/BuildConfig.h"

#include <string>

#include "config/ConfigManager.h"
#include "devtools/ShowFPS.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/platform/Platform.h"
#include "game/StartupFailure.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/UIData.h"
#include "sim/PlayerHelper.h"
#include "ui/framework/UIOutManager.h"

using Brenlow::NativeBridge::NativeBridgeManager;

void BuildConfig::Awake() {
    Engine::Screen::SetSleepTimeout(Engine::Screen::NeverSleep);
    NativeBridgeManager::InitBridge();
    NativeBridgeManager::SetEventCommonField(
        "progress_level", std::to_string(Brenlow::UI::PlayerHelper::GetProgressionLevel()));
    m_IsLowOs = NativeBridgeManager::IsLowOS();
    if (NativeBridgeManager::IsDebug() && !gameObject()->GetComponent<Quorvel::Util::ShowFPS>())
        gameObject()->AddComponent<Quorvel::Util::ShowFPS>();
    SetSystemFrameRate();
    ReadLanguage();
    _curVantorResVersionName = vantorResVersionName;
    if (!Brenlow::UI::UIOutManager::I()->ReadConfig()) {
        const std::string& why = Brenlow::UI::ConfigManager::I()->LastError();
        StartupFailure::Report("configuration: " +
                               (why.empty() ? std::string("the tables could not be loaded") : why));
    }
    GlobalManager::Init();
}

void BuildConfig::OnDestroy() {
    GlobalManager::Destory();
}

void BuildConfig::ReadLanguage() {
    const int stored = Brenlow::database::UIData::GetLanguageId();
    if (s_runLanguage) {
        _curLanguage = *s_runLanguage;
    } else if (stored != -1) {
        _curLanguage = GetLanguage(stored);
    } else {
        // Until the player picks a language every start follows the device, even one without a table;
        // off the phone the scene's setting stands for the device.
        _curLanguage =
            Engine::Platform::IsAndroid() ? Engine::Platform::systemLanguage() : _customizeLanguage;
    }
    Engine::Log::Info("language " + std::to_string(_curLanguage) + ", texts of the table \"" +
                      LangTextManager::CodeOf(_curLanguage) + "\"");
}

int BuildConfig::GetLanguage(int languageId) {
    return LangTextManager::HasOwnTable(languageId) ? languageId : 10;
}

void BuildConfig::SetSystemFrameRate() {
    Engine::Application::SetVSyncCount(0);
    int rate = Engine::Screen::refreshRate();
    Engine::Application::SetTargetFrameRate(m_IsLowOs ? 30 : (rate > 0 && rate <= 60 ? rate : 60));
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] {
    BuildConfig::_curVantorResVersionName = "0.1.0";
    BuildConfig::_curLanguage = 0;
    BuildConfig::m_IsLowOs = false;
});
}  // namespace
