#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A developer's scratch pad for a scene: curve utilities, two measuring helpers and numbered experiments
// that log results or drive the widgets the scene gives it. Nothing in the game refers to it.
class TestScript : public Engine::Component {
public:
    struct Student {
        int id = 0;
        std::string name;
    };
    struct Study {
        std::string id;
        int num = 0;
    };
    static constexpr int maxWidth = 300;

    int vertexCount = 10;
    Engine::Ref<Engine::UI::Image> img;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Button> testBtn;
    Engine::Ref<Engine::UI::Button> testBtn2;
    Engine::Ref<Engine::UI::RectTransform> tarRT;
    Engine::Ref<Engine::UI::RectTransform> self;
    // Control points of the path experiments; nothing in the game fills them.
    std::vector<Engine::Vector3> foceObjList;

    template <class V>
    void Fields(V& v) {
        v("vertexCount", vertexCount);
        v("img", img);
        v("text", text);
        v("testBtn", testBtn);
        v("testBtn2", testBtn2);
        v("tarRT", tarRT);
        v("self", self);
    }

    // Curves. Each returns new points and leaves the caller's points as they were.
    static std::vector<Engine::Vector3> GetBezierCurveWithThreePoints(Engine::Vector3 point_1,
                                                                      Engine::Vector3 point_2,
                                                                      Engine::Vector3 point_3,
                                                                      int vertexCount);
    // Each sample is taken on the piece of the curve the previous sample left, so samples crowd towards
    // the end (u = 0, 0.1, 0.28, 0.496... for a step of 0.1).
    static std::vector<Engine::Vector3> BezierCurveWithUnlimitPoints(
        const std::vector<Engine::Vector3>& positions, int vertexCount);
    static Engine::Vector3 UnlimitBezierCurve(const std::vector<Engine::Vector3>& points, float t);
    Engine::Vector3 BezierMethod(float t, const std::vector<Engine::Vector3>& foceList) const;
    // Uniform Catmull-Rom through the points, the first and last point standing in for their missing
    // neighbours; none for no points.
    static std::optional<std::vector<Engine::Vector3>> DrawCatmullRomSpline(
        int vertexCount, bool loop, const std::vector<Engine::Vector3>& target);
    static void GetCatmullRomSplinePos(int vertexCount, std::vector<Engine::Vector3>& pos, Engine::Vector3 p0,
                                       Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3);
    static Engine::Vector3 GetCatmullRomPosition(float t, Engine::Vector3 p0, Engine::Vector3 p1,
                                                 Engine::Vector3 p2, Engine::Vector3 p3);

    // Logs "运行时间:{0}毫秒" with the whole milliseconds the action took.
    static void TestRunTime(const std::function<void()>& LogicalSegment);
    // Logs "运行内存:{0}M" with the growth of the process's resident memory around the action.
    static void TestMemoryWatcher(const std::function<void()>& action);

    void Test1();
    void Test_2();
    void Test_3();
    void Test_4();
    void Test_5();
    void Test_6();
    void Test_7();
    void Test_8();
    void Test_9();
    void Test_10();
    void Test_11();
    void Test_12_1();
    void Test_12_2();
    void Test_12_3();
    void Test_14();
    // Runs the button experiment as a timed routine of this component.
    void StartTest_13();

    bool loopFlag() const { return loop; }

private:
    Engine::Routine Test_13();
    void MoveAlong(const std::vector<Engine::Vector3>& points);

    Engine::TweenRef tw;
    bool loop = false;
};
