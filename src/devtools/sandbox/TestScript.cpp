/*
 * Computes Bezier and Catmull-Rom curves as lists of points, measures time and memory around a
 * callback, and runs separate experiments on top of these. Test_7 and Test_8 share one path: they
 * stop the tween in tw, put the target at the origin, build a curve from foceObjList and hand it
 * to MoveAlong, which stores the new tween in tw. The other experiments mostly log what they find,
 * though some also resize widgets, add gold or destroy a button. Widget references may be empty,
 * so each experiment tests those it uses.
 */
#include "devtools/sandbox/TestScript.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <memory>
#include <unordered_map>

#include "core/BigNum.h"
#include "core/Debuger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "media/SpriteManager.h"
#include "sim/PropsHelper.h"

using Engine::Vector3;

namespace {

constexpr float PathSeconds = 2.0f;

Vector3 LerpClamped(Vector3 a, Vector3 b, float t) {
    return Vector3::Lerp(a, b, Engine::Mathf::Clamp01(t));
}

// De Casteljau's construction in place: afterwards `points` holds the control points of the curve from t
// to its end.
Vector3 Casteljau(std::vector<Vector3>& points, float t) {
    const size_t n = points.size();
    // Each round blends neighbours and needs one point fewer. With 0, 10, 20 and t = 0.5 the first
    // round gives 5, 15, 20 and the second 10, 15, 20: the curve point is in front, and the rest
    // describe the remaining piece. Writing r + 1 < n rather than r < n - 1 keeps an empty list
    // from wrapping round.
    for (size_t r = 0; r + 1 < n; ++r)
        for (size_t j = 0; j + 1 < n - r; ++j) points[j] = LerpClamped(points[j], points[j + 1], t);
    return points.empty() ? Vector3() : points[0];
}

// Samples at t = 0, step, 2 step... while t <= 1 (single precision), then the end point.
template <class Sample>
std::vector<Vector3> Stepped(int vertexCount, Vector3 end, Sample sample) {
    std::vector<Vector3> out;
    // Counts below 1 are treated as 1, which avoids a division by zero.
    const float step = 1.0f / static_cast<float>(std::max(1, vertexCount));
    // Rounding decides whether t = 1 is reached. With 4 steps of 0.25 it is, so the end point
    // appears twice and six points come out; with 10 steps the sum slightly overshoots 1, and
    // eleven come out.
    for (float t = 0.0f; t <= 1.0f; t += step) out.push_back(sample(t));
    out.push_back(end);
    return out;
}

// Resident memory of the process in bytes (0 where the system does not say).
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second number in statm is the resident size in pages, counted below as 4096 bytes each.
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * 4096.0;
}

}  // namespace

std::vector<Vector3> TestScript::GetBezierCurveWithThreePoints(Vector3 point_1, Vector3 point_2,
                                                               Vector3 point_3, int vertexCount) {
    // Blending the two edge points by the same t gives the quadratic curve directly. Nothing is
    // changed between samples, so the parameter advances evenly here.
    return Stepped(vertexCount, point_3, [&](float t) {
        return LerpClamped(LerpClamped(point_1, point_2, t), LerpClamped(point_2, point_3, t), t);
    });
}

std::vector<Vector3> TestScript::BezierCurveWithUnlimitPoints(const std::vector<Vector3>& positions,
                                                              int vertexCount) {
    if (positions.empty()) return {};
    std::vector<Vector3> work = positions;  // the caller's points stay as they are
    // All samples share and reshape the one work list, so their order matters. UnlimitBezierCurve
    // makes a fresh copy for each call and does not have this dependence.
    return Stepped(vertexCount, positions.back(), [&](float t) { return Casteljau(work, t); });
}

Vector3 TestScript::UnlimitBezierCurve(const std::vector<Vector3>& points, float t) {
    std::vector<Vector3> work = points;
    return Casteljau(work, t);
}

