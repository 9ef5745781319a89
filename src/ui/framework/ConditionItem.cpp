/*
 * Fills a condition row, switching both marks on every call so a reused row shows just one.
 */
#include "ui/framework/ConditionItem.h"

namespace Brenlow::UI {

void ConditionItem::SetInfo(const std::string& content, bool complete) {
    if (auto* text = contentText.Get()) text->SetText(content);
    if (auto* go = done.Get()) go->SetActive(complete);
    if (auto* go = undone.Get()) go->SetActive(!complete);
}

}  // namespace Brenlow::UI
