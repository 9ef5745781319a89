#pragma once

#include <string>

namespace Brenlow::UI {

// Base of the records that stand alone in a file or come from the layout. Its text form is the type name.
struct SaveInfo {
    SaveInfo() = default;
    SaveInfo(const SaveInfo&) = default;
    SaveInfo(SaveInfo&&) = default;
    SaveInfo& operator=(const SaveInfo&) = default;
    SaveInfo& operator=(SaveInfo&&) = default;
    virtual ~SaveInfo() = default;

    virtual std::string ToString() const { return "SaveInfo"; }

    template <class V>
    void JsonFields(V&) {}
};

}  // namespace Brenlow::UI
