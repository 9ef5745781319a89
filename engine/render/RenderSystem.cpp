/*
 * Turns the registered cameras, renderers, sorting groups and overlays into one draw list and
 * hands it to the back end. Components register themselves; RenderFrame then counts the frame,
 * rebuilds the list and draws it. For each camera the renderers that pass culling become flat
 * units tagged with their enclosing group's node, one sort brings each node's units together, and
 * EmitNode walks the nodes as a tree. PaintsOver answers the same ordering question for two
 * renderers by comparing their paths from the outermost group down, so its comparisons must stay
 * in step with the sort in DrawCamera.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {
// Packs layer and order so that one unsigned comparison sorts by layer first. The offset maps
// layer -1 to 0x7FFF and 0 to 0x8000, which keeps signed order for values from -32768 to 32767;
// flipping the top bit does the same for the full range of `order`.
uint64_t SortKey(int layerValue, int order) {
    const uint64_t layer = static_cast<uint64_t>(static_cast<uint32_t>(layerValue + 0x8000) & 0xFFFFu);
    const uint64_t ord = static_cast<uint64_t>(static_cast<uint32_t>(order) ^ 0x80000000u);
    return (layer << 32) | ord;
}
}  // namespace

RenderSystem::RenderSystem()
    : backend_(std::make_unique<SoftwareBackend>(Screen::width(), Screen::height())) {
    // The callback captures `this`, so the destructor has to take it out again with the token.
    systemToken_ = Runtime::Current().AddSystem(FramePhase::Render, [this] {
        if (!renderEveryFrame_) return;
        RenderFrame();
        backend_->Present();
    });
}

RenderSystem::~RenderSystem() {
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(systemToken_);
}

RenderSystem& RenderSystem::Get() {
    return Runtime::Current().Service<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().FindService<RenderSystem>() : nullptr;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // A null back end means a fresh software one, so backend_ can be dereferenced everywhere
    // without a check.
    if (!backend) backend = std::make_unique<SoftwareBackend>(Screen::width(), Screen::height());
    backend_ = std::move(backend);
    Screen::SetResolution(backend_->width(), backend_->height());
}

void RenderSystem::RenderFrame() {
    // Only the software back end follows the screen size here. The resize comes before BuildList,
    // which lays out cameras and overlays from the back end's size.
    if (auto* sw = dynamic_cast<SoftwareBackend*>(backend_.get());
        sw && (sw->width() != Screen::width() || sw->height() != Screen::height())) {
        sw->Resize(Screen::width(), Screen::height());
    }
    // Counted before the list is built, because EmitNode stamps drawn renderers with this number
    // and isVisible compares against it.
    ++frame_;
    BuildList();
    backend_->Draw(list_);
}

bool RenderSystem::CaptureFrame(Image& out) {
    RenderFrame();
    return backend_->ReadPixels(out);
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    Image frame;
    if (!CaptureFrame(frame)) {
        Log::Error("Screenshot failed: the " + std::string(backend_->name()) +
                   " back end cannot read its frame");
        return false;
    }
    // Frame colours are premultiplied, while PNG stores them unmultiplied.
    frame.Unpremultiply();
    std::string error;
    if (!frame.SavePng(path, error)) {
        Log::Error("Screenshot failed: " + error);
        return false;
    }
    return true;
}

int RenderSystem::AddOverlay(int order, Overlay overlay) {
    const int token = nextOverlay_++;
    overlays_.push_back({token, order, std::move(overlay)});
    // Stable, so overlays of equal order keep the order in which they were added.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return token;
}

void RenderSystem::RemoveOverlay(int token) {
    std::erase_if(overlays_, [token](const OverlayEntry& o) { return o.token == token; });
}

std::vector<RenderSystem::SortStep> RenderSystem::SortPath(const Renderer& r) const {
    std::vector<SortStep> path{{SortKey(r.sortingLayerValue_, r.sortingOrder_),
                                Vector3::Dot(r.transform()->position(), sortAxis_), r.sequence_, &r}};
    // Each further search starts at the parent of the group's object; starting at the object
    // itself would find the same group again without end.
    for (SortingGroup* g = groups_.empty() ? nullptr : EnclosingGroup(r.gameObject()); g;
         g = EnclosingGroup(g->gameObject()->parent()))
        path.push_back({SortKey(g->sortingLayerValue_, g->sortingOrder_),
                        Vector3::Dot(g->transform()->position(), sortAxis_), g->sequence_, g});
    std::reverse(path.begin(), path.end());
    return path;
}

bool RenderSystem::PaintsOver(const Renderer& a, const Renderer& b) const {
    const std::vector<SortStep> pa = SortPath(a), pb = SortPath(b);
    // Shared steps are groups that enclose both. The first difference decides: if `a` sits in a
    // group of order 5 and `b` stands outside with order 3 on the same layer, `a` wins whatever
    // its own order is.
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i].unit == pb[i].unit) ++i;
    // A path ends in its renderer, so running out of steps means that both are the same renderer.
    if (i == pa.size() || i == pb.size()) return false;
    const SortStep &x = pa[i], &y = pb[i];
    if (x.key != y.key) return x.key > y.key;
    if (x.depth != y.depth) return x.depth < y.depth;
    return x.sequence > y.sequence;
}

// ---- registration ----

void RenderSystem::Register(Renderer* r) {
    if (r->registryIndex_ >= 0) return;
    r->registryIndex_ = static_cast<int>(renderers_.size());
    // Each registration takes a new number, so a renderer that is switched off and on again moves
    // in front of its equals.
    r->sequence_ = nextSequence_++;
    renderers_.push_back(r);
}

void RenderSystem::Unregister(Renderer* r) {
    const int i = r->registryIndex_;
    if (i < 0 || static_cast<size_t>(i) >= renderers_.size() || renderers_[static_cast<size_t>(i)] != r)
        return;
    // The last entry fills the gap, which changes the order of renderers_; drawing doesn't depend
    // on it, since the sort ends with the sequence. The index of `r` is reset last because `r` may
    // itself be that last entry.
    renderers_[static_cast<size_t>(i)] = renderers_.back();
    renderers_[static_cast<size_t>(i)]->registryIndex_ = i;
    renderers_.pop_back();
    r->registryIndex_ = -1;
}

void RenderSystem::Register(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}

void RenderSystem::Unregister(Camera* c) {
    std::erase(cameras_, c);
}

void RenderSystem::Register(SortingGroup* g) {
    if (g->registered_) return;
    g->registered_ = true;
    g->sequence_ = nextSequence_++;
    // emplace leaves an existing entry alone, so a second group on the same object is registered
    // but has no effect on sorting.
    auto [it, added] = groups_.emplace(g->gameObject(), g);
    if (!added)
        Log::Warning("'" + g->gameObject()->name() + "' has two sorting groups; the first one counts");
}

void RenderSystem::Unregister(SortingGroup* g) {
    if (!g->registered_) return;
    g->registered_ = false;
    auto it = groups_.find(g->gameObject());
    // A second group on the object must not remove the first one's entry.
    if (it != groups_.end() && it->second == g) groups_.erase(it);
}

// ---- one frame ----

void RenderSystem::BuildList() {
    list_.Clear();
    visibleCount_ = 0;
    list_.AddClear({0, 0, backend_->width(), backend_->height()}, PackRGBA(0, 0, 0, 255));
    // Sorting a copy leaves cameras_ in registration order, which settles ties between cameras of
    // equal depth.
    std::vector<Camera*> order = cameras_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* c : order) DrawCamera(*c);
    const RectInt screen{0, 0, backend_->width(), backend_->height()};
    // Going by index with the size read again each time, and calling a copy, keeps the loop valid
    // when a callback changes the vector.
    for (size_t i = 0; i < overlays_.size(); ++i) {
        Overlay draw = overlays_[i].draw;  // an overlay may add or remove overlays
        if (draw) draw(list_, screen);
    }
}

// The search includes `go` itself; a null `go` gives null, which ends the walk at a root object.
SortingGroup* RenderSystem::EnclosingGroup(const GameObject* go) const {
    for (; go; go = go->parent()) {
        auto it = groups_.find(go);
        if (it != groups_.end()) return it->second;
    }
    return nullptr;
}

// Gives the group's node for this camera, adding the node and the group's own unit on first
// request and doing the same for the groups around it. Groups without a visible renderer therefore
// never enter the sort.
int RenderSystem::GroupNode(SortingGroup* group, std::vector<Unit>& units) {
    // The stamp spares a reset of every group between cameras: a node index from an earlier pass
    // counts for nothing, since nodes_ is rebuilt.
    if (group->frameStamp_ == pass_ && group->node_ >= 0) return group->node_;
    const int node = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    group->frameStamp_ = pass_;
    group->node_ = node;
    SortingGroup* outer = EnclosingGroup(group->gameObject()->parent());
    const int parent = outer ? GroupNode(outer, units) : 0;
    const Vector3 p = group->transform()->position();
    units.push_back({SortKey(group->sortingLayerValue_, group->sortingOrder_), Vector3::Dot(p, sortAxis_),
                     group->sequence_, parent, node, nullptr});
    return node;
}

void RenderSystem::DrawCamera(Camera& camera) {
    const int sw = backend_->width(), sh = backend_->height();
    const Rect px = camera.pixelRect();
    const int x0 = static_cast<int>(std::lround(px.x)), x1 = static_cast<int>(std::lround(px.xMax()));
    // The camera's rectangle has y up and the target has y down: on 600 rows, y from 0 to 300
    // becomes rows 300 to 600.
    const int y0 = sh - static_cast<int>(std::lround(px.yMax())),
              y1 = sh - static_cast<int>(std::lround(px.y));
    const RectInt viewport = RectInt{x0, y0, x1 - x0, y1 - y0}.Intersect({0, 0, sw, sh});
    if (viewport.empty()) return;
    if (camera.clearFlags() == CameraClearFlags::SolidColor)
        list_.AddClear(viewport, PremultipliedRGBA(camera.backgroundColor()));

    const Rect view = camera.ViewRect();
    // The scale comes from the rectangle before it is cut to the screen, so a camera hanging over
    // the edge is cropped and not squeezed.
    const float sx = static_cast<float>(x1 - x0) / view.width, sy = static_cast<float>(y1 - y0) / view.height;
    RenderContext ctx{list_};
    ctx.camera = &camera;
    ctx.viewport = viewport;
    // Maps the view's top left corner to (x0, y0). With a view from y -5 to 5 on 600 rows and y0 =
    // 0, sy is 60, so y = 5 lands on row 0 and y = -5 on row 600.
    ctx.worldToPixels = {
        sx, 0.0f, 0.0f, -sy, static_cast<float>(x0) - view.x * sx, static_cast<float>(y0) + view.yMax() * sy};
    ctx.pixelsPerUnit = sy;
    ctx.frame = frame_;

    ++pass_;
    units_.clear();
    // Node 0 is the camera's top level, the parent of whatever has no enclosing group.
    nodes_.assign(1, Node{});
    const int mask = camera.cullingMask();
    for (const Renderer* r : renderers_) {
        const GameObject* go = r->gameObject();
        if (!((static_cast<unsigned>(mask) >> (static_cast<unsigned>(go->layer()) & 31u)) & 1u)) continue;
        Rect bounds;
        if (!r->GetWorldBounds(bounds) || !bounds.Overlaps(view)) continue;
        SortingGroup* group = groups_.empty() ? nullptr : EnclosingGroup(go);
        const int parent = group ? GroupNode(group, units_) : 0;
        const Vector3 p = r->transform()->position();
        units_.push_back({SortKey(r->sortingLayerValue_, r->sortingOrder_), Vector3::Dot(p, sortAxis_),
                          r->sequence_, parent, -1, r});
    }
    // Sorting by parent first makes each node's units one contiguous run. Renderers and groups
    // draw their sequence from one counter, so they can be compared with each other and the result
    // doesn't depend on a stable sort.
    std::sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) {
        if (a.parent != b.parent) return a.parent < b.parent;
        if (a.key != b.key) return a.key < b.key;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    for (size_t i = 0; i < units_.size(); ++i) {
        Node& n = nodes_[static_cast<size_t>(units_[i].parent)];
        // An end of 0 marks a node that has no units yet, since a recorded end is at least 1.
        if (n.end == 0) n.begin = static_cast<int>(i);
        n.end = static_cast<int>(i) + 1;
    }
    EmitNode(0, ctx);
}

void RenderSystem::EmitNode(int node, RenderContext& ctx) {
    const Node n = nodes_[static_cast<size_t>(node)];
    for (int i = n.begin; i < n.end; ++i) {
        const Unit& u = units_[static_cast<size_t>(i)];
        if (u.renderer) {
            u.renderer->Render(ctx);
            u.renderer->visibleFrame_ = frame_;
            // A renderer shown by two cameras counts twice.
            ++visibleCount_;
        } else {
            EmitNode(u.node, ctx);
        }
    }
}

}  // namespace Engine
