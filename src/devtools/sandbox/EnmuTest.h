#pragma once

#include "engine/core/Component.h"

// Logs an enumeration value's name and number.
class EnmuTest : public Engine::Component {
public:
    void Start() override;
};
