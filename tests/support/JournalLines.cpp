/*
 * Reads the runtime's journal file back as JSON values, one to a line, so that tests can look at
 * what was journaled; each call reads the file afresh, so a count covers the lines written up to
 * then.
 */
#include "support/JournalLines.h"

#include <sstream>
#include <string>

#include "engine/io/FileSystem.h"
#include "engine/platform/NativeJournal.h"

namespace TestSupport {

std::vector<Engine::Json::Value> JournalLines() {
    std::vector<Engine::Json::Value> out;
    const auto text = Engine::FileSystem::ReadAllText(Engine::NativeJournal::Path());
    if (!text) return out;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        Engine::Json::Value v;
        std::string error;
        // A line that does not parse is left out without a failure.
        if (Engine::Json::Parse(line, v, error)) {
            v.erase("time");
            out.push_back(v);
        }
    }
    return out;
}

int AdjustReports(const std::string& token) {
    int n = 0;
    for (const auto& v : JournalLines())
        n += v.value("call", "") == "adjust" && v.value("token", "") == token;
    return n;
}

}  // namespace TestSupport
