#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Stevedore.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"
#include "events/anim/AnimEndType.h"

namespace Brenlow::UI {

// A porter area shown as a conveyor: its level, its stock and one row per stevedore (the rows answer
// their states). It answers no request itself. The harness root holds none; a scene may.
class Test_Track : public TestPanel,
                   public MMEventListener<AreaEvent>,
                   public MMEventListener<AnimStartEvent> {
public:
    std::string areaID;
    Engine::Ref<Engine::UI::Button> btn;
    Engine::Ref<Engine::UI::Text> des;
    Engine::Ref<Engine::UI::Text> id;
    Engine::Ref<Engine::UI::Text> numText;
    std::vector<Engine::Ref<Test_Stevedore>> stevedores;
    std::unordered_map<int, Engine::Ref<Test_Stevedore>> dic;
    int num = 0;

    template <class V>
    void Fields(V& v) {
        v("btn", btn);
        v("des", des);
        v("id", id);
        v("numText", numText);
        v("stevedores", stevedores);
    }

    void Awake() override;

    // The root never sets a conveyor up.
    InitSlot Slot() const override { return InitSlot::None; }
    void InitPanel() override { Init(startAreaID); }

    void Init(const std::string& porterAreaID);
    void OnMMEvent(const AreaEvent& e) override;
    void OnMMEvent(const AnimStartEvent& e) override;
    void BtnOnClick();
    // Counts the stock down by one every `second` until it is empty. `kind` is not used.
    Engine::Routine EndAnim(AnimEndType kind, float second);
};

}  // namespace Brenlow::UI
