/*
 * Logs "Decode" and then 0; the cast is needed because a scoped enumeration does not convert to
 * int by itself.
 */
#include "devtools/sandbox/EnmuTest.h"

#include "core/Debuger.h"
#include "devtools/sandbox/TStatic.h"

void EnmuTest::Start() {
    const TStatic::AREAID id = TStatic::AREAID::Decode;
    Debuger::Log(id == TStatic::AREAID::Decode ? "Decode" : "FindObj");
    Debuger::Log(std::to_string(static_cast<int>(id)));
}
