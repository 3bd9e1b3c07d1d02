

/*
 * Drives the settings and pause panels by taps, as a player would, and checks what the taps
 * change: volumes, stored switches, opened pages and the time scale. Time::Scale() stands for the
 * pause throughout, 0 while play is held and 1 while it runs. OpenSettings needs a game that is
 * booted or restarted and on its way to the lobby.
 */
#include "game/Scripts/General/VibroController.h"
#include "game/Scripts/UI/UIPanels/UIExitSurePanel.h"
#include "game/Scripts/UI/UIPanels/UIPausePanel.h"
#include "services/ads/house/HouseConsentForm.h"
#include "tests/game/GameTest.h"
#include "toolkit/Scripts/General/Audio/Audio.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/WebAddresses.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using namespace Tavrik;

class Settings : public GameTest {
protected:
    void OpenSettings() {
        game->TapWhenReady("SettingsButton");
        ASSERT_TRUE(game->WaitForPanel<UISettingsPanel>());
    }
};

TEST_F(Settings, SwitchesActAtOnceAndAreRemembered) {
    Boot();
    OpenSettings();
    game->Tap("MusicSwitch");
    EXPECT_EQ(Audio::BGMusicVolume(), 0);
    // The sound is still on, so the music switch works on its own channel alone.
    EXPECT_EQ(Audio::SFXVolume(), 1);
    EXPECT_EQ(Persistence::GetEncrypted<int>("ToggleMusic"), 0);
    game->Tap("SoundSwitch");
    game->Tap("VibrationSwitch");
    EXPECT_EQ(Audio::SFXVolume(), 0);
    EXPECT_EQ(VibroController::VibroOnOff(), 0);

    ASSERT_TRUE(game->Relaunch());
    OpenSettings();
    const int taps = game->Platform().HapticTaps();
    for (const std::string name : {"MusicSwitch", "SoundSwitch", "VibrationSwitch"}) {
        EXPECT_TRUE(game->Find(name + "/Off")) << name;
        game->Tap(name);
        EXPECT_TRUE(game->Find(name + "/On") && !game->Find(name + "/Off")) << name;
    }
    // Vibration comes last in the loop and was off until then. The music and sound switches
    // therefore give no haptic tap, and turning vibration on gives the one.
    EXPECT_EQ(game->Platform().HapticTaps(), taps + 1);
    EXPECT_EQ(Audio::BGMusicVolume(), 1);
    EXPECT_EQ(Audio::SFXVolume(), 1);
}

TEST_F(Settings, ThePrivacyLinkClosesThePanelAndOpensThePageOnce) {
    Boot();
    OpenSettings();
    // The point is kept because the panel may be closing at the second tap, which has to land on
    // the same spot without looking the button up again.
    const Vec2 link = game->ToScreen(*game->Find("PrivacyButton"));
    game->Tap(link);
    game->Tap(link);
    game->Advance(1);
    EXPECT_THAT(game->Platform().OpenedUrls(), testing::ElementsAre(WebAddresses::Load().publisherPrivacy));
    EXPECT_FALSE(Scenes::Find<UISettingsPanel>());
}

TEST_F(Settings, TheConsentButtonIsThereOnlyWhereConsentIsAsked) {
    Boot();
    OpenSettings();
    EXPECT_FALSE(game->Find("UISettingsPanel/ConsentButton"));

    game->MoveToConsentRegion();
    game->Restart();
    // The form comes up before the game is ready, so it has to be accepted before the wait.
    game->TapWhenReady("Accept");
    ASSERT_TRUE(game->WaitUntilReady());
    OpenSettings();
    game->Tap("UISettingsPanel/ConsentButton");
    EXPECT_TRUE(game->AdvanceUntil([] { return Scenes::Find<Orvane::HouseConsentForm>(); }));
}

TEST_F(Settings, EveryWayOfClosingThePausePanelResumesPlay) {
    BootIntoLevel();
    StartPlaying();
    for (const char* button : {"CloseButton", "ResumeButton", "PrivacyButton"}) {
        game->TapWhenReady("PauseButton");
        ASSERT_TRUE(game->WaitForPanel<UIPausePanel>());
        EXPECT_EQ(Time::Scale(), 0);
        game->Tap(button);
        // No Advance comes between, so play has to be running again by the time Tap returns.
        EXPECT_EQ(Time::Scale(), 1) << button;
    }
}

TEST_F(Settings, ACloseThatIsDroppedDoesNotResumePlay) {
    BootIntoLevel();
    StartPlaying();
    const Vec2 pause = game->ToScreen(*game->Find("PauseButton"));
    game->Tap(pause);
    // A second tap on the same spot must not stack another panel; the child count below stays at
    // 1.
    game->Tap(pause);
    game->Advance(0.1);
    // Comes while the panel is still on its way in and is dropped. If it resumed time anyway, play
    // would run on behind an open panel.
    Ui().ClosePanel<UIPausePanel>();
    EXPECT_TRUE(game->WaitForPanel<UIPausePanel>());
    EXPECT_EQ(game->Find("Panels")->ChildCount(), 1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Settings, PlayStaysPausedWhenThePlayerDoesNotLeaveAfterAll) {
    BootIntoLevel();
    StartPlaying();
    game->Tap("PauseButton");
    game->TapWhenReady("QuitButton");
    ASSERT_TRUE(game->WaitForPanel<UIExitSurePanel>());
    // The path is needed because the pause panel has a CloseButton of its own.
    game->Tap("UIExitSurePanel/CloseButton");
    game->Advance(1);
    EXPECT_EQ(Time::Scale(), 0);
    game->Tap("ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Testing
