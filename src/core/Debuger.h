#pragma once

#include <string>
#include <string_view>

#include "core/StringFormat.h"
#include "engine/core/Component.h"

// The game's developer log: colour-tagged lines at five levels while its switch is on, warnings while
// the switch is on, errors always.
//
//   Debuger::Log("开始清除数据");             // level 1
//   Debuger::Log(text, 4);
//   Debuger::LogError("未对应的事件类型！");
class Debuger : public Engine::Component {
public:
    static constexpr const char* Color_lv1 = "#67FF00";
    static constexpr const char* Color_lv2 = "#00FFE9";
    static constexpr const char* Color_lv3 = "#00ADFF";
    static constexpr const char* Color_lv4 = "#F8FF00";
    static constexpr const char* Color_lv5 = "#FF8800";
    static constexpr const char* DebugLevel1 = "<color={0}>VantorLog1:{1}</color>";
    static constexpr const char* DebugLevel2 = "<color={0}>VantorLog2:{1}</color>";
    static constexpr const char* DebugLevel3 = "<color={0}>VantorLog3:{1}</color>";
    static constexpr const char* DebugLevel4 = "<color={0}>VantorLog4:{1}</color>";
    static constexpr const char* DebugLevel5 = "<color={0}>VantorLog5:{1}</color>";

    // The switch's start value, set on the scene object.
    bool EnableSystem = true;

    static bool EnableDebug() { return enableDebug; }
    static void EnableDebug(bool value) { enableDebug = value; }
    static Debuger* Instance() { return instance.Get(); }

    void Awake() override;

    static void EnableDebugLog(bool active) { enableDebug = active; }
    // Levels 2 to 5 have their own colour and tag; any other level writes as level 1. A colour given
    // replaces the level's.
    static void Log(std::string_view content, int level = 1, std::string_view color = {});
    // Log of a StringFormat text, formatted only while the switch is on.
    template <class... A>
    static void LogFormat(int level, std::string_view format, const A&... args) {
        if (enableDebug) Log(StringFormat::Format(format, args...), level);
    }
    static void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
    static void LogError(std::string_view message, const Engine::Object* context = nullptr);

private:
    static inline bool enableDebug = false;
    static inline Engine::Ref<Debuger> instance;
};
