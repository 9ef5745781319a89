#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

// Turns best-fit sizing of its object's UI text off for the Chinese languages (ids 40, 41 and 6) and on
// for every other, when created and each time it is enabled. It does not follow a live language change.
class LangTextFit : public Engine::Component {
public:
    LangTextFit() = default;
    LangTextFit(const LangTextFit& other) : Engine::Component(other) {}
    LangTextFit& operator=(const LangTextFit&) = delete;

    void Awake() override;
    void OnEnable() override;

    // Whether labels use best fit in the language.
    static bool BestFitIn(int languageId) { return languageId != 40 && languageId != 41 && languageId != 6; }

private:
    void Apply();

    Engine::UI::Text* tarText = nullptr;
};
