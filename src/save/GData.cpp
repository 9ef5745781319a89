/*
 * Loads and stores the map decoration record as JSON text under a single prefixed preference key.
 * Loading never fails outward: empty or unreadable text gives a default record.
 */
#include "save/GData.h"

#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"

namespace Brenlow::database {

Model::MapBaseDataBean GData::GetMapBaseData() {
    const std::string key = GetDstKey(KEY_MAP_BASE_DATA);
    const std::string text = Engine::PlayerPrefs::GetString(key);
    Model::MapBaseDataBean data;
    if (text.empty()) return data;
    std::string error;
    if (!Engine::Json::FromText(text, data, error)) {
        Engine::Log::Error("GData: the map decoration data under " + key + " cannot be read (" + error +
                           "); starting from none");
        // A new record, not data, so whatever a failed read already filled in is dropped.
        return {};
    }
    return data;
}

void GData::SaveMapBaseData(const Model::MapBaseDataBean& data) {
    Engine::PlayerPrefs::SetString(GetDstKey(KEY_MAP_BASE_DATA), Engine::Json::ToText(data));
}

}  // namespace Brenlow::database
