#pragma once

#include "save/NullableString.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

// A hired manager.
struct ManagerDetailInfo {
    int ID = 0;  // manager id
    int Level = 0;
    NullableString TarArea;                             // the area the manager serves
    SaveList<int> SkinIDList = SaveList<int>::Empty();  // skins owned
    int InUseSkinID = 0;                                // skin worn; 0 = none

    template <class V>
    void JsonFields(V& v) {
        v("ID", ID);
        v("Level", Level);
        v("TarArea", TarArea);
        v("SkinIDList", SkinIDList);
        v("InUseSkinID", InUseSkinID);
    }
};

}  // namespace Brenlow::UI
