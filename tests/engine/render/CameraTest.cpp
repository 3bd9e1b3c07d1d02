/*
 * Checks how a camera turns its size or width and the window's pixels into world, screen and
 * viewport positions, and how a screen canvas takes its size from the same window. The expected
 * numbers follow from the test engine's window of 540 by 960 pixels until a test sets another
 * size.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(Camera, ConvertsBetweenWorldScreenAndViewport) {
    TestEngine engine;
    engine.Build(R"({"position": [1, 2, -10], "Camera": {"size": 4.8}})");
    const Camera& camera = *Camera::Main();

    // Size is half the height in units, so 960 pixels show 9.6 units, 100 pixels each. The point
    // lies 1 right of and 2 below the camera: 270 + 100 and 480 - 200, at depth 10.
    EXPECT_THAT(camera.WorldToScreen({2, 0, 0}), IsNear(Vec3{370, 280, 10}));
    EXPECT_THAT(camera.ScreenToWorld(Vec3{370, 280, 10}), IsNear(Vec3{2, 0, 0}));
    EXPECT_THAT(camera.ScreenToWorld(Vec2{0, 0}), IsNear(Vec3{-1.7f, -2.8f, 0}));
    EXPECT_THAT(camera.WorldToViewport({1, 6.8f, 0}), IsNear(Vec3{0.5f, 1, 10}));
    EXPECT_THAT(camera.ScreenPointToRay({370, 280}).origin, IsNear(Vec3{2, 0, -10}));
}

TEST(Camera, KeepsItsWidthInAnyWindowUntilASizeIsSet) {
    TestEngine engine;
    Camera& camera = *engine.Build(R"({"Camera": {"width": 9}})").Get<Camera>();
    // Half the width times the window's ratio: 4.5 * 960 / 540 = 8, and below 4.5 * 1050 / 450 =
    // 10.5.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8);

    engine.Platform().SetScreenSize({450, 1050});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.5f);

    camera.SetOrthographicSize(4);
    engine.Platform().SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4);

    // The second number is the least size: the width alone would give 8 here, so 9 wins, until the
    // taller window asks for 10.5.
    camera.SetWidth(9, 9);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 9);
    engine.Platform().SetScreenSize({450, 1050});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.5f);
}

TEST(Camera, AScreenCanvasFollowsCameraAndWindowWithoutADisplay) {
    TestEngine engine;
    SceneObject& canvas = engine.Build(R"({"Canvas": {"screen": true},
                                           "children": [{"name": "Corner", "rect": {"anchor": "topRight"}}]})");
    const SceneObject& corner = *canvas.Find("Corner");

    SceneObject& camera = engine.Build(R"({"position": [1, 0, -10], "Camera": {"size": 8}})");
    EXPECT_THAT(canvas.Size(), IsNear(Vec2{1080, 1920}));
    // Half the width is 8 * 540 / 960 = 4.5 units, counted from the camera's x of 1.
    EXPECT_THAT(corner.Position(), IsNear(Vec3{5.5f, 8, 0}));

    camera.Get<Camera>()->SetOrthographicSize(16);
    EXPECT_THAT(corner.Position(), IsNear(Vec3{10, 16, 0}));

    engine.Platform().SetScreenSize({450, 1050});
    engine.Step();
    EXPECT_THAT(canvas.Size(), IsNear(Vec2{1080, 2520}));
    EXPECT_THAT(Camera::Main()->WorldToScreen(corner.Position()), IsNear(Vec3{450, 1050, 10}));
}

TEST(Camera, AScreenCanvasTakesTheProjectsWidthAndFinger) {
    TestEngine engine;
    // Written after the engine has started, but before the canvas that has to pick up its values
    // is built.
    engine.WriteAsset("Project.json", R"({"scenes": [], "screen": {"canvasWidth": 720, "minimumTouchSize": 90}})");
    const SceneObject& canvas = engine.Build(R"({"Canvas": {"screen": true}, "children": [{"Button": {}}]})");
    engine.Build(R"({"Camera": {"size": 8}})");
    EXPECT_THAT(canvas.Size(), IsNear(Vec2{720, 1280}));
    EXPECT_FLOAT_EQ(canvas.Child(0).Get<Button>()->MinimumTouchSize(), 90);
}

}  // namespace
}  // namespace Testing
