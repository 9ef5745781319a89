#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace Engine {

class Camera;
class GameObject;
class Renderer;
class SortingGroup;
struct RenderContext;

// The runtime's renderer: knows every enabled camera, renderer and sorting group, and turns them into
// one DrawList per frame (cameras in depth order, each culling and sorting what it sees; then the
// screen overlays), which the back end draws. Headless by default: a software back end at the screen
// size that draws only when a frame is asked for (CaptureFrame, SaveScreenshot); a window back end
// sets renderEveryFrame so that every runtime frame ends with a drawn and presented frame.
class RenderSystem : public RuntimeService {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The current runtime's render system, made on first use.
    static RenderSystem& Get();
    // The current runtime's render system if there is one.
    static RenderSystem* Find();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    bool renderEveryFrame() const { return renderEveryFrame_; }
    void SetRenderEveryFrame(bool on) { renderEveryFrame_ = on; }

    // Builds the draw list of the scene as it stands and draws it on the back end (without presenting).
    void RenderFrame();
    // RenderFrame, then reads the frame back.
    bool CaptureFrame(Image& out);
    // CaptureFrame into a PNG file; false with a logged error when it cannot be written.
    bool SaveScreenshot(const std::string& path);

    // Drawing in screen pixels (origin top left) after every camera, in rising `order` (UI, developer
    // displays). Returns a token for RemoveOverlay.
    using Overlay = std::function<void(DrawList& list, const RectInt& screen)>;
    int AddOverlay(int order, Overlay overlay);
    void RemoveOverlay(int token);

    // Renderers of equal layer and order sort by their position along this axis, farther first
    // (default: z; a top-down map uses y so that lower objects stand in front).
    Vector3 transparencySortAxis() const { return sortAxis_; }
    void SetTransparencySortAxis(Vector3 axis) { sortAxis_ = axis; }

    // Whether a camera that shows both paints `a` over `b`: `a` comes later in the frame's sort (sorting
    // layer and order, depth along the sort axis, enable order, each within the sorting groups that
    // enclose the two). False for the same renderer.
    bool PaintsOver(const Renderer& a, const Renderer& b) const;

    const DrawList& drawList() const { return list_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    size_t rendererCount() const { return renderers_.size(); }
    // Renderers drawn in the last frame (over all cameras).
    size_t visibleCount() const { return visibleCount_; }
    int64_t renderedFrames() const { return frame_; }

    // Registration, by the components themselves.
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(SortingGroup* g);
    void Unregister(SortingGroup* g);

private:
    struct Unit {
        uint64_t key;       // layer value and order
        float depth;        // along the sort axis; farther first
        uint32_t sequence;  // enable order
        int parent;         // node of the enclosing group, 0 for the camera's top level
        int node;           // this unit's own node when it is a group, else -1
        const Renderer* renderer;
    };
    struct Node {
        int begin = 0, end = 0;  // range of its units once sorted
    };

    // One step of a renderer's way through the sort: a sorting group that encloses it, or itself.
    struct SortStep {
        uint64_t key;
        float depth;
        uint32_t sequence;
        const void* unit;
    };
    // From the outermost enclosing group down to the renderer.
    std::vector<SortStep> SortPath(const Renderer& r) const;

    void BuildList();
    void DrawCamera(Camera& camera);
    int GroupNode(SortingGroup* group, std::vector<Unit>& units);
    SortingGroup* EnclosingGroup(const GameObject* go) const;
    void EmitNode(int node, RenderContext& ctx);

    std::unique_ptr<RenderBackend> backend_;
    bool renderEveryFrame_ = false;
    int systemToken_ = 0;
    DrawList list_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::unordered_map<const GameObject*, SortingGroup*> groups_;
    struct OverlayEntry {
        int token;
        int order;
        Overlay draw;
    };
    std::vector<OverlayEntry> overlays_;
    int nextOverlay_ = 1;
    uint32_t nextSequence_ = 1;
    Vector3 sortAxis_{0.0f, 0.0f, 1.0f};
    int64_t frame_ = 0;
    int64_t pass_ = 0;  // camera passes, stamping the groups' scratch
    size_t visibleCount_ = 0;
    // Per-camera scratch.
    std::vector<Unit> units_;
    std::vector<Node> nodes_;
};

}  // namespace Engine
