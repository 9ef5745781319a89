/*
 * Defines the map decoration record as nested plain data: a bean holds a version and a list of
 * decorations, each with its own cell. Each type names its fields to a visitor through JsonFields.
 */
#pragma once

#include <string>
#include <vector>

namespace Brenlow::Model {

enum class DecorStateType {
    None = 0,
    TaskAdd = 1,
    UserDelete = 2,
    UserAdd = 3,
};

// A map cell.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    template <class V>
    void JsonFields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
};

// One decoration of the map.
struct DecorResData {
    // The texts here are plain std::string, so an absent text cannot be told from an empty one.
    std::string key;
    DecorStateType decorStateType = DecorStateType::None;
    Vector3Int position;
    std::string resName;  // art or template name
    int level = 0;
    std::string treeType;
    bool isActive = false;

    template <class V>
    void JsonFields(V& v) {
        v("key", key);
        v("decorStateType", decorStateType);
        // Passed as one value; Vector3Int names its x, y and z itself.
        v("position", position);
        v("resName", resName);
        v("level", level);
        v("treeType", treeType);
        v("isActive", isActive);
    }
};

// The map decoration data kept by GData.
struct MapBaseDataBean {
    int version = 0;
    std::vector<DecorResData> m_Decor_data;

    template <class V>
    void JsonFields(V& v) {
        v("version", version);
        v("m_Decor_data", m_Decor_data);
    }
};

}  // namespace Brenlow::Model
