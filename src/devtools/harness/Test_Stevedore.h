#pragma once

#include "core/RecordRef.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/anim/PorterAnimContext.h"
#include "save/PorterDetailInfo.h"
#include "save/Stevedore.h"

namespace Brenlow::UI {

// One stevedore row of a harness porter or conveyor panel: the carrier's id and load, its state as a
// colour, and the answer to the step it is in, 1 s after the row shows it. The step comes from the saved
// state, not from the request. Hiding the row stops its pending answers.
//
// Beyond the walking and loading steps it answers the two the routes cannot go on without: the walk to
// the waiting place (the carrier is free again) and, before a log truck's GetRes, the pick-up that takes
// its load out of the forest's pile.
class Test_Stevedore : public Engine::Component {
public:
    static constexpr float AnswerDelay = 1.0f;

    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::Text> ID;
    Engine::Ref<Engine::UI::Text> num;
    RecordRef<Stevedore> stevedore;
    RecordRef<PorterDetailInfo> info;  // the route the stevedore belongs to

    template <class V>
    void Fields(V& v) {
        v("bg", bg);
        v("ID", ID);
        v("num", num);
    }

    static constexpr float Width = 38.0f;
    static constexpr float Height = 30.0f;
    // A hidden row below `parent`: its state colour with the id over the load.
    static Test_Stevedore* Create(Engine::Transform* parent);

    void Init(PorterDetailInfo* info, Stevedore* stevedore);
    // Shows the stevedore's load and state and starts the answer of that state.
    void ChangeState(Stevedore* stevedore);

    // Publishes the answer of a porter step of the stevedore on its route.
    static void PublishStep(PorterAnimType type, const RecordRef<Stevedore>& stevedore,
                            const RecordRef<PorterDetailInfo>& detailInfo);

private:
    // A porter step of the stevedore, published after `second`.
    Engine::Routine SendEndAnim(PorterAnimType type, RecordRef<Stevedore> stevedore,
                                RecordRef<PorterDetailInfo> detailInfo, float second);
    // The trade truck is back: a reception answer with no area and no order, after `second`.
    Engine::Routine SendEndAnim(float second);
};

}  // namespace Brenlow::UI
