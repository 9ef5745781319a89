#pragma once

#include <vector>

#include "lang/OnLangCallback.h"

// The language listeners, in registration order; the list refers to them and owns none.
class GlobalManager {
public:
    // Adds the listener unless it is listed already.
    static void AddLangCallback(OnLangCallback* callback);
    // Removes the listener if listed (a listener leaves before it is destroyed).
    static void RemoveLangCallback(OnLangCallback* callback);
    // Tells every listener the current language, in registration order.
    static void Init();
    // Empties the list.
    static void Destory();

private:
    static inline std::vector<OnLangCallback*> onLangCallbacks;
};
