/*
 * Plays the animation side of one peeling machine, so that each operator step gets an answer
 * without real animation. Init and every matching peeling request end in ChangeState, which
 * colours the button and, for a step that needs one, has SendEndAnim schedule the answer. Requests
 * and area events reach every listener, so the handlers compare the area id before they act. The
 * saved record held in info links these parts: requests replace it and the delayed answer reads
 * it.
 */
#include "devtools/harness/Test_Peeling.h"

#include <memory>

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestOperatorStep.h"
#include "events/EventRegister.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

namespace W = HarnessWidgets;

void Test_Peeling::Awake() {
    BindButton(btn.Get(), &Test_Peeling::BtnOnClick);
}

void Test_Peeling::Init(const std::string& id) {
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    EventRegister::MMEventStartListening<AreaEvent>(this);
    // Set before the lookup because both handlers filter by areaID, even when no record is found.
    areaID = id;
    PeelingDetailInfo* record = SaveInfoManager::I()->PeelingInfo_Save()->TryGet(id);
    info = record;
    if (!record) {
        Debuger::LogError("剥皮机 无此区域:" + id);
        return;
    }
    W::SetText(title.Get(), StringFormat::Format("剥皮机({0})", record->level));
    W::SetText(ID.Get(), record->areaID);
    ChangeState(record->mOperator ? &*record->mOperator : nullptr);
}

// A null operator leaves the button's colour as it is and sends no answer. Colour and step are
// separate optionals, so a state may change the colour without being answered.
void Test_Peeling::ChangeState(const Operator* op) {
    if (!op) return;
    const TestOperatorStep shown = TestOperatorStep::Of(op->state);
    if (shown.colour) W::SetColor(W::ImageOf(btn.Get()), *shown.colour);
    if (shown.step)
        SendEndAnim(*shown.step,
                    *shown.step == FactoryAnimType::PutInStorage ? PutInStorageDelay : StepDelay);
}

void Test_Peeling::SendEndAnim(FactoryAnimType type, float second) {
    // The callback holds a reference to the panel, not the record, and reads info only when it is
    // called. A request that has replaced the record meanwhile is therefore reflected in the
    // answer, and a missing panel or record gives a null context.
    Engine::Ref<Test_Peeling> self(this);
    SendAnswer(UIAnimType::Peeling, second, [self, type]() -> std::shared_ptr<AnimEventContext> {
        PeelingDetailInfo* record = self ? self->info.get() : nullptr;
        if (!record) return nullptr;
        auto context = std::make_shared<PeelingAnimContext>();
        context->areaID = record->areaID;
        context->detailInfo = record;
        context->type = type;
        return context;
    });
}

void Test_Peeling::OnMMEvent(const AnimStartEvent& e) {
    // Bubble requests are tried first, since they would fail the Peeling type check below.
    if (HandleBubble(e, areaID, transform())) return;
    if (e.animType != UIAnimType::Peeling || !e.context || e.context->areaID != areaID) return;
    auto* peeling = AnimContextAs<PeelingAnimContext>(e.context, "A peeling request");
    if (!peeling) return;
    info = peeling->detailInfo.get();
    // The request's type only selects the log text. What is shown and answered comes from the
    // operator state in the record, read after the switch.
    switch (peeling->type) {
        case FactoryAnimType::MoveToGetRes:
            Debuger::Log("剥皮机 FactoryAnimType.MoveToGetRes", 3);
            break;
        case FactoryAnimType::MoveBackToProduce:
            Debuger::Log("剥皮机 FactoryAnimType.MoveBackToProduce", 3);
            break;
        case FactoryAnimType::Producing:
            Debuger::Log("剥皮机 FactoryAnimType.Producing", 3);
            break;
        case FactoryAnimType::MoveToStorage:
            Debuger::Log("剥皮机 FactoryAnimType.MoveToStorage", 3);
            Debuger::Log("剥皮机 生产完毕获得 " + peeling->coin.ToString() + " 金币", 3);
            break;
        case FactoryAnimType::PutInStorage:
            Debuger::Log("剥皮机 FactoryAnimType.PutInStorage", 3);
            break;
        case FactoryAnimType::WaitPutInStorage:
            break;
    }
    PeelingDetailInfo* record = info.get();
    ChangeState(record && record->mOperator ? &*record->mOperator : nullptr);
}

void Test_Peeling::OnMMEvent(const AreaEvent& e) {
    if (e.areaID != areaID) return;
    switch (e.type) {
        case CommonEventType::None:
            Debuger::Log("剥皮机状态改变了!");
            break;
        case CommonEventType::Building:
            Debuger::Log("剥皮机开始建造了!");
            break;
        case CommonEventType::Unlock:
            Debuger::Log("剥皮机解锁了!");
            // The level is taken from the event, so the title does not depend on info being bound.
            W::SetText(title.Get(), StringFormat::Format("剥皮机{0}", e.level));
            break;
        case CommonEventType::LvUp:
            Debuger::Log("剥皮机升级了!");
            W::SetText(title.Get(), StringFormat::Format("剥皮机{0}", e.level));
            break;
        default:
            break;
    }
}

void Test_Peeling::BtnOnClick() {
    OpenAreaWindow(AreaType::Peeling, areaID, false);
}

}  // namespace Brenlow::UI
