#pragma once

#include <string>

// A text table of one language: every text key to its text.
class BaseLangText {
public:
    virtual ~BaseLangText() = default;
    // The key's text, or null when the table lacks the key (LangTextManager answers that case).
    virtual const std::string* GetText(const std::string& key) const = 0;
    virtual bool HasText(const std::string& key) const = 0;

protected:
    BaseLangText() = default;
};
