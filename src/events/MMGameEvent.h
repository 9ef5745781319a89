#pragma once

#include <string>

// Defined with its trigger; nothing publishes or listens to it.
struct MMGameEvent {
    std::string EventName;

    static MMGameEvent e;
    static void Trigger(const std::string& newName);
};
