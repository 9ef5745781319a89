#pragma once

#include <string>
#include <utility>
#include <vector>

// Checks of the language tables' texts against the English table and the rules of each script. Every
// fault is one line "<code> <key>: <rule>", so a failure names the language, the key and the rule.
namespace LangTableCheck {

// A table's rows in the order its data holds them.
using Rows = std::vector<std::pair<std::string, std::string>>;

// The codes of the translated tables, the Hindi table last.
const std::vector<std::string>& CheckedCodes();

// The rows of one table as the game reads them ("en" for English).
Rows LoadRows(const std::string& code);

// Every fault of these rows taken as the table of `code`: the key set, the rules shared by all tables,
// the rules of its script and the rows that are fixed word for word.
std::vector<std::string> CheckRows(const std::string& code, const Rows& rows);

}  // namespace LangTableCheck
