#pragma once

#include "events/anim/AnimEventContext.h"

// A storage's amount changed. A notice: the scene shows it and sends no answer.
class StorageAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Storage;

    int animType = 0;  // 1 the amount rose, -1 it fell, 0 a change without animation
    int num = 0;       // the requested change, signed
    int propID = 0;
    int totalNum = 0;  // the item's new amount in that storage
};
