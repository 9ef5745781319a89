#pragma once

#include <string>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Opens the manager description pop-up with everything it shows, already translated.
class ManagerDesWindowContextData : public BaseWindowContextData {
public:
    std::string TitleStr;
    std::string DesStr;
    std::string HeadIconRes;  // the character picture in the manager atlas
    std::string HeadBGRes;    // the card background in the manager atlas
};

}  // namespace Brenlow::UI
