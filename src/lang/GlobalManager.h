#pragma once

#include "core/ListenerList.h"
#include "lang/OnLangCallback.h"

// The language listeners, in registration order; the list refers to them and owns none.
class GlobalManager {
public:
    // Adds the listener unless it is listed already.
    static void AddLangCallback(OnLangCallback* callback);
    // Removes the listener if listed (a listener leaves before it is destroyed).
    static void RemoveLangCallback(OnLangCallback* callback);
    // Makes `lang` the current language and tells every listener, when it differs from the current one.
    static void SetLanguage(int lang);
    // The current language id.
    static int CurrentLanguage();
    // Tells every listener the current language, in registration order (once at start-up).
    static void Init();
    // Texts follow the current language's own writing: its line breaks and Han fonts (the text layout's
    // default language) and its number separators. Done before the listeners are told.
    static void ApplyWritingOfTheLanguage();
    // Empties the list.
    static void Destory();

private:
    // Tells every listener: one may register or leave while the others are told; one that leaves before
    // its turn is skipped, one that registers is told from the next change on.
    static void LanguageChangeCallback();

    static inline ListenerList<OnLangCallback*, ListenerPass::AddedHeardNextPass> onLangCallbacks;
};
