#pragma once

#include <string>

#include "core/RecordRef.h"
#include "devtools/harness/TestPanel.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "save/TrainDetailInfo.h"

namespace Brenlow::UI {

// The mineral train of the harness: its state as a colour and the answer to its timed step 3 s after
// each refresh (the step comes from the saved record). Every train request refreshes it.
class Test_Train : public TestPanel, public MMEventListener<AnimStartEvent> {
public:
    static constexpr float AnswerDelay = 3.0f;

    Engine::Ref<Engine::UI::Text> m_IDText;
    Engine::Ref<Engine::UI::Button> m_SelfBtn;
    Engine::Ref<Engine::UI::Image> m_selfImage;
    std::string _areaID;
    RecordRef<TrainDetailInfo> _info;

    template <class V>
    void Fields(V& v) {
        v("m_IDText", m_IDText);
        v("m_SelfBtn", m_SelfBtn);
        v("m_selfImage", m_selfImage);
    }

    void Awake() override;

    static constexpr float Width = 220.0f;
    static constexpr float Height = 116.0f;
    // The panel below `parent`, set up by the root with `trainAreaID`.
    static Test_Train* Create(Engine::Transform* parent, const std::string& trainAreaID);

    InitSlot Slot() const override { return InitSlot::Train; }
    // The root sets the train up with the layout's train area.
    void InitPanel() override { SetInfo(startAreaID); }

    void SetInfo(const std::string& areaID);
    void RefreshShow();
    void OnMMEvent(const AnimStartEvent& e) override;
    void SelfBtnOnClick();

private:
    Engine::Routine SendEndAnim(TrainAnimState type, float second);
};

}  // namespace Brenlow::UI