// Evaluates the curve by recursion, each level passing on a list one point shorter until a single
// point is left. Unlike the Casteljau helper it does not clamp t, so values outside 0 to 1
// extrapolate. An empty list logs an error and returns a default vector.
Vector3 TestScript::BezierMethod(float t, const std::vector<Vector3>& foceList) const {
    if (foceList.empty()) {
        Debuger::LogError("BezierMethod: no points");
        return {};
    }
    if (foceList.size() == 1) return foceList[0];
    std::vector<Vector3> next;
    next.reserve(foceList.size() - 1);
    for (size_t i = 0; i + 1 < foceList.size(); ++i)
        next.push_back(foceList[i] * (1.0f - t) + foceList[i + 1] * t);
    return BezierMethod(t, next);
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them. On one axis, 0,
// 0, 10, 20 at t = 0.5 gives (0 + 5 + 5 - 1.25) * 0.5 = 4.375.
Vector3 TestScript::GetCatmullRomPosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

void TestScript::GetCatmullRomSplinePos(int vertexCount, std::vector<Vector3>& pos, Vector3 p0, Vector3 p1,
                                        Vector3 p2, Vector3 p3) {
    // With a count of 0 the loop would still run once and multiply an infinite step by zero.
    if (vertexCount < 1) return;  // no step to take
    // Appends both ends, so a count of 10 adds 11 points, and the joint between two consecutive
    // segments is in the list twice.
    for (int i = 0; i <= vertexCount; ++i)
        pos.push_back(GetCatmullRomPosition((1.0f / static_cast<float>(vertexCount)) * static_cast<float>(i),
                                            p0, p1, p2, p3));
}

std::optional<std::vector<Vector3>> TestScript::DrawCatmullRomSpline(int vertexCount, bool loop,
                                                                     const std::vector<Vector3>& target) {
    if (target.empty()) return std::nullopt;
    const int L = static_cast<int>(target.size());
    // Missing neighbours (too few points) stand in by the nearest point there is.
    auto at = [&](int i) { return target[static_cast<size_t>(std::clamp(i, 0, L - 1))]; };
    std::vector<Vector3> pos;
    // One segment per neighbouring pair: four points with a count of 10 give 3 * 11 = 33 points. A
    // single point has no pair, so without loop the result is an empty list, not nullopt.
    for (int i = 0; i <= L - 2; ++i) {
        // With two points, i = 0 is also the last segment; this branch wins and at(2) is clamped
        // to the second point.
        if (i == 0)
            GetCatmullRomSplinePos(vertexCount, pos, at(0), at(0), at(1), at(2));
        else if (i == L - 2)
            GetCatmullRomSplinePos(vertexCount, pos, at(i - 1), at(i), at(i + 1), at(i + 1));
        else
            GetCatmullRomSplinePos(vertexCount, pos, at(i - 1), at(i), at(i + 1), at(i + 2));
    }
    // Adds the segment from the last point back to the first. The segments above are computed the
    // same way with or without loop.
    if (loop) GetCatmullRomSplinePos(vertexCount, pos, at(L - 2), at(L - 1), at(0), at(1));
    return pos;
}

void TestScript::TestRunTime(const std::function<void()>& LogicalSegment) {
    // A steady clock is not moved by changes to the system time. The cast below drops fractions,
    // so 1.9 ms is logged as 1.
    const auto start = std::chrono::steady_clock::now();
    if (LogicalSegment) LogicalSegment();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    Debuger::Log("运行时间:" + std::to_string(ms) + "毫秒");
}

void TestScript::TestMemoryWatcher(const std::function<void()>& action) {
    const double before = ResidentBytes();
    if (action) action();
    const double after = ResidentBytes();
    // Bytes to units of 1048576: growth by 256 pages logs 1. The figure is negative if resident
    // memory shrank, and 0 if it could not be read.
    Debuger::Log("运行内存:" + std::to_string((after - before) / 1048576.0) + "M");
}

// Times six ways of walking the same 100 strings, each 10000 times. The first two also rebuild a
// list of values or keys in every pass, so their times include that copying.
void TestScript::Test1() {
    constexpr int CN = 10000;
    std::vector<std::string> list;
    std::array<std::string, 100> array;
    std::unordered_map<int, std::string> map;
    for (int i = 0; i < 100; ++i) {
        list.push_back(std::to_string(i));
        array[static_cast<size_t>(i)] = list.back();
        map[i] = list.back();
    }
    // Collects the lengths from all six loops and is logged at the end, so the reads have a
    // visible result and cannot be optimised away. The numbers 0 to 99 have 190 digits, which
    // makes the sum 190 * 10000 * 6 = 11400000.
    size_t sink = 0;
    Debuger::Log("dic to All Array []");
    TestRunTime([&] {
        for (int n = 0; n < CN; ++n) {
            std::vector<std::string> values;
            for (auto& [k, v] : map) values.push_back(v);
            for (const std::string& s : values) sink += s.size();
        }
    });
    Debuger::Log("dic to Keys list []");
    TestRunTime([&] {
        for (int n = 0; n < CN; ++n) {
            std::vector<int> keys;
            for (auto& [k, v] : map) keys.push_back(k);
            for (int k : keys) sink += map[k].size();
        }
    });
    Debuger::Log("dic Enumerator");
    TestRunTime([&] {
        for (int n = 0; n < CN; ++n)
            for (auto it = map.begin(); it != map.end(); ++it) sink += it->second.size();
    });
    Debuger::Log("dic foreach");
    TestRunTime([&] {
        for (int n = 0; n < CN; ++n)
            for (const auto& [k, v] : map) sink += v.size();
    });
    Debuger::Log("list []");
    TestRunTime([&] {
        for (int n = 0; n < CN; ++n)
            for (size_t i = 0; i < list.size(); ++i) sink += list[i].size();
    });
    Debuger::Log("Arr []");
    TestRunTime([&] {
        for (int n = 0; n < CN; ++n)
            for (size_t i = 0; i < array.size(); ++i) sink += array[i].size();
    });
    Debuger::Log("sum " + std::to_string(sink), 5);
}

// Shows the gold as digits and as display text before and after two additions. The amounts,
// 4545792078 together, are not taken back here.
void TestScript::Test_2() {
    auto show = [] {
        const BigNum gold = Brenlow::UI::PropsHelper::GetGoldNum();
        Debuger::Log(gold.ToString() + " : " + gold.ToValueStr());
    };
    show();
    Brenlow::UI::PropsHelper::AddGoldNum(BigNum("7844"));
    show();
    Brenlow::UI::PropsHelper::AddGoldNum(BigNum("4545784234"));
    show();
}

// Shows that both lists share one object: the change to num is seen through either, and erasing
// the entry from the first list leaves the second intact. The log reads 3, 2, True, 2.
void TestScript::Test_3() {
    auto study = std::make_shared<Study>(Study{"2", 3});
    std::unordered_map<int, std::vector<std::shared_ptr<Study>>> lists{{1, {}}, {2, {}}};
    Debuger::LogError(std::to_string(study->num));
    lists[1].push_back(study);
    lists[2].push_back(study);
    study->num -= 1;
    lists[1].erase(lists[1].begin());
    Debuger::LogError(std::to_string(study->num));
    Debuger::LogError(std::find(lists[2].begin(), lists[2].end(), study) != lists[2].end() ? "True"
                                                                                           : "False");
    Debuger::LogError(std::to_string(lists[2].front()->num));
}

void TestScript::Test_4() {
    Debuger::Log(std::to_string(BigNum(1) / BigNum(10000000)));
    Debuger::Log(std::to_string(BigNum(100000000) / BigNum(10)));
}

void TestScript::Test_5() {
    Engine::UI::Image* image = img.Get();
    if (!image) return;
    Engine::UI::RectTransform* rt = image->rectTransform();
    const Vector3 p = rt->localPosition();
    const Engine::Vector2 s = rt->sizeDelta();
    Engine::Transform* parent = rt->parent();
    // localPosition is relative to the parent, so the parent's transform takes it to world space;
    // without a parent the two are the same.
    auto world = [&](Vector3 local) { return parent ? parent->TransformPoint(local) : local; };
    auto str = [](Vector3 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; };
    Debuger::Log("origin:" + str(p));
    Debuger::Log("originW:" + str(world({p.x, p.y, 0.0f})));
    Debuger::Log("sizeDelta:" + str({s.x, s.y, 0.0f}));
    // Half the size away from the position: (100, 50) with size 40 by 20 gives (120, 60). That is
    // a corner when the pivot is in the centre.
    const Vector3 tar{p.x + s.x / 2, p.y + s.y / 2, 0.0f};
    Debuger::Log("tar:" + str(tar));
    Debuger::Log("tarW:" + str(world(tar)));
}

void TestScript::Test_6() {
    Engine::UI::Text* label = text.Get();
    if (!label) return;
    auto report = [&] {
        Debuger::Log(std::to_string(label->rectTransform()->sizeDelta().x) + "  " +
                     std::to_string(label->preferredWidth()) + " " + std::to_string(label->fontSize()));
    };
    report();
    // Shrinks one size at a time until the text fits in maxWidth. The lower bound of 1 ends the
    // loop for text that never fits.
    while (label->preferredWidth() > maxWidth && label->fontSize() > 1)
        label->SetFontSize(label->fontSize() - 1);
    report();
    // Kept before the label is resized, because the image grows by the difference: a label going
    // from 200 to 260 takes an image of 240 to 300.
    const float before = label->rectTransform()->sizeDelta().x;
    label->rectTransform()->SetSizeDelta({label->preferredWidth(), label->rectTransform()->sizeDelta().y});
    report();
    if (Engine::UI::Image* image = img.Get()) {
        const Engine::Vector2 s = image->rectTransform()->sizeDelta();
        image->rectTransform()->SetSizeDelta({s.x + label->preferredWidth() - before, s.y});
    }
}

// Straight segments through the points in 2 s in all.
void TestScript::MoveAlong(const std::vector<Vector3>& points) {
    Engine::UI::RectTransform* target = tarRT.Get();
    // Fewer than two points make no segment, and one point would divide by zero below.
    if (!target || points.size() < 2) return;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(gameObject());
    // Every segment gets the same time whatever its length, so speed follows the spacing of the
    // points. Eleven points make ten segments of 0.2 s; points[0] gets no move of its own.
    const float each = PathSeconds / static_cast<float>(points.size() - 1);
    for (size_t i = 1; i < points.size(); ++i) s.Append(Engine::Tweens::LocalMove(target, points[i], each));
    tw = s;
}

void TestScript::Test_7() {
    // Stops the earlier path first, so that it does not go on moving the target after the reset to
    // the origin.
    tw.Kill();
    if (Engine::UI::RectTransform* target = tarRT.Get()) target->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (foceObjList.empty()) {
        Debuger::Log("Test_7: no control points");
        return;
    }
    MoveAlong(BezierCurveWithUnlimitPoints(foceObjList, vertexCount));
}

void TestScript::Test_8() {
    tw.Kill();
    if (Engine::UI::RectTransform* target = tarRT.Get()) target->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Flips on each call, even when there are no control points; as loop starts false, the first
    // call asks for a closed path.
    loop = !loop;
    if (foceObjList.empty()) {
        Debuger::Log("Test_8: no control points");
        return;
    }
    MoveAlong(DrawCatmullRomSpline(vertexCount, loop, foceObjList).value_or(std::vector<Vector3>{}));
}

void TestScript::Test_9() {
    const std::string value = "0x" + std::string(32, '0');
    Debuger::Log("字节长度:" + std::to_string(value.size()));
}

void TestScript::Test_10() {
    const std::vector<std::string> five(5);
    Debuger::Log(std::to_string(five.size()));
}

// any_of over an empty list is false, so this logs 2.
void TestScript::Test_11() {
    const std::vector<Student> students;
    const bool found =
        std::any_of(students.begin(), students.end(), [](const Student& s) { return s.id == 10; });
    Debuger::Log(found ? "1" : "2");
}

// The reward items these three drove are not part of this scene kit: they only log what they would show.
void TestScript::Test_12_1() {
    for (const char* sprite : {"pic_banyun_ka", "pic_banyun_ji_2", "pic_banyun_ji_ska"})
        if (!SpriteManager::GetManagerSprite(sprite)) Debuger::LogError(std::string("no sprite ") + sprite);
    Debuger::Log("经理碎片1 +4 (1/6)");
}

void TestScript::Test_12_2() {
    Test_12_3();
}

void TestScript::Test_12_3() {
    Debuger::Log("+20 (100)");
}

void TestScript::StartTest_13() {
    StartRoutine(Test_13());
}

// Waits a second, switches the button off for a frame and on again, starts four scale tweens and
// destroys the button 0.3 s later.
Engine::Routine TestScript::Test_13() {
    co_await Engine::WaitForSeconds{1.0f};
    // Taken after the wait, so a reference assigned during that second is the one used. It is
    // tested again after each later wait, since the button can be destroyed in between.
    Engine::Ref<Engine::UI::Button> button = testBtn;
    if (!button) co_return;
    button->gameObject()->SetActive(false);
    co_await Engine::NextFrame{};
    if (!button) co_return;
    button->gameObject()->SetActive(true);
    Engine::Transform* t = button->transform();
    // The four tweens are neither chained nor awaited, and all act on the same scale. The wait
    // below is shorter than the shortest of them, so the button goes before any has run its full
    // time.
    Engine::Tweens::Scale(t, 1.0f, 0.5f).SetTarget(button->gameObject());
    Engine::Tweens::Scale(t, 0.0f, 0.5f).SetTarget(button->gameObject());
    Engine::Tweens::Scale(t, 1.0f, 0.5f).SetTarget(button->gameObject());
    Engine::Tweens::Scale(t, 0.0f, 1.0f).SetTarget(button->gameObject());
    co_await Engine::WaitForSeconds{0.3f};
    if (button) Engine::Object::Destroy(button->gameObject());
}

void TestScript::Test_14() {
    Engine::UI::RectTransform* rt = self.Get();
    if (!rt) return;
    const float w = static_cast<float>(Engine::Screen::width()),
                h = static_cast<float>(Engine::Screen::height());
    const float r = h / w;
    const Vector3 p = rt->position();
    Debuger::LogError("self:(" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                      ")  bilv:" + std::to_string(r));
    if (const Engine::Camera* cam = Engine::Camera::main()) {
        const Vector3 screen = cam->WorldToScreenPoint(p);
        Debuger::LogError("ScreenV:(" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ") ");
    }
    // Only screens taller than this height-to-width ratio are adjusted: 1080 by 1920 stops here,
    // 1080 by 2400 goes on.
    if (r <= 1.7777778f) return;
    // Scale of the screen against a width of 1080. At 540 pixels wide it is 0.5, so a position of
    // 900 becomes a height of 1800; diff is only logged.
    const float g = w / 1080.0f;
    const float diff = p.y / g - rt->sizeDelta().y;
    Debuger::LogError(" yinzi:" + std::to_string(g) + "  diff:" + std::to_string(diff));
    rt->SetSizeDelta({rt->sizeDelta().x, p.y / g});
}
