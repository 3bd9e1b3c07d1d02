/*
 * Asks for sprites by address, once from a coroutine at run time and once from a field of a
 * template, and checks that an unknown address yields null and exactly one error that names it.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The address is taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's temporary would dangle after the first suspension.
Task<> LoadInto(SpriteRenderer* a_renderer, std::string a_address) {
    a_renderer->SetSprite(co_await Sprites::Load(a_address));
}

TEST(Sprites, ALoadEndsOnALaterFrameAndAnUnknownAddressIsOneError) {
    TestEngine engine;
    auto* renderer = engine.Build(R"({"SpriteRenderer": {}})").Get<SpriteRenderer>();

    renderer->StartTask(LoadInto(renderer, "Flags_0[SE]"));
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    engine.Step();
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_NEAR(renderer->Size().x, 0.76, 0.01);

    renderer->StartTask(LoadInto(renderer, "Flags_0[Atlantis]"));
    engine.Step();
    // The renderer still held the Swedish flag, so null shows that a failed load replaces the old
    // sprite.
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    EXPECT_THAT(engine.Errors(), ElementsAre(HasSubstr("Flags_0[Atlantis]")));
}

TEST(Sprites, AFieldWithAnUnknownAddressNamesItsFileAndPlace) {
    TestEngine engine;
    engine.WriteAsset("Templates/Odd.json", R"({"Image": {"sprite": "UI[Nothing]"}})");

    EXPECT_EQ(Assets::Instantiate("Odd"), nullptr);
    EXPECT_THAT(engine.Errors(),
                ElementsAre(AllOf(HasSubstr("Templates/Odd.json"), HasSubstr("Image"), HasSubstr("UI[Nothing]"))));
}

}  // namespace
}  // namespace Testing
