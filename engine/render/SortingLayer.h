#pragma once

#include <string>

namespace Engine {

// Named sorting layers, drawn in the order they were defined. "Default" (id 0) always exists.
struct SortingLayer {
    // Adds a layer above every other one and returns its id; an existing name keeps its id.
    static int Define(const std::string& name);
    // The id of a layer name; 0 ("Default") for a name never defined.
    static int NameToID(const std::string& name);
    static const std::string& IDToName(int id);
    static bool IsValid(int id);
    // Drawing rank of a layer (Default is 0 when it is first); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int layerCount();
};

}  // namespace Engine
