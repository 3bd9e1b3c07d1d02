#include "engine/render/DrawOrder.h"
#include "engine/render/Drawable.h"
#include "game/Scripts/UI/UIPanels/UITutorNewBoostPanel.h"
#include "tests/game/LevelPanelTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

/// The level whose lesson brings in a start boost.
constexpr int kLessonLevel = 8;

/// What one frame draws of the curtain and of the windows before a level.
struct Frame {
    float sky = 0;   ///< The curtain's backdrop, as drawn.
    float logo = 0;  ///< The logo on it, as drawn.
    bool startPanel = false;
    bool lesson = false;
    bool inLevel = false;
};

template <class T>
bool IsBelow(const SceneObject& a_object) {
    for (const SceneObject* object = &a_object; object; object = object->Parent()) {
        if (object->Get<T>()) return true;
    }
    return false;
}

Frame Drawn() {
    Frame frame{.inLevel = MergeGameMode::Instance() != nullptr};
    for (const DrawEntry& entry : DrawOrder::Collect()) {
        const auto* drawable = dynamic_cast<const Drawable*>(entry.node);
        const float alpha = entry.state.alpha * (drawable ? drawable->GetColor().a : 1);
        if (alpha <= 0) continue;
        const SceneObject& object = entry.node->Object();
        if (object.Name() == "CoverSky") frame.sky = alpha;
        if (object.Name() == "CoverLogo") frame.logo = alpha;
        frame.startPanel |= IsBelow<UIStartGamePanel>(object);
        frame.lesson |= IsBelow<UITutorNewBoostPanel>(object);
    }
    return frame;
}

/// From the lobby's start panel into the level whose lesson lies over another start panel, frame by frame.
class SceneChange : public LevelPanelTest {
protected:
    std::vector<Frame> EnterLessonLevel() {
        Boot({.level = kLessonLevel});
        OpenStartPanel();
        std::vector<Frame> frames;
        const Tracked listener;
        game->e_onFrameEnded.Subscribe(listener, [&frames] { frames.push_back(Drawn()); });
        game->Tap("StartButton");
        EXPECT_TRUE(game->AdvanceUntil([] { return IsInLevel() && GameDriver::IsReady(); }));
        EXPECT_TRUE(game->WaitForPanel<UITutorNewBoostPanel>());
        return frames;
    }
};

// A canvas group fades each picture on its own, so a logo over a half-faded backdrop would cover the screen as if
// solid.
TEST_F(SceneChange, TheCurtainsLogoIsDrawnOnlyOverItsWholeBackdropAndFadesThere) {
    const std::vector<Frame> frames = EnterLessonLevel();
    std::vector<std::size_t> logoOverFadedSky;
    int fadingSky = 0;
    int fadingLogo = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        if (frame.logo > 0 && frame.sky < 1) logoOverFadedSky.push_back(i);
        fadingSky += frame.sky > 0 && frame.sky < 1;
        fadingLogo += frame.logo > 0 && frame.logo < 1;
    }
    EXPECT_THAT(logoOverFadedSky, testing::IsEmpty());
    // Both ways: over the lobby and away from the level.
    EXPECT_GE(fadingSky, 2 * 5);
    EXPECT_GE(fadingLogo, 2 * 5);
    EXPECT_EQ(frames.back().sky, 0);
}

TEST_F(SceneChange, ALessonsStartPanelIsDrawnOnlyUnderTheLessonAndStaysThere) {
    const std::vector<Frame> frames = EnterLessonLevel();
    std::vector<std::size_t> apart;
    int withLesson = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i].inLevel) continue;
        if (frames[i].startPanel != frames[i].lesson) apart.push_back(i);
        withLesson += frames[i].lesson;
    }
    EXPECT_THAT(apart, testing::IsEmpty());
    EXPECT_GT(withLesson, 0);
    EXPECT_TRUE(frames.back().startPanel);
    game->Advance(2);
    EXPECT_TRUE(Drawn().startPanel);
}

}  // namespace
}  // namespace Testing
