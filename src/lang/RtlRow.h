#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "lang/OnLangCallback.h"

namespace Engine::UI {
class RectTransform;
}

// A row that pairs texts (a label and its value, a name and its level) and reads in the language's own
// direction: in a right-to-left language its children stand mirrored across the row, the label at the
// right and its value to its left; in the others as the template placed them. What shows a direction
// turns with the row: a child named "Arrow" is drawn mirrored in its place (">" points left), and a slider
// among the children fills from the other end. The child named by `beside` (a count right after its label)
// turns its text's alignment too, so that it keeps to the label. It follows live language changes while
// enabled.
class RtlRow : public Engine::Component, public OnLangCallback {
public:
    RtlRow() = default;
    RtlRow(const RtlRow& other) : Engine::Component(other), OnLangCallback(other), beside(other.beside) {}
    RtlRow& operator=(const RtlRow&) = delete;
    ~RtlRow() override;

    void OnLangChange(int lang) override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether texts of the language read from right to left.
    static bool RightToLeft(int languageId);
    bool mirrored() const { return mirrored_; }

    std::string beside;

    template <class V>
    void Fields(V& v) {
        v("beside", beside);
    }

private:
    void Mirror(bool on);

    struct Placed {
        Engine::UI::RectTransform* rect;
        Engine::Vector2 anchorMin, anchorMax, pivot, position;
        Engine::Vector3 scale;
    };
    std::vector<Placed> placed_;  // the children as the template placed them
    bool mirrored_ = false;
};
