/*
 * Finds values that stand on the wrong side of their label in right-to-left rows. Check takes each
 * drawn label with such letters, seeks the nearest text on its row at either side, and reports the
 * right one when it is closer than the left.
 */
#include "support/RtlReadingOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/RichText.h"

namespace TestSupport {

namespace {

// True for one and the same object as well; a text and its ancestor count as one piece, not as
// label and value.
bool Related(const Engine::GameObject* a, const Engine::GameObject* b) {
    for (const Engine::GameObject* p = a; p; p = p->parent())
        if (p == b) return true;
    for (const Engine::GameObject* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

// Two boxes on one row: they share at least half the height of the lower one.
bool SameRow(const Engine::RectInt& a, const Engine::RectInt& b) {
    // Negative when the boxes lie apart, which fails the test below. Boxes 40 and 20 high need 10
    // shared pixels.
    const int shared = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return shared * 2 >= std::min(a.height, b.height);
}

}  // namespace

bool RtlReadingOrder::HoldsRightToLeftLetters(const std::string& utf8) {
    for (char32_t c : Engine::RichText::DecodeUtf8(utf8))
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    return false;
}

bool RtlReadingOrder::IsLabel(const std::string& utf8) {
    std::u32string text = Engine::RichText::DecodeUtf8(utf8);
    // Drops trailing spaces, no-break spaces and right-to-left marks to reach the colon; 0xFF1A is
    // the full-width one.
    while (!text.empty() && (text.back() == U' ' || text.back() == 0x00A0 || text.back() == 0x200F))
        text.pop_back();
    return !text.empty() && (text.back() == U':' || text.back() == 0xFF1A);
}

std::vector<std::string> RtlReadingOrder::Check(const std::vector<DrawnText>& texts, const std::string& at) {
    std::vector<std::string> problems;
    for (const DrawnText& label : texts) {
        if (label.bounds.empty() || !IsLabel(label.text) || !HoldsRightToLeftLetters(label.text)) continue;
        // The nearest text on its row at each side; a value further than three of its line heights away
        // belongs to something else.
        const int reach = 3 * label.bounds.height;
        const DrawnText* right = nullptr;
        const DrawnText* left = nullptr;
        // One past the reach, so a gap equal to it still counts: a label 20 high accepts 60 pixels
        // but not 61.
        int rightGap = reach + 1, leftGap = reach + 1;
        for (const DrawnText& other : texts) {
            if (&other == &label || other.bounds.empty() || Related(label.object, other.object) ||
                !SameRow(label.bounds, other.bounds))
                continue;
            // Boxes may overlap by up to 2 pixels and still stand side by side; with more they
            // count for neither side.
            if (other.bounds.x >= label.bounds.xMax() - 2) {
                const int gap = other.bounds.x - label.bounds.xMax();
                if (gap < rightGap) rightGap = gap, right = &other;
            } else if (other.bounds.xMax() <= label.bounds.x + 2) {
                const int gap = label.bounds.x - other.bounds.xMax();
                if (gap < leftGap) leftGap = gap, left = &other;
            }
        }
        // Equal gaps pass, while a text in reach at the right with none at the left is reported.
        if (right && (!left || rightGap < leftGap))
            problems.push_back(at + right->quoted + " is read before its label " + label.quoted +
                               " in a right-to-left row (it stands at the label's right)");
    }
    return problems;
}

}  // namespace TestSupport
