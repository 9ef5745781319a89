/*
 * Ties a manager's texts, art and skins to an area key and nests its level rows. JsonFields hands
 * its fields by reference to whatever visitor it is given, so the strings there are the row's JSON
 * names.
 */
#pragma once

#include <string>
#include <vector>

#include "config/ManagerLevelConfig.h"

#include "config/ConfigRule.h"

namespace Brenlow::UI {

// One manager and the area it serves (asset "Manager").
struct ManagerConfig {
    int id = 0;
    std::string nameKey;
    std::string descKey;
    std::string resChara;
    std::string resCardBack;
    std::string resIcon;
    std::vector<int> skins;
    std::string areaKey;
    int areaSwitch = 0;
    // Entries carry an areaSubId beside their level, so level 2 can appear once for each sub id.
    std::vector<ManagerLevelConfig> infos;

    template <class V>
    void JsonFields(V& v) {
        v("id", id, Rule::Id);
        v("nameKey", nameKey, Rule::TextKey);
        v("descKey", descKey, Rule::TextKey);
        v("resChara", resChara);
        v("resCardBack", resCardBack);
        v("resIcon", resIcon);
        v("skins", skins);
        v("areaKey", areaKey, Rule::NotEmpty("names no area"));
        v("areaSwitch", areaSwitch);
        v("infos", infos);
    }
};

}  // namespace Brenlow::UI
