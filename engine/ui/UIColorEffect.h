#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

// Greys the graphics on its object: a colour factor of 0 leaves them as they are, 1 draws them in grey.
class UIColorEffect : public UIBehaviour {
public:
    float colorFactor() const { return factor_; }
    void SetColorFactor(float f);

    void OnEnable() override { Apply(factor_); }
    void OnDisable() override { Apply(0.0f); }

private:
    void Apply(float f);
    float factor_ = 1.0f;
};

}  // namespace Engine::UI
