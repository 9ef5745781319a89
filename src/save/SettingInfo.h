#pragma once

#include <string>

#include "save/SaveInfo.h"

namespace Brenlow::UI {

// The settings record, alone in its file. Only `language` is used; the live sound, music and vibration
// switches are kept in the preference store.
struct SettingInfo : SaveInfo {
    bool muteMusic = false;
    bool muteSound = false;
    bool muteShake = false;
    int language = -1;  // chosen language id; -1 = none chosen

    std::string ToString() const override { return "SettingInfo"; }

    template <class V>
    void JsonFields(V& v) {
        v("muteMusic", muteMusic);
        v("muteSound", muteSound);
        v("muteShake", muteShake);
        v("language", language);
        SaveInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
