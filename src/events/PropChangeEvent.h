#pragma once

#include <string>

#include "core/BigNum.h"

enum class PropChangeType {
    Gold = 0,
    Diamond = 1,
    Log = 2,
    Wood = 3,
    Fame = 4,
    ManagerTicket = 5,
    ManagerFragment = 6,
    Mineral = 7,
};

// A currency or resource amount changed.
struct PropChangeEvent {
    PropChangeType EventType = PropChangeType::Gold;
    bool added = false;
    BigNum changeBigNum;  // gold and diamonds
    int changeNum = 0;    // integer props
    std::string areaID;   // the cave, for its mineral stock

    static PropChangeEvent e;

    static void Trigger(PropChangeType eventType);
    static void Trigger(PropChangeType eventType, const std::string& areaID);
    static void Trigger(PropChangeType eventType, bool added, const BigNum& changeBigNum);
    static void Trigger(PropChangeType eventType, bool added, int changeNum);
};
