#pragma once

#include <utility>

#include "core/BigNum.h"

// Extension helpers shared by the whole game.
struct Extend {
    // The integer as an amount, like BigNum(int).
    static BigNum ToBigNum(int value) { return BigNum(value); }

    // The first entry the map yields (for an OrderedMap, the first inserted): its key and a pointer to its
    // value, which stays the map's own record. An empty map gives a default key and no value.
    //   auto [id, reception] = Extend::First(*SaveInfoManager::I()->ReceptionInfo_Save());
    //   if (reception) reception->level++;
    template <class Map>
    static std::pair<typename Map::key_type, typename Map::mapped_type*> First(Map& map) {
        if (map.begin() == map.end()) return {typename Map::key_type{}, nullptr};
        auto& entry = *map.begin();
        return {entry.first, &entry.second};
    }
    template <class Map>
    static std::pair<typename Map::key_type, const typename Map::mapped_type*> First(const Map& map) {
        if (map.begin() == map.end()) return {typename Map::key_type{}, nullptr};
        const auto& entry = *map.begin();
        return {entry.first, &entry.second};
    }
};
