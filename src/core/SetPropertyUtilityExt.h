#pragma once

#include "engine/math/Color.h"

// Change-detecting setters: they store the new value and say whether anything changed.
struct SetPropertyUtilityExt {
    // For a reference (raw or shared pointer): unchanged when both are none or both name the same object.
    template <class T>
    static bool SetClass(T& currentValue, const T& newValue) {
        if ((!currentValue && !newValue) || (currentValue && currentValue == newValue)) return false;
        currentValue = newValue;
        return true;
    }
    static bool SetColor(Engine::Color& currentValue, const Engine::Color& newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }
};
