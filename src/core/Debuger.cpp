/*
 * Passes developer messages to the engine log behind one static switch that all callers share. The
 * switch starts off, so Log and LogWarning write nothing until Awake copies the scene object's
 * setting or a caller turns it on; LogError does not look at it. The static methods never use the
 * instance, so they work without a scene object.
 */
#include "core/Debuger.h"

#include "core/StringFormat.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"

namespace {

// The context object's name follows the message, so the line says where it came from.
void Write(Engine::LogType type, std::string_view message, const Engine::Object* context) {
    if (!context) {
        Engine::Log::Write(type, message);
        return;
    }
    std::string text(message);
    text += " (";
    text += context->name();
    text += ')';
    Engine::Log::Write(type, text);
}

}  // namespace

void Debuger::Awake() {
    instance = this;
    // Overwrites whatever a caller set through EnableDebug before this object woke.
    enableDebug = EnableSystem;
}

void Debuger::Log(std::string_view content, int level, std::string_view color) {
    if (!enableDebug) return;
    const char* levelColor = Color_lv1;
    const char* format = DebugLevel1;
    switch (level) {
        case 2:
            levelColor = Color_lv2;
            format = DebugLevel2;
            break;
        case 3:
            levelColor = Color_lv3;
            format = DebugLevel3;
            break;
        case 4:
            levelColor = Color_lv4;
            format = DebugLevel4;
            break;
        case 5:
            levelColor = Color_lv5;
            format = DebugLevel5;
            break;
        default:
            break;
    }
    std::string_view useColor = color.empty() ? std::string_view(levelColor) : color;
    // The colour fills {0} and the text {1}: Log("x", 2) writes
    // "<color=#00FFE9>VantorLog2:x</color>".
    Engine::Log::Info(StringFormat::Format(format, useColor, content));
}

void Debuger::LogWarning(std::string_view message, const Engine::Object* context) {
    if (!enableDebug) return;
    Write(Engine::LogType::Warning, message, context);
}

void Debuger::LogError(std::string_view message, const Engine::Object* context) {
    Write(Engine::LogType::Error, message, context);
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { Debuger::EnableDebug(false); });
}  // namespace
