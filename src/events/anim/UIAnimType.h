/*
 * Tags animation messages with a kind and turns a kind into readable text, falling back to the
 * number where it has no name.
 */
#pragma once

#include <string>

// Kinds of animation request and answer between the simulation and the scene.
enum class UIAnimType {
    Forest = 0,
    Porter = 1,
    Peeling = 2,
    Cutting = 3,
    Storage = 4,
    Reception = 5,
    SpeedUp = 6,
    SpecialEvent = 7,
    Manager = 8,
    Mineral = 9,
    Train = 10,
};

// Inline because the definition sits in a header. A kind added to the enum needs its own case
// here, or it prints as a bare number.
inline std::string ToString(UIAnimType type) {
    switch (type) {
        case UIAnimType::Forest:
            return "Forest";
        case UIAnimType::Porter:
            return "Porter";
        case UIAnimType::Peeling:
            return "Peeling";
        case UIAnimType::Cutting:
            return "Cutting";
        case UIAnimType::Storage:
            return "Storage";
        case UIAnimType::Reception:
            return "Reception";
        case UIAnimType::SpeedUp:
            return "SpeedUp";
        case UIAnimType::SpecialEvent:
            return "SpecialEvent";
        case UIAnimType::Manager:
            return "Manager";
        case UIAnimType::Mineral:
            return "Mineral";
        case UIAnimType::Train:
            return "Train";
    }
    // Reached only by a value without a case: 11 comes out as "11".
    return std::to_string(static_cast<int>(type));
}
