/*
 * Holds the sorting settings of renderers and sorting groups and ties both to the render system:
 * enabling registers them, disabling takes them out. The layer's ID is kept together with its sort
 * value, which the render system reads directly while sorting, so both must change through
 * SetSortingLayerID.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

// The registry index, sequence and visible frame stay at their defaults. A copied index would make
// Register take the copy for one already registered, and it would not be drawn.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingLayerID_(other.sortingLayerID_),
      sortingLayerValue_(other.sortingLayerValue_),
      sortingOrder_(other.sortingOrder_) {}

void Renderer::SetSortingLayerID(int id) {
    // An unknown ID falls back to layer 0.
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : 0;
    sortingLayerValue_ = SortingLayer::GetLayerValueFromID(sortingLayerID_);
}

const std::string& Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    SetSortingLayerID(SortingLayer::NameToID(name));
}

bool Renderer::isVisible() const {
    const RenderSystem* rs = RenderSystem::Find();
    // visibleFrame_ starts at -1 and the frame count at 0, so a renderer that was never drawn
    // doesn't count as visible.
    return rs && visibleFrame_ == rs->renderedFrames();
}

void Renderer::OnEnable() {
    RenderSystem::Get().Register(this);
}

void Renderer::OnDisable() {
    // Find rather than Get, so that disabling during shutdown doesn't create a render system.
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
}

SortingGroup::SortingGroup(const SortingGroup& other)
    : Component(other),
      sortingLayerID_(other.sortingLayerID_),
      sortingLayerValue_(other.sortingLayerValue_),
      sortingOrder_(other.sortingOrder_) {}

void SortingGroup::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : 0;
    sortingLayerValue_ = SortingLayer::GetLayerValueFromID(sortingLayerID_);
}

const std::string& SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
    SetSortingLayerID(SortingLayer::NameToID(name));
}

void SortingGroup::OnEnable() {
    RenderSystem::Get().Register(this);
}

void SortingGroup::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
}

}  // namespace Engine
