#include <span>

#include "engine/platform/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"
#include "tests/game/BoardFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::ElementsAre;

/// The ball in the finger: how it is drawn, and where it hangs.
class HeldBall : public BoardFixture {
protected:
    void StartSmall(GameOptions a_options = {}) {
        Start({{{{0, 0, _}}}, {{{0, 1, 1}}}, {{{1}}}}, std::move(a_options));
    }

    /// The places in the draw order of all that the object and those below it draw.
    static std::vector<std::size_t> PlacesOf(const SceneObject& a_object) {
        std::vector<std::size_t> places;
        const std::span<const DrawEntry> drawn = DrawOrder::Collect();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (const SceneObject* object = &drawn[i].node->Object(); object; object = object->Parent()) {
                if (object != &a_object) continue;
                places.push_back(i);
                break;
            }
        }
        return places;
    }

    /// All that the one draws is in front of all that the other draws.
    static bool IsInFront(const SceneObject& a_front, const SceneObject& a_back) {
        const std::vector<std::size_t> front = PlacesOf(a_front);
        const std::vector<std::size_t> back = PlacesOf(a_back);
        return !front.empty() && !back.empty() && front.front() > back.back();
    }
};

TEST_F(HeldBall, PassesOverTheBarsAndButtonsInTheSameDrawCallAndGoesBackUnderThemOncePutDown) {
    StartSmall({.device = {.draw = true}});
    const SceneObject& ball = Ball(1, 0).Object();
    const SceneObject& clock = *GameDriver::Find("Timer");
    const SceneObject& hammer = *GameDriver::Find("HammerButton");
    Lift(1, 0);
    for (const SceneObject* bar : {&clock, &hammer}) {
        game->MoveTo(GameDriver::ToScreen(*bar));
        EXPECT_TRUE(IsInFront(ball, *bar)) << bar->Name();
        Renderer::DrawFrame();
        EXPECT_EQ(Renderer::LastFrame().drawCalls, 1) << bar->Name();
    }

    game->Release(GameDriver::ToScreen(hammer));
    Settle();
    EXPECT_THAT(Front(1), ElementsAre(0, 1, 1));
    EXPECT_EQ(Stock("Hammer"), 5);
    EXPECT_TRUE(IsInFront(clock, ball));
    EXPECT_TRUE(IsInFront(hammer, ball));
}

TEST_F(HeldBall, StaysUnderTheFingerWhileTheWindowChangesItsSize) {
    StartSmall();
    const SceneObject& ball = Ball(1, 0).Object();
    Lift(1, 0);
    Vec2 finger = Point(1, 0) + Vec2{0, 20};
    // Smaller, which took the ball up to the top, and taller than the picture's tallest shape.
    for (const IVec2 size : {IVec2{360, 640}, IVec2{540, 1300}}) {
        const float fromTop = Screen::Size().y - finger.y;
        game->Platform().SetScreenSize(size);
        game->Step();
        const Vec3 hanging = ball.Position();
        finger = {finger.x, static_cast<float>(size.y) - fromTop};
        game->MoveTo(finger);
        EXPECT_LT(glm::distance(hanging, ball.Position()), 1e-3f) << size.x << " x " << size.y;
    }

    game->Release(Point(0, 2));
    Settle();
    EXPECT_THAT(Front(0), ElementsAre(_, _, _));
}

}  // namespace
}  // namespace Testing
