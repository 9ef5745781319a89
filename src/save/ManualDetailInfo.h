#pragma once

#include "save/ManualInfo.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

// The collection book, alone in its file.
struct ManualDetailInfo {
    SaveList<ManualInfo> orderCharacterList = SaveList<ManualInfo>::Empty();
    SaveList<ManualInfo> managerList = SaveList<ManualInfo>::Empty();

    template <class V>
    void JsonFields(V& v) {
        v("orderCharacterList", orderCharacterList);
        v("managerList", managerList);
    }
};

}  // namespace Brenlow::UI
