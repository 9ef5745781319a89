/*
 * Keeps Adjust tokens as named constants beside the call that logs and sends them. SendReport
 * holds no state and takes any string, so a caller passes one of these constants and it goes on
 * unchanged.
 */
#pragma once

#include <string>

namespace Brenlow::NativeBridge {

// Adjust event tokens, one per report, and the call that sends one.
struct AdjustHelper {
    // Unlock tokens are numbered 1 to 3 within each machine group; a number known only at run time
    // has to be mapped to its constant by the caller.
    static constexpr const char* Machine_Toy_Unlock_1 = "k3rcv6";
    static constexpr const char* Machine_Toy_Unlock_2 = "z8cnk3";
    static constexpr const char* Machine_Toy_Unlock_3 = "s9kuc4";
    static constexpr const char* Machine_Furniture_Unlock_1 = "z2cnk5";
    static constexpr const char* Machine_Furniture_Unlock_2 = "v4grf7";
    static constexpr const char* Machine_Furniture_Unlock_3 = "p8mxa3";
    static constexpr const char* Machine_Musical_Unlock_1 = "j2sdu5";
    static constexpr const char* Machine_Musical_Unlock_2 = "t2jtd5";
    static constexpr const char* Machine_Musical_Unlock_3 = "y7doj2";
    static constexpr const char* Video_AutoHarvest = "e6tuw3";
    static constexpr const char* Video_SpeedUp = "w5fqg8";
    static constexpr const char* Video_SkipMachineBuild = "r8nvb3";
    static constexpr const char* Video_SkipOrderWait = "u3hse6";
    static constexpr const char* Video_EndTutorial = "a9bml4";
    static constexpr const char* Video_Event_shark = "c5nrw8";
    static constexpr const char* Video_Event_pig = "r2kvc5";
    static constexpr const char* Video_offline = "q9lwb4";
    static constexpr const char* Video_Event_thirsty = "q7mwa2";
    // A name with _diamond is an event of its own: Video_offline and Video_offline_diamond carry
    // different tokens, so sending one does not send the other.
    static constexpr const char* Video_Event_thirsty_diamond = "b4alm7";
    static constexpr const char* Video_offline_diamond = "m5pax8";
    static constexpr const char* Video_manager_autoorder = "x8epi3";
    static constexpr const char* Video_Event_instantgrow = "u5hsf8";

    // Logs "Adjust埋点 eventID:" + the token, then hands the token to the native layer.
    static void SendReport(const std::string& eventID);
};

}  // namespace Brenlow::NativeBridge
