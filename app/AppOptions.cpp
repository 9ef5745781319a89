/*
 * Turns the command line into AppOptions fields in one left-to-right pass over argv. Options that
 * carry a value take the next argument through a shared lambda, and numbers go through two parsers
 * that refuse leftover text. The first problem ends the pass with a message in error and a false
 * result; fields set before it keep their values.
 */
#include "AppOptions.h"

#include <cstdlib>
#include <string_view>

#include "lang/LangTextManager.h"

namespace {
bool ParseInt(const char* s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s, &end, 10);
    // strtoll stops at the first character it cannot use, so 12x leaves end on the x and fails,
    // while end == s means no digits were found. The out value is written even on failure.
    return end && *end == '\0' && end != s;
}
bool ParseFloat(const char* s, float& out) {
    char* end = nullptr;
    out = std::strtof(s, &end);
    return end && *end == '\0' && end != s;
}
}  // namespace

const char* AppOptions::Usage() {
    return "usage: brenlow [--data-dir DIR] [--headless] [--frames N] [--fixed-dt S] [--seed N] "
           "[--screenshot FILE] [--language CODE] [--ui-sample] [--render-sample] [--harness]";
}

bool AppOptions::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moving i here makes the loop skip the value: with --frames at index 1, i becomes 2 and
        // the loop goes on at 3. Null means argv has ended, with error already set.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        long long n = 0;
        if (a == "--headless") {
            headless = true;
        } else if (a == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            dataDir = v;
        } else if (a == "--frames") {
            const char* v = value("--frames");
            if (!v) return false;
            // A negative count is refused because a negative frames field means running until the
            // window closes. The comma operator stores the message, then yields false.
            if (!ParseInt(v, n) || n < 0) return error = "--frames takes a whole number of frames", false;
            frames = static_cast<int>(n);
        } else if (a == "--fixed-dt") {
            const char* v = value("--fixed-dt");
            if (!v) return false;
            // The test is !(x > 0) rather than x <= 0 so that nan, which strtof accepts, is
            // refused too.
            if (!ParseFloat(v, fixedDt) || !(fixedDt > 0.0f) || fixedDt > 1.0f)
                return error = "--fixed-dt takes seconds per frame, above 0 and at most 1", false;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            if (!ParseInt(v, n) || n < 0) return error = "--seed takes a whole number", false;
            seed = static_cast<uint64_t>(n);
        } else if (a == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return false;
            screenshot = v;
        } else if (a == "--language") {
            const char* v = value("--language");
            if (!v) return false;
            language = LangTextManager::IdOf(v);
            // This asks whether the optional is empty, not whether the id is 0.
            if (!language)
                return error =
                           "--language takes a table code: en, ar, zh, zh-Hant, fr, de, id, it, ja, ko, "
                           "pt, ru, es, th, tr or vi",
                       false;
        } else if (a == "--render-sample") {
            renderSample = true;
        } else if (a == "--ui-sample") {
            uiSample = true;
        } else if (a == "--harness") {
            harness = true;
        } else if (a == "--help" || a == "-h") {
            error = Usage();
            return false;
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    return true;
}
