#pragma once

#include "lang/Lang.h"
#include "lang/LangFileTable.h"

namespace Brenlow::Res {

// The English table (assets/Lang/en.json): the reference of every other table, and the table of every
// language that has none of its own.
class LangEN final : public LangFileTable {
public:
    LangEN() : LangFileTable(Lang::English) {}
};

}  // namespace Brenlow::Res
