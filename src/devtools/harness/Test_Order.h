#pragma once

#include <memory>
#include <string>

#include "core/RecordRef.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/OrderInfo.h"

namespace Brenlow::UI {

// One row of the harness's order list: the last four characters of a waiting order's id. A tap answers
// the order's CreateOrder step by hand (the guest took a seat). A hidden row is free.
class Test_Order : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> selBtn;
    Engine::Ref<Engine::UI::Text> Text;
    std::string id;  // empty while free
    RecordRef<OrderInfo> order;
    std::shared_ptr<OrderInfo> keptOrder;  // the request's own copy, when the order left its set

    template <class V>
    void Fields(V& v) {
        v("selBtn", selBtn);
        v("Text", Text);
    }

    void Awake() override;

    static constexpr float Width = 110.0f;
    static constexpr float Height = 40.0f;
    // A free (hidden) row below `parent`.
    static Test_Order* Create(Engine::Transform* parent);

    void Init(OrderInfo* order, std::shared_ptr<OrderInfo> keptOrder = nullptr);
    void Hide();
    void BtnOnClick();
};

}  // namespace Brenlow::UI
