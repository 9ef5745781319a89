#include "ui/meta/UIShopWindow.h"

#include <memory>

#include "events/AnimStartEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

void UIShopWindow::OnOfflineManagerStateChange() {
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) return;
    PropsHelper::AddGlobalManager(PropsHelper::MID_OffLine, false);
    auto context = std::make_shared<ManagerAnimContext>();
    context->type = ManagerType::Offline;
    context->ID = PropsHelper::MID_OffLine;
    context->state = ManagerState::Show;
    AnimStartEvent::Trigger(UIAnimType::Manager, context);
}

}  // namespace Brenlow::UI
