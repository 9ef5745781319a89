/*
 * Draws one mineral cave from its saved record and answers the timed steps of its cart. SetInfo
 * ties the item to an area id; from then on a matching request or unlock event merely triggers
 * RefreshShow, which looks the record up again and takes the state from there, not from the event.
 * In a cart step the refresh also starts SendEndAnim, which publishes the answer after its wait.
 */
#include "devtools/harness/Test_Cave.h"

#include <memory>
#include <optional>
#include "devtools/harness/BindClick.h"

#include "core/StringFormat.h"
#include "devtools/harness/HarnessWidgets.h"
#include "devtools/harness/TestPanel.h"
#include "engine/core/GameObject.h"
#include "events/AnimEndEvent.h"
#include "events/EventRegister.h"
#include "events/anim/MineralAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/MineralCaveHelper.h"

namespace Brenlow::UI::ForTest {

Test_Cave* Test_Cave::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    Engine::UI::Button* button = W::Button(parent, "Cave", "", 20, {}, {Width, Height}, TestColors::White);
    Engine::GameObject* go = button->gameObject();
    // Kept inactive until the fields are filled, because Awake binds m_SelfBtn; SetActive(true)
    // comes last for the same reason.
    go->SetActive(false);
    auto* item = go->AddComponent<Test_Cave>();
    item->m_SelfBtn = button;
    item->m_selfImage = W::ImageOf(button);
    item->m_IDText = W::Label(button->transform(), "ID", 20, {0.0f, -8.0f}, {Width, 60.0f}, W::DarkInk);
    Engine::UI::RectTransform* tip =
        W::Node("TouchTip", button->transform(), {0.5f, 0.0f}, {0.0f, 4.0f}, {Width - 12.0f, 28.0f});
    item->m_TouchTip = W::Fill(tip, TestColors::Yellow);
    W::Label(tip, "Text", 16, {0.0f, -2.0f}, {Width - 12.0f, 24.0f}, W::DarkInk)->SetText("点击解锁");
    go->SetActive(true);
    return item;
}

void Test_Cave::Awake() {
    BindClick(m_SelfBtn.Get(), this, &Test_Cave::SelfBtnOnClick);
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    EventRegister::MMEventStartListening<AreaEvent>(this);
}

void Test_Cave::SetInfo(const std::string& areaID, int mineralID) {
    _areaID = areaID;
    _mineralID = mineralID;
    if (m_IDText) m_IDText->SetText(StringFormat::Format("矿洞\n{0}", mineralID));
    // Has to follow the assignment of _areaID, which is the key of the record lookup.
    RefreshShow();
}

// More than a redraw: when the record is in a cart step, a call also starts a timed answer.
void Test_Cave::RefreshShow() {
    SaveInfoManager* save = SaveInfoManager::I();
    MineralCaveInfoSet* caves = save ? save->MineralCaveInfo_Save() : nullptr;
    MineralCaveDetailInfo* record = nullptr;
    if (caves) {
        for (MineralCaveDetailInfo& c : *caves) {
            if (c.areaID == _areaID) {
                record = &c;
                break;
            }
        }
    }
    // Stored even when nothing was found, so that a click does not act on the record of an earlier
    // lookup.
    _info = record;
    // Off by default and switched on again under WaitUnlock, so the hint goes away as soon as the
    // cave leaves that state.
    if (m_TouchTip) m_TouchTip->gameObject()->SetActive(false);
    if (!record) return;
    std::optional<Engine::Color> colour;
    std::optional<MineralCaveAnimState> answer;
    switch (record->animState) {
        case MineralCaveAnimState::WaitUnlock:
            if (m_TouchTip) m_TouchTip->gameObject()->SetActive(true);
            colour = TestColors::Gray;
            break;
        // Like WaitUnlock, this state leaves `answer` empty: no cart step is running that could be
        // reported as done.
        case MineralCaveAnimState::Free:
            colour = TestColors::White;
            break;
        case MineralCaveAnimState::MoveToTar:
            colour = TestColors::Green;
            answer = MineralCaveAnimState::MoveToTar;
            break;
        case MineralCaveAnimState::PutDownRes:
            colour = TestColors::Blue;
            answer = MineralCaveAnimState::PutDownRes;
            break;
        case MineralCaveAnimState::Back:
            colour = TestColors::Cyan;
            answer = MineralCaveAnimState::Back;
            break;
    }
    if (colour && m_selfImage) m_selfImage->SetColor(*colour);
    if (answer) StartRoutine(SendEndAnim(*answer, AnswerDelay, record->tarTrainAreaID));
}

// The step and the train id are copies from the moment of the refresh, while _areaID and
// _mineralID are read after the wait.
Engine::Routine Test_Cave::SendEndAnim(MineralCaveAnimState type, float second, std::string trainAreaID) {
    co_await Engine::WaitForSeconds{second};
    auto context = std::make_shared<MineralAnimContext>();
    context->areaID = _areaID;
    context->mineralID = _mineralID;
    context->trainAreaID = trainAreaID;
    context->state = type;
    AnimEndEvent::Trigger(UIAnimType::Mineral, context);
}

void Test_Cave::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Mineral) return;
    auto* c = dynamic_cast<MineralAnimContext*>(e.context.get());
    if (!c || c->areaID != _areaID) return;
    RefreshShow();
}

void Test_Cave::OnMMEvent(const AreaEvent& e) {
    if (e.areaID != _areaID || e.type != CommonEventType::Unlock) return;
    RefreshShow();
}

void Test_Cave::SelfBtnOnClick() {
    // The throttle is asked once here for all three outcomes, which is why OpenAreaWindow is
    // called unthrottled below.
    if (!TestPanel::CanClickBtn()) return;
    MineralCaveDetailInfo* record = _info;
    if (record && record->animState == MineralCaveAnimState::WaitUnlock) {
        MineralCaveHelper::UnlockCave(record->areaID, true);
        return;
    }
    // Starts at 1, so the first counted click makes it 2 and may send the cart, and the second
    // makes it 3 and opens the window. Unlock clicks return earlier and do not count. Clicks with
    // mineralCapCur below 1 do count: after one of those the number is 2, so the next click opens
    // the window even if the cart could be sent.
    ++fircount;
    if (record && record->mineralCapCur >= 1 && fircount % 2 == 0) {
        MineralCaveHelper::SendMineralMax(record->areaID);
        return;
    }
    TestPanel::OpenAreaWindow(AreaType::MineralCave, _areaID, false);
}

}  // namespace Brenlow::UI::ForTest
