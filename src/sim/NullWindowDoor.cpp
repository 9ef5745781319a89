/*
 * Records window openings in call order for a test to read back, and answers text lookups from a
 * preset map.
 */
#include "sim/NullWindowDoor.h"

namespace Brenlow::UI {

void NullWindowDoor::OpenWindow(WindowID id, std::shared_ptr<BaseWindowContextData> context) {
    // The record shares ownership, so the context stays readable after the caller lets go.
    opened.push_back({id, std::move(context)});
}

std::string NullWindowDoor::GetText(const std::string& textKey) const {
    auto it = texts.find(textKey);
    return it == texts.end() ? textKey : it->second;
}

std::vector<WindowID> NullWindowDoor::OpenedIDs() const {
    std::vector<WindowID> ids;
    for (const Opened& o : opened) ids.push_back(o.id);
    return ids;
}

}  // namespace Brenlow::UI
