#pragma once

#include <string>
#include <string_view>

#include "save/MapBaseDataBean.h"

namespace Brenlow::database {

// The map decoration store: one record in the preference store under "bk_pux_g_key_map_base_data", in the
// engine's JSON form of records.
struct GData {
    static constexpr const char* DB_FLAG = "bk_pux_g_";
    static constexpr const char* KEY_MAP_BASE_DATA = "key_map_base_data";

    static std::string GetDstKey(std::string_view srcKey) { return DB_FLAG + std::string(srcKey); }

    // The stored record; a new one (version 0, no decorations) when nothing readable is stored.
    static Model::MapBaseDataBean GetMapBaseData();
    static void SaveMapBaseData(const Model::MapBaseDataBean& data);
};

}  // namespace Brenlow::database
