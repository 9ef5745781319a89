#pragma once

#include "scene/BaseControl.h"

class StorageAnimContext;

namespace Brenlow::Game {

class BaseVarRes;

// The storage piles' control: shows each storage's stock and full marker on its pile or pile group, from
// the saves at scene start and on every storage change of the simulation. It answers nothing: nothing
// waits for a pile.
class StorageControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    void OnMMEvent(const AnimStartEvent& e) override;
    void InitData() override;

    void InitSaveArea();
    void OnStorageStateChange(const StorageAnimContext& context);

    // Shows `count` units and the full flag on a pile or a pile group; other objects are left alone.
    static void ShowStock(BaseVarRes* res, int count, bool full);
};

}  // namespace Brenlow::Game
