#pragma once

#include <array>
#include <string>

namespace Brenlow::Game {

// Map keys of the areas that exist once on every map.
struct GameKey {
    static inline const std::string OFFLINE_AREA = "offline_area";
    static inline const std::string MARKET_MANAGER_AREA = "market_manager_area";
    static inline const std::string Transport_AREA = "transportArea_01";
    static inline const std::string WorkerHostel_AREA = "workerHostel_01";
    static inline const std::string MANAGER_AREA = "managerArea_01";
    static inline const std::string Reception_AREA = "reception_01";
    static inline const std::string Train_AREA = "trainArea_01";

    // The porter areas, in order.
    static inline const std::array<std::string, 11> porterIDs = {
        "porterArea_01", "porterArea_02", "porterArea_03", "porterArea_04", "porterArea_05", "porterArea_06",
        "porterArea_07", "porterArea_08", "porterArea_09", "porterArea_10", "porterArea_11",
    };
};

}  // namespace Brenlow::Game
