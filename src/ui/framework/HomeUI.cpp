/*
 * Logs one fixed error line when the test handler is called.
 */
#include "ui/framework/HomeUI.h"

#include "core/Debuger.h"

namespace Brenlow::UI {

void HomeUI::OnClickTest() {
    Debuger::LogError("OnClickTest");
}

}  // namespace Brenlow::UI
