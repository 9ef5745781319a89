#pragma once

// A language listener: told the new language id when the language changes.
class OnLangCallback {
public:
    virtual ~OnLangCallback() = default;
    virtual void OnLangChange(int lang) = 0;
};
