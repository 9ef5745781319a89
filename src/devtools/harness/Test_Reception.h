#pragma once

#include <memory>
#include <string>

#include "core/IUpdateable.h"
#include "core/RecordRef.h"
#include "devtools/harness/TestPanel.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/OrderInfo.h"
#include "save/ReceptionDetailInfo.h"

namespace Brenlow::UI {

// The reception of the harness: level, area id and lock colour, a button that opens the reception
// window on its auto-order tab, and the answer to an order's PreComplete step 3 s later. Its countdown
// display is never started.
class Test_Reception : public TestPanel, public IUpdateable, public MMEventListener<AnimStartEvent> {
public:
    static constexpr float PreCompleteDelay = 3.0f;
    static constexpr int OpenIndex = 2;

    std::string areaID;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> ID;
    RecordRef<ReceptionDetailInfo> info;
    Engine::Ref<Engine::UI::Button> receptionBtn;
    Engine::Ref<Engine::UI::Button> coutDownBtn;
    Engine::Ref<Engine::UI::Image> processImg;
    Engine::Ref<Engine::UI::Text> coutDownText;
    Engine::Color tar;
    int countDown = 0;
    int coolDown = 0;
    float timer = 0.0f;
    bool startCountDown = false;

    template <class V>
    void Fields(V& v) {
        v("title", title);
        v("ID", ID);
        v("receptionBtn", receptionBtn);
        v("coutDownBtn", coutDownBtn);
        v("processImg", processImg);
        v("coutDownText", coutDownText);
    }

    void Awake() override;

    static constexpr float Width = 240.0f;
    static constexpr float Height = 150.0f;
    // The panel below `parent`, its countdown hidden.
    static Test_Reception* Create(Engine::Transform* parent);

    InitSlot Slot() const override { return InitSlot::Reception; }
    void InitPanel() override { Init(); }

    void Init();
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnUpdate(float at, float pt) override;
    void Tick();
    void ReceptionBtnOnClick();
    void CountDownBtnOnClick();

private:
    Engine::Routine SendEndAnim(ReceptionAnimType type, RecordRef<OrderInfo> order,
                                std::shared_ptr<OrderInfo> keptOrder, float second);
};

}  // namespace Brenlow::UI
