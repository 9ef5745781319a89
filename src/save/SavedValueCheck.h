#pragma once

#include <string>

#include "save/SaveSets.h"

namespace Brenlow::UI {

// Saved values are read back as the file holds them, and a damaged or edited file can hold any number.
// At load each value the rules compute with is brought into its sane range, with a log line that names the
// file, the record and the field:
//
//   if (SavedValueCheck::Orders(*making, path)) save->WriteSaveInfo(SaveInfoType::MakingOrder);
//
// Orders: `multiple` 0 to 100 (the rules pay once or double), `fame` 0 to what times the multiple still
// fits an int, product lines' counts 0 or more. Storage piles: capacity 0 or more, stock 0 to capacity,
// reservations 0 or more. Each returns whether it changed anything. An order whose count of goods its
// reception row cannot show is reported as an error and kept.
struct SavedValueCheck {
    static bool Orders(OrderInfoSet& set, const std::string& file);
    static bool Orders(AutoOrderInfoSet& list, const std::string& file);
    static bool Storages(StorageInfoSet& set, const std::string& file);
};

}  // namespace Brenlow::UI
