#pragma once

#include <unordered_map>
#include <vector>

#include "core/RecordRef.h"
#include "devtools/harness/Test_Stevedore.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "events/anim/PorterAnimContext.h"
#include "save/PorterDetailInfo.h"

namespace Brenlow::UI {

// One porter area of the harness: kind, level, stock and both regions' areas, with one row per
// stevedore. Its group hands it the area's porter requests; it shows the stevedore's state (the row
// answers it) and holds a PutInStorage request until the route is stopped. It shows the area's bubbles.
class Test_Porter : public Engine::Component, public MMEventListener<AnimStartEvent> {
public:
    static constexpr float PutInStorageDelay = 3.0f;

    Engine::Ref<Engine::UI::Button> selfBtn;
    Engine::Ref<Engine::UI::Text> ID;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> num;
    Engine::Ref<Engine::UI::Text> startRegion;
    Engine::Ref<Engine::UI::Text> endRegion;
    // The rows; the first is the template of added ones.
    std::vector<Engine::Ref<Test_Stevedore>> stevedores;
    std::unordered_map<int, Engine::Ref<Test_Stevedore>> dic;
    RecordRef<PorterDetailInfo> info;
    bool stopMove = false;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("title", title);
        v("num", num);
        v("startRegion", startRegion);
        v("endRegion", endRegion);
        v("stevedores", stevedores);
    }

    void Awake() override;

    static constexpr float Width = 170.0f;
    static constexpr float Height = 188.0f;
    // A panel below `parent` with one stevedore row (more are copied as the route needs).
    static Test_Porter* Create(Engine::Transform* parent);

    void Init(PorterDetailInfo* info);
    void ChangeState(const PorterAnimContext& context);
    // A hidden row, shown; a new copy of the first row when every row is in use.
    Test_Stevedore* GetStevedore();
    void OnMMEvent(const AnimStartEvent& e) override;
    void SelfBtnOnClick();

private:
    Engine::Routine SendEndAnim(PorterAnimType type, RecordRef<Stevedore> stevedore,
                                RecordRef<PorterDetailInfo> detailInfo, float second);
};

}  // namespace Brenlow::UI
