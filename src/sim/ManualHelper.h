#pragma once

namespace Brenlow::UI {

// The collection book's data: order characters gain a favour point per count and a favour level every
// three points, each level adding 100 diamonds to the entry's pending reward; managers are only recorded
// as seen. Every change rewrites the Manual file.
struct ManualHelper {
    static constexpr int FavorPerLevel = 3;
    static constexpr int RewardPerLevel = 100;

    static void AddOrderCharacterManual(int id);
    static void AddManagerManual(int id);
};

}  // namespace Brenlow::UI
