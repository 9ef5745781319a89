/*
 * Keeps the sorting layer names in one list in definition order, where a layer's index is both its
 * id and its drawing rank. Entries are only appended, so an id handed out by Define stays valid.
 */
#include "engine/render/SortingLayer.h"

#include <vector>

namespace Engine {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

int SortingLayer::Define(const std::string& name) {
    auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    layers.push_back(name);
    return static_cast<int>(layers.size() - 1);
}

int SortingLayer::NameToID(const std::string& name) {
    const auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return 0;
}

const std::string& SortingLayer::IDToName(int id) {
    // The return is a reference, so an unknown id needs a string that outlives the call.
    static const std::string none;
    return IsValid(id) ? Layers()[static_cast<size_t>(id)] : none;
}

bool SortingLayer::IsValid(int id) {
    return id >= 0 && static_cast<size_t>(id) < Layers().size();
}

int SortingLayer::GetLayerValueFromID(int id) {
    return IsValid(id) ? id : 0;
}

int SortingLayer::layerCount() {
    return static_cast<int>(Layers().size());
}

}  // namespace Engine
