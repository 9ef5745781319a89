/*
 * Shows the first saved reception and stands in for the animation that ends an order's PreComplete
 * step. Awake wires the buttons and starts listening, while Init binds the record and fills in the
 * labels and colour. A PreComplete request starts a coroutine that triggers the matching end event
 * after the delay; other reception requests are ignored here. The countdown is separate state,
 * stepped by OnUpdate and drawn by Tick.
 */
#include "devtools/harness/Test_Reception.h"

#include "core/StringFormat.h"
#include "devtools/harness/BindClick.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "events/AnimEndEvent.h"
#include "events/EventRegister.h"
#include "save/SaveInfoManager.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::UI {

Test_Reception* Test_Reception::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    Engine::UI::RectTransform* rt = W::Node("Reception", parent, {0.0f, 1.0f}, {}, {Width, Height});
    Engine::GameObject* go = rt->gameObject();
    // Kept inactive while it is built, because Awake binds the buttons and they are assigned only
    // after the component is added.
    go->SetActive(false);
    W::Fill(rt, W::Paper);
    auto* panel = go->AddComponent<Test_Reception>();
    const float inner = Width - 12.0f;
    panel->receptionBtn =
        W::Button(rt, "ReceptionBtn", "", 24, {0.0f, -6.0f}, {inner, 88.0f}, TestColors::White);
    panel->title =
        W::Label(panel->receptionBtn->transform(), "Title", 26, {0.0f, -6.0f}, {inner, 40.0f}, W::DarkInk);
    panel->ID =
        W::Label(panel->receptionBtn->transform(), "ID", 20, {0.0f, -48.0f}, {inner, 32.0f}, W::DarkInk);
    panel->coutDownBtn =
        W::Button(rt, "CountDownBtn", "", 20, {0.0f, -100.0f}, {inner, 44.0f}, TestColors::Yellow);
    Engine::UI::RectTransform* fill =
        W::Node("Process", panel->coutDownBtn->transform(), {0.5f, 0.0f}, {}, {inner, 6.0f});
    panel->processImg = W::Fill(fill, TestColors::Green);
    // The fill amount set in Tick shows only on an image of the Filled type.
    panel->processImg->SetType(Engine::UI::Image::Type::Filled);
    panel->processImg->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    panel->coutDownText =
        W::Label(panel->coutDownBtn->transform(), "Time", 20, {0.0f, -4.0f}, {inner, 32.0f}, W::DarkInk);
    go->SetActive(true);
    return panel;
}

void Test_Reception::Awake() {
    BindClick(receptionBtn.Get(), this, &Test_Reception::ReceptionBtnOnClick);
    if (coutDownBtn) {
        BindClick(coutDownBtn.Get(), this, &Test_Reception::CountDownBtnOnClick);
        coutDownBtn->gameObject()->SetActive(false);
    }
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
}

void Test_Reception::Init() {
    SaveInfoManager* save = SaveInfoManager::I();
    ReceptionInfoSet* receptions = save ? save->ReceptionInfo_Save() : nullptr;
    // The empty check protects front() below, which needs at least one element.
    if (!receptions || receptions->empty()) return;
    ReceptionDetailInfo& record = receptions->front().second;
    areaID = receptions->front().first;
    info = &record;
    // Level 0 or lower gives gray, level 1 and up white.
    tar = record.level < 1 ? TestColors::Gray : TestColors::White;
    if (receptionBtn)
        if (auto* image = receptionBtn->GetComponent<Engine::UI::Image>()) image->SetColor(tar);
    if (title) title->SetText(StringFormat::Format("接待处({0})", record.level));
    if (ID) ID->SetText(areaID);
}

void Test_Reception::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Reception) return;
    auto* c = AnimContextAs<ReceptionAnimContext>(e.context, "reception request");
    if (!c || c->type != ReceptionAnimType::PreComplete) return;
    // The order and keptOrder are handed over separately, so the answer carries the same pair as
    // the request.
    StartRoutine(SendEndAnim(ReceptionAnimType::PreComplete, c->order, c->keptOrder, PreCompleteDelay));
}

// Parameters are copied into the coroutine and outlast the request. The shared pointer keeps its
// order alive through the wait, and moving it into the context passes that ownership on.
Engine::Routine Test_Reception::SendEndAnim(ReceptionAnimType type, RecordRef<OrderInfo> order,
                                            std::shared_ptr<OrderInfo> keptOrder, float second) {
    co_await Engine::WaitForSeconds{second};
    auto context = std::make_shared<ReceptionAnimContext>();
    SaveInfoManager* save = SaveInfoManager::I();
    // Read after the wait, so the answer names the reception area as the save gives it then;
    // without a save the id stays at its default.
    if (save) context->areaID = save->ReceptionAreaID();
    context->type = type;
    context->order = order;
    context->keptOrder = std::move(keptOrder);
    AnimEndEvent::Trigger(UIAnimType::Reception, context);
}

void Test_Reception::OnUpdate(float /*at*/, float pt) {
    if (!startCountDown) return;
    // Time adds up until it reaches 1, then one step is taken and the timer restarts from zero.
    // Calls of 0.4 give 0.4, 0.8 and 1.2, so the third one ticks.
    timer += pt;
    if (timer < 1.0f) return;
    timer = 0.0f;
    --countDown;
    Tick();
}

// Draws the remaining seconds as minutes and seconds, with the bar as their share of coolDown: 65
// of 130 reads 1:05 at half fill. Zero is still drawn; the display is hidden and stopped only once
// countDown falls below it.
void Test_Reception::Tick() {
    if (countDown >= 0) {
        if (coutDownText)
            coutDownText->SetText(StringFormat::Format("{0}:{1:00}", countDown / 60, countDown % 60));
        // A countdown without a length shows full.
        if (processImg)
            processImg->SetFillAmount(
                coolDown > 0 ? static_cast<float>(countDown) / static_cast<float>(coolDown) : 1.0f);
        return;
    }
    if (coutDownBtn) coutDownBtn->gameObject()->SetActive(false);
    startCountDown = false;
}

void Test_Reception::ReceptionBtnOnClick() {
    auto context = std::make_shared<ReceptionWindowContextData>();
    // areaID is filled in by Init, so a click before a record is bound passes an empty id.
    context->areaID = areaID;
    context->openIndex = OpenIndex;
    ShowWindowData data;
    data.contextData = context;
    UIManager::I()->ShowWindow(WindowID::WindowID_Reception, data);
}

void Test_Reception::CountDownBtnOnClick() {
    UIOutManager::I()->ShowSkipOrderWaitWindow(areaID);
}

}  // namespace Brenlow::UI
