#pragma once

#include <string>

#include "core/RecordRef.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"
#include "save/MineralCaveDetailInfo.h"

namespace Brenlow::UI::ForTest {

// One mineral cave of the harness: its cart's state as a colour, the answer to the cart's timed step 3 s
// after each refresh (the step comes from the saved record), and a button that unlocks a cave waiting
// for its tap, or else alternates between sending a full cart and opening the cave window.
class Test_Cave : public Engine::Component,
                  public MMEventListener<AnimStartEvent>,
                  public MMEventListener<AreaEvent> {
public:
    static constexpr float AnswerDelay = 3.0f;

    Engine::Ref<Engine::UI::Text> m_IDText;
    Engine::Ref<Engine::UI::Button> m_SelfBtn;
    Engine::Ref<Engine::UI::Image> m_selfImage;
    Engine::Ref<Engine::UI::Image> m_TouchTip;  // shown while the cave waits for its unlock tap
    int _mineralID = 0;
    std::string _areaID;
    RecordRef<MineralCaveDetailInfo> _info;
    int fircount = 1;

    template <class V>
    void Fields(V& v) {
        v("m_IDText", m_IDText);
        v("m_SelfBtn", m_SelfBtn);
        v("m_selfImage", m_selfImage);
        v("m_TouchTip", m_TouchTip);
    }

    void Awake() override;

    static constexpr float Width = 180.0f;
    static constexpr float Height = 116.0f;
    // An item below `parent`: the cart colour behind the id, with the tap hint.
    static Test_Cave* Create(Engine::Transform* parent);

    void SetInfo(const std::string& areaID, int mineralID);
    void RefreshShow();
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnMMEvent(const AreaEvent& e) override;
    void SelfBtnOnClick();

private:
    Engine::Routine SendEndAnim(MineralCaveAnimState type, float second, std::string trainAreaID);
};

}  // namespace Brenlow::UI::ForTest
