#include <algorithm>

#include "engine/render/DrawOrder.h"
#include "engine/ui/Image.h"
#include "tests/game/LevelPanelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

/// A window's entrance as the screen shows it, frame by frame.
class WindowEntrance : public LevelPanelTest {
protected:
    static bool IsDrawn(std::string_view a_path) {
        const SceneObject* object = GameDriver::Find(a_path);
        return object && std::ranges::any_of(DrawOrder::Collect(), [object](const DrawEntry& a_entry) {
                   return &a_entry.node->Object() == object;
               });
    }
};

TEST_F(WindowEntrance, BeginsFromItsFirstPoseAndPlaysWholeAfterASlowFirstFrame) {
    BootIntoLevel({.level = 9});
    BoardPlayer{*game}.PlayUntilXP(1);
    ASSERT_TRUE(game->AdvanceUntil([] { return IsDrawn("UIGameOverPanel/Frame"); }, 600));
    const SceneObject& window = *GameDriver::Find("UIGameOverPanel/Window");
    const Image& background = *GameDriver::Find("UIGameOverPanel/Background")->Get<Image>();
    EXPECT_EQ(window.LocalScale(), Vec3{1});
    EXPECT_EQ(background.Alpha(), 0);

    // As where the window's pictures are read for the first time.
    game->Step(0.1);
    std::vector<float> scales;
    while (Scenes::Find<UIGameOverPanel>()->IsShowing()) {
        scales.push_back(window.LocalScale().x);
        game->Step();
    }
    // The punch swings out first, and back to rest.
    const auto firstBelowRest = std::ranges::find_if(scales, [](float a_scale) { return a_scale < 1; });
    EXPECT_GT(*std::max_element(scales.begin(), firstBelowRest), 1.15f);
    EXPECT_NEAR(scales.size() * kFrame, 0.5, 2 * kFrame);
    EXPECT_EQ(window.LocalScale(), Vec3{1});
}

}  // namespace
}  // namespace Testing
