/*
 * Shows one saved train as a button coloured by its animState and answers the states that have a
 * timed step. SetInfo stores the area id and calls RefreshShow, as does each Train request.
 * RefreshShow finds the record again, chooses colour and answer and starts SendEndAnim, which
 * publishes the step after the delay. A click opens the area window for the same id.
 */
#include "devtools/harness/Test_Train.h"

#include <memory>
#include <optional>
#include "devtools/harness/BindClick.h"

#include "devtools/harness/HarnessWidgets.h"
#include "events/AnimEndEvent.h"
#include "events/EventRegister.h"
#include "events/anim/TrainAnimContext.h"
#include "save/SaveInfoManager.h"

namespace Brenlow::UI {

Test_Train* Test_Train::Create(Engine::Transform* parent, const std::string& trainAreaID) {
    namespace W = HarnessWidgets;
    Engine::UI::Button* button = W::Button(parent, "Train", "", 20, {}, {Width, Height}, TestColors::White);
    auto* rt = static_cast<Engine::UI::RectTransform*>(button->transform());
    rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});  // placed from the parent's top left
    rt->SetPivot({0.0f, 1.0f});
    Engine::GameObject* go = button->gameObject();
    // Kept inactive until the fields are set: Awake binds m_SelfBtn and would have no button to
    // bind if it ran earlier.
    go->SetActive(false);
    auto* panel = go->AddComponent<Test_Train>();
    // Only stored here; the id takes effect when InitPanel passes it to SetInfo.
    panel->startAreaID = trainAreaID;
    panel->m_SelfBtn = button;
    panel->m_selfImage = W::ImageOf(button);
    panel->m_IDText =
        W::Label(button->transform(), "ID", 22, {0.0f, -10.0f}, {Width, Height - 20.0f}, W::DarkInk);
    go->SetActive(true);
    return panel;
}

void Test_Train::Awake() {
    BindClick(m_SelfBtn.Get(), this, &Test_Train::SelfBtnOnClick);
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
}

void Test_Train::SetInfo(const std::string& areaID) {
    // Has to be set before RefreshShow, which searches the save by this id.
    _areaID = areaID;
    if (m_IDText) m_IDText->SetText("火车\n" + areaID);
    RefreshShow();
}

void Test_Train::RefreshShow() {
    SaveInfoManager* save = SaveInfoManager::I();
    TrainDetailInfoSet* trains = save ? save->TrainDetailInfo_Save() : nullptr;
    TrainDetailInfo* record = nullptr;
    if (trains) {
        // Iterates by reference so that record points into the save and not at a loop copy. The
        // first train with the id wins.
        for (TrainDetailInfo& t : *trains) {
            if (t.areaID == _areaID) {
                record = &t;
                break;
            }
        }
    }
    // Assigned even when nothing was found, so no outdated record is kept. The button then keeps
    // its last colour and no answer starts.
    _info = record;
    if (!record) return;
    std::optional<Engine::Color> colour;
    std::optional<TrainAnimState> answer;
    // An answer repeats the state it belongs to: Leave is answered with Leave. Free, WaitForback
    // and Reward only set a colour and wait for another request.
    switch (record->animState) {
        case TrainAnimState::Free:
            colour = TestColors::White;
            break;
        case TrainAnimState::Leave:
            colour = TestColors::Green;
            answer = TrainAnimState::Leave;
            break;
        case TrainAnimState::WaitForback:
            colour = TestColors::Blue;
            break;
        case TrainAnimState::Back:
            colour = TestColors::Cyan;
            answer = TrainAnimState::Back;
            break;
        case TrainAnimState::Reward:
            colour = TestColors::Magenta;
            break;
        case TrainAnimState::UnlockBack:
            colour = TestColors::Gray;
            answer = TrainAnimState::UnlockBack;
            break;
    }
    if (colour && m_selfImage) m_selfImage->SetColor(*colour);
    if (answer) StartRoutine(SendEndAnim(*answer, AnswerDelay));
}

Engine::Routine Test_Train::SendEndAnim(TrainAnimState type, float second) {
    co_await Engine::WaitForSeconds{second};
    auto context = std::make_shared<TrainAnimContext>();
    // The area id is read after the wait, while the state was fixed when the routine started.
    context->areaID = _areaID;
    context->state = type;
    AnimEndEvent::Trigger(UIAnimType::Train, context);
}

void Test_Train::OnMMEvent(const AnimStartEvent& e) {
    // The context is not looked at, so a request for another train refreshes this one too.
    if (e.animType != UIAnimType::Train) return;
    RefreshShow();
}

void Test_Train::SelfBtnOnClick() {
    OpenAreaWindow(AreaType::Train, _areaID, true);
}

}  // namespace Brenlow::UI
