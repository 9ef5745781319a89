#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class RectTransform;

// Something that states how big it wants to be. The layout asks the horizontal values first (children
// before parents), lays out widths, then asks the vertical ones, so heights may follow widths.
// Negative values mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // The element of highest priority on an object wins each value it states.
    virtual int layoutPriority() const { return 0; }
};

// Something that sets rectangles: its own (self controllers, first) or its children's (groups).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

struct LayoutRebuilder {
    // Lays out the branch under `root` now: sizes asked bottom-up, rectangles set top-down.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Queues the layout that `rect` belongs to (the highest group above it) for the end of the frame.
    static void MarkLayoutForRebuild(RectTransform* rect);
    static bool isRebuilding();
};

// Reads the layout values of an object: the highest-priority element's value among its enabled
// elements (the largest on a tie), or the default when none states one.
struct LayoutUtility {
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);  // at least the minimum
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
    static float GetLayoutProperty(const RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& get,
                                   float defaultValue);
    // The minimum, preferred (at least the minimum) and flexible sizes along an axis in one pass.
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);
};

}  // namespace Engine::UI
