#pragma once

#include "lang/Lang.h"
#include "lang/LangFileTable.h"

// The tables of the languages besides English, each read from assets/Lang/<code>.json. They differ only
// in their code, so they stand together here. Nothing asks for the Hindi table: no language id selects it
// (its file translates 156 rows and keeps the English text in the others).

namespace Brenlow::Res {

class LangAR final : public LangFileTable {
public:
    LangAR() : LangFileTable(Lang::Arabic) {}
};
class LangZH final : public LangFileTable {
public:
    LangZH() : LangFileTable(Lang::Chinese_Simplified) {}
};
class LangZH_HANT final : public LangFileTable {
public:
    LangZH_HANT() : LangFileTable(Lang::Chinese_Traditional) {}
};
class LangFR final : public LangFileTable {
public:
    LangFR() : LangFileTable(Lang::French) {}
};
class LangDE final : public LangFileTable {
public:
    LangDE() : LangFileTable(Lang::German) {}
};
class LangID final : public LangFileTable {
public:
    LangID() : LangFileTable(Lang::Indonesian) {}
};
class LangIT final : public LangFileTable {
public:
    LangIT() : LangFileTable(Lang::Italian) {}
};
class LangJA final : public LangFileTable {
public:
    LangJA() : LangFileTable(Lang::Japanese) {}
};
class LangKO final : public LangFileTable {
public:
    LangKO() : LangFileTable(Lang::Korean) {}
};
class LangPT final : public LangFileTable {
public:
    LangPT() : LangFileTable(Lang::Portuguese) {}
};
class LangRU final : public LangFileTable {
public:
    LangRU() : LangFileTable(Lang::Russian) {}
};
class LangES final : public LangFileTable {
public:
    LangES() : LangFileTable(Lang::Spanish) {}
};
class LangTH final : public LangFileTable {
public:
    LangTH() : LangFileTable(Lang::Thai) {}
};
class LangTR final : public LangFileTable {
public:
    LangTR() : LangFileTable(Lang::Turkish) {}
};
class LangVI final : public LangFileTable {
public:
    LangVI() : LangFileTable(Lang::Vietnamese) {}
};
class LangHINDI final : public LangFileTable {
public:
    LangHINDI() : LangFileTable(Lang::Hindi) {}
};

}  // namespace Brenlow::Res
