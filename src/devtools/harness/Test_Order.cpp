/*
 * Shows a waiting order as a row that can be tapped and reused. Init fills the row and makes it
 * visible, Hide empties it for another order, and a tap sends the held order back as a finished
 * CreateOrder step.
 */
#include "devtools/harness/Test_Order.h"

#include "devtools/harness/BindClick.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "events/AnimEndEvent.h"
#include "events/anim/ReceptionAnimContext.h"

namespace Brenlow::UI {

Test_Order* Test_Order::Create(Engine::Transform* parent) {
    namespace W = HarnessWidgets;
    Engine::UI::Button* button = W::Button(parent, "Order", "", 20, {}, {Width, Height}, TestColors::Yellow);
    Engine::GameObject* go = button->gameObject();
    go->SetActive(false);
    auto* row = go->AddComponent<Test_Order>();
    row->selBtn = button;
    row->Text = W::Label(button->transform(), "Text", 20, {0.0f, -4.0f}, {Width, Height - 8.0f}, W::DarkInk);
    return row;
}

void Test_Order::Awake() {
    BindClick(selBtn.Get(), this, &Test_Order::BtnOnClick);
}

void Test_Order::Init(OrderInfo* o, std::shared_ptr<OrderInfo> kept) {
    order = o;
    // Assigned even when null, so a reused row lets go of the copy kept for its previous order.
    keptOrder = std::move(kept);
    id = o ? std::string(o->id) : std::string();
    // An id of "AB20417" is shown as "0417"; ids of up to four characters appear whole.
    if (Text) Text->SetText(id.size() > 4 ? id.substr(id.size() - 4) : id);
    gameObject()->SetActive(true);
}

void Test_Order::Hide() {
    id.clear();
    order = nullptr;
    keptOrder.reset();
    gameObject()->SetActive(false);
}

void Test_Order::BtnOnClick() {
    auto context = std::make_shared<ReceptionAnimContext>();
    context->type = ReceptionAnimType::CreateOrder;
    context->order = order;
    context->keptOrder = keptOrder;
    AnimEndEvent::Trigger(UIAnimType::Reception, context);
}

}  // namespace Brenlow::UI
