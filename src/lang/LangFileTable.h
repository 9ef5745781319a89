#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "lang/BaseLangText.h"

namespace Brenlow::Res {

// A language table filled from its data file, assets/Lang/<code>.json: one JSON object of "key": "text"
// pairs (docs/Localization.md gives the form and what a translator keeps). The file is read once, when the
// table is built. A file that is missing or damaged is logged as an error naming the file, and the table
// is left empty, so each lookup in it shows the missing-text marker: nothing is made up.
class LangFileTable : public BaseLangText {
public:
    const std::string* GetText(const std::string& key) const override;
    bool HasText(const std::string& key) const override;

    const std::string& Code() const { return code; }
    size_t Count() const { return langMap.size(); }

    // The resource path of a code's table file ("Lang/fr").
    static std::string FilePath(std::string_view code);
    // Reads a table text into `out`; false with the reason in `error` when it is not one JSON object of
    // distinct keys with text values.
    static bool Parse(const std::string& text, std::unordered_map<std::string, std::string>& out,
                      std::string& error);

protected:
    explicit LangFileTable(std::string code);

private:
    std::string code;
    std::unordered_map<std::string, std::string> langMap;
};

}  // namespace Brenlow::Res
