/*
 * Runs the boot as a chain in which one link starts the next: device settings, texts, adverts,
 * loading bar, then the user and the first scene. After that it is where screens reach the user,
 * the lives and the adverts. The first two are components on its own object, and the adverts sit
 * behind the advert manager. Losing focus saves the game.
 */
#include "game/Scripts/General/GameInstance.h"

#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/FakeLoadingRoutine.h"
#include "services/ads/AdsManager.h"
#include "toolkit/Scripts/General/Locale/Locale.h"
#include "toolkit/Scripts/Notifications/GameNotificationsManager.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using Orvane::AdsManager;

namespace {

constexpr int kFrameRate = 60;

}  // namespace

ENGINE_COMPONENT(GameInstance);

User* GameInstance::GetUser() {
    // Looked up on every call, because the component joins the object only at the end of the boot.
    return Exist() ? I().Object().Get<User>() : nullptr;
}

HealthManager* GameInstance::GetHealthManager() {
    return Exist() ? I().Object().Get<HealthManager>() : nullptr;
}

void GameInstance::Save() {
    TheGameMode::SaveGame();
}

bool GameInstance::ShowRewardedWithSubstitution(SceneObject& a_go, AdCallback a_callback,
                                                const std::string& a_placement) {
    if (!Exist()) return false;
    if (AdsManager::ShowRewardedWithSubstitution(a_go, std::move(a_callback), a_placement)) return true;
    QuelborStatics::ShowUIPopupMessage(Constants::SIDS::NO_ADS_AVAILABLE);
    return false;
}

bool GameInstance::TryShowInter(SceneObject& a_objectRef, AdCallback a_onAdDismissed, const std::string& a_placement) {
    // The level is tested first, so below the threshold no advert is asked for. With a threshold
    // of 5, level 4 answers false and level 5 tries.
    return TheGameMode::I().Level() >= QuelborConfigs::InterStartsAfterLvl() &&
           AdsManager::ShowInter(a_objectRef, std::move(a_onAdDismissed), a_placement) == AdsManager::EResultCode::OK;
}

void GameInstance::CheckAdsFree(bool a_has) {
    if (a_has) AdsManager::CancelAllAds(true, false);
    AdsManager::ToggleBanner(true, Orvane::EBannerPosition::BottomCenter);
}

void GameInstance::OnStart() {
    Device::SetSleepAllowed(false);
    // With vertical sync on, the display's rate would set the pace instead of the target below.
    Device::SetVSync(false);
    Device::SetTargetFrameRate(kFrameRate);

    if (Locale* locale = Object().Get<Locale>()) {
        // Without its texts the game still plays, so the result does not matter.
        locale->Init([this](bool) { StartRoutine(WaitForAdverts()); });
    } else {
        Log::Error("Unable to init LOCALE!");
    }
}

void GameInstance::OnFocus(bool a_focused) {
    // An app in the background can be ended without notice, so the save happens on leaving.
    if (!a_focused) Save();
}

void GameInstance::OnDestroy() {
    // Either component may still be missing if the game closes during the boot.
    if (User* user = Object().Get<User>()) user->EndPlay();
    if (HealthManager* health = Object().Get<HealthManager>()) health->EndPlay();
}

Task<> GameInstance::WaitForAdverts() {
    co_await WaitUntil(&AdsManager::Ready);
    if (auto* bar = Scenes::Find<FakeLoadingRoutine>()) {
        bar->StartLoading([this] { OnLoadingComplete(); });
    } else {
        OnLoadingComplete();
    }
}

void GameInstance::OnLoadingComplete() {
    if (auto* notifications = Object().Get<GameNotificationsManager>()) notifications->Initialize();
    // A user already on the object keeps its state; a new one has to begin before its level is
    // read.
    if (!GetUser()) Object().Add<User>().BeginPlay();
    // Level 0 goes straight into play, level 1 and above to the lobby.
    const bool isNewPlayer = GetUser()->GetUserData().level <= 0;
    QuelborStatics::LoadScene(isNewPlayer ? QuelborStatics::LevelScene() : QuelborStatics::LobbyScene());
}

}  // namespace Quelbor
