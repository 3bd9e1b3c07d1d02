/*
 * Checks the data that ships with the game against the code that names it: templates, animations,
 * scenes, configurations, icons, sounds and effects. The fixture boots through to a level, and
 * each test then walks a list that comes from the project's files, from the shop's configuration
 * or from the game's constants. Icons are checked in two steps: the tests only ask for them, and
 * TearDown looks at what has arrived once some game time has passed.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/General/Constants.h"
#include "tests/game/GameTest.h"
#include "tests/game/ProjectFiles.h"
#include "toolkit/Scripts/General/Audio/Audio.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using Tavrik::Item;

/// What a window is made of, which only the window itself reads.
struct WindowParts : Tavrik::PopupPanel {
    // A protected member can be named only through the derived class. The pointer so formed still
    // belongs to the base, so it applies to any window, though none is a WindowParts.
    static bool Dims(const PopupPanel& a_window) { return static_cast<bool>(a_window.*&WindowParts::Background); }
    static bool Grows(const PopupPanel& a_window) { return static_cast<bool>(a_window.*&WindowParts::ScalableRect); }
    static const Ref<CanvasGroup>& Group(const PopupPanel& a_window) { return a_window.*&WindowParts::InnerCGroup; }
};

/// Whatever does not read or resolve logs an error, which fails the test.
class ShippedData : public GameTest {
protected:
    /// By way of the boot scene and the lobby, so that all three scenes have loaded.
    void SetUp() override { BootIntoLevel(); }

    /// What is built below it is read and bound, but does not run.
    SceneObject& Workbench() { return game->Build(R"({"active": false, "rect": {}})"); }

    using IconLoader = void (*)(Ref<Image>, std::string_view);
    // Only starts the load and notes the image; the verdict falls in TearDown. A sprite therefore
    // need not be there when the loader returns.
    void ExpectIcon(IconLoader a_load, std::string_view a_id) {
        SceneObject& object = game->Build(R"({"rect": {}, "Image": {}})");
        a_load(object.Get<Image>(), a_id);
        m_icons.emplace_back(a_id, object.Get<Image>());
    }

    // The images are looked at before the base class tears down, while the game that they were
    // built in is still up.
    void TearDown() override {
        game->Advance(0.1);
        for (const auto& [id, image] : m_icons) EXPECT_NE(image->GetSprite(), nullptr) << id;
        GameTest::TearDown();
    }

private:
    // The ids are kept as strings of their own, since the view passed in may have lost its source
    // by the time TearDown prints it.
    std::vector<std::pair<std::string, Ref<Image>>> m_icons;
};

TEST_F(ShippedData, EveryTemplateAndAnimationReads) {
    // A template that others extend may be incomplete, and is read as a part of them.
    const auto extended =
        ProjectFiles::Matches("\"extends\":", R"re( *"([^"]+)")re", {"game/Assets/Templates", "game/Assets/Scenes"});
    SceneObject& workbench = Workbench();
    for (const std::string& address : ProjectFiles::DataNames("Templates")) {
        if (!extended.contains(address)) EXPECT_TRUE(Assets::Instantiate(address, &workbench)) << address;
    }
    for (const std::string& name : ProjectFiles::DataNames("Animations")) {
        // To fmt a doubled brace is a literal one, so the name "Jump" gives {"Animator":
        // {"controller": "Jump"}}.
        game->Build(fmt::format(R"({{"Animator": {{"controller": "{}"}}}})", name), &workbench);
    }
}

// A window keeps its buttons from answering while it animates, or once it has settled, through the group that holds
// them all.
TEST_F(ShippedData, EveryPopUpDimsGrowsAndHoldsAllItsButtonsInItsGroup) {
    SceneObject& workbench = Workbench();
    for (const std::string& address : ProjectFiles::DataNames("Templates/UIPanels")) {
        SCOPED_TRACE(address);
        // The names come back relative to the folder that was listed, so its prefix is put back
        // for the address.
        const SceneObject* window = Assets::Instantiate("UIPanels/" + address, &workbench);
        ASSERT_TRUE(window);
        const auto* popup = window->Get<Tavrik::PopupPanel>();
        // A template here that is not a pop-up only has to read.
        if (!popup) continue;
        EXPECT_TRUE(WindowParts::Dims(*popup));
        EXPECT_TRUE(WindowParts::Grows(*popup));
        const Ref<CanvasGroup>& group = WindowParts::Group(*popup);
        ASSERT_TRUE(group);
        std::vector<Button*> buttons;
        // Nothing under the inactive workbench is active, so without the flag the list could come
        // back empty and the loop below would check nothing.
        window->CollectInChildren(buttons, EInclude::Inactive);
        EXPECT_FALSE(buttons.empty());
        for (const Button* button : buttons) {
            EXPECT_TRUE(button->Object().IsWithin(group->Object())) << button->Object().Name();
        }
    }
}

TEST_F(ShippedData, NoSceneOrConfigurationIsLeftUnread) {
    // The match is exact, so a new scene fails here until it is added to the list.
    EXPECT_THAT(ProjectFiles::DataNames("Scenes"), testing::ElementsAre("Boot", "Level", "Lobby"));
    // Equality works both ways: a configuration that no template names fails, and so does a name
    // without its file.
    EXPECT_EQ(ProjectFiles::DataNames("Configs"),
              ProjectFiles::Matches("\"Configs/", R"((\w+))", {"game/Assets/Templates"}));
}

TEST_F(ShippedData, EveryCountryHasItsFlagHatAndAccessory) {
    for (const std::string& country : QuelborConfigs::GetAllCountriesForPack()) {
        ExpectIcon(&QuelborStatics::LoadPickupIcon, country);
        ExpectIcon(&QuelborStatics::LoadHatIcon, country);
        ExpectIcon(&QuelborStatics::LoadAccessoryIcon, country);
    }
    // Takes each quoted pair of capitals in the lobby's sources for a country code. If the pattern
    // ever stopped matching, the loop would pass without a check, hence the test for an empty set.
    const auto champions = ProjectFiles::Matches("\"", R"re(([A-Z]{2})")re", {"game/Scripts/UI/LobbyUI"});
    EXPECT_THAT(champions, testing::Not(testing::IsEmpty()));
    for (const std::string& country : champions) ExpectIcon(&QuelborStatics::LoadPickupIcon, country);
}

TEST_F(ShippedData, EveryProductAndResourceHasItsIcon) {
    using namespace Quelbor::Constants::Inventory;
    for (const auto& [uid, offer] : QuelborConfigs::GetShopProducts()) {
        const bool isBoost = offer.item.type == TYPE_BOOST;
        ExpectIcon(isBoost ? &QuelborStatics::LoadBoostIcon : &QuelborStatics::LoadShopResIcon, uid);
        // An offer paid for by an advert has no price in a resource, and so no icon to look for.
        if (offer.price.value().id != AD) ExpectIcon(&QuelborStatics::LoadResIcon, offer.price->id);
        Ui().OpenRewardPanel({offer.item});
    }
    for (const char* id : {UID_SOFT, UID_HARD, UID_LIFE, UID_XP}) ExpectIcon(&QuelborStatics::LoadResIcon, id);
    Ui().OpenRewardPanel(QuelborConfigs::GetChestRewards());
    // Gives the windows opened above time to run, so that what they fail to resolve is logged
    // before the test ends.
    game->Advance(2);
}

TEST_F(ShippedData, EverySoundPlaysInEveryScene) {
    using namespace Quelbor::Constants::Sounds;
    // Each scene is loaded anew and waited for, as a sound that plays in one scene proves nothing
    // about the other.
    for (const int scene : {QuelborStatics::LobbyScene(), QuelborStatics::LevelScene()}) {
        QuelborStatics::LoadScene(scene);
        ASSERT_TRUE(game->WaitUntilReady());
        for (const char* sound : {BUBBLE, PUT_BACK, SHOW_REWARD, SHOW_WIN, CLICK, COLLECT, MAGIC_WAND}) {
            EXPECT_TRUE(Tavrik::Audio::PlaySound(sound)) << sound << " in scene " << scene;
        }
    }
}

TEST_F(ShippedData, EveryEffectThatTheCodeSpawnsHasAPool) {
    using namespace Quelbor::Constants::VFX;
    // The tags are listed by hand; a new effect is covered only once it is added here.
    for (const char* tag :
         {VFX_Visual_Wand, VFX_Visual_Hammer, VFX_Visual_Shuffle, VFX_BigVisual_Hammer, VFX_BigVisual_MoreTime,
          VFX_BigVisual_XPBoost, VFX_ExplodePickup, VFX_MergePickup, VFX_MergeTextWow, VFX_WAND_BOOM}) {
        EXPECT_TRUE(SpawnEffect(tag)) << tag;
    }
}

}  // namespace
}  // namespace Testing
