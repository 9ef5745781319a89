#pragma once

// An enumeration for the enumeration probe.
struct TStatic {
    enum class AREAID { Decode = 0, FindObj = 1 };
};
