/*
 * Gathers application-wide helpers: opening web and store pages, setting sleep and logging, and
 * loading the configuration prefab.
 */
#include "toolkit/Scripts/Utils/Helpers/AppHelpers.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "toolkit/Scripts/Utils/WebAddresses.h"

namespace Tavrik::Utils {

using namespace Engine;

void OpenURL(const std::string& a_url) {
    Device::OpenUrl(a_url);
}

void OpenTermsAndPrivacyUrl() {
    OpenURL(WebAddresses::Load().termsAndPrivacy);
}

void OpenGameStoreUrl() {
    // The market scheme is handled by a store app on Android, which finds the page by the
    // application's identifier.
    OpenURL("market://details?id=" + Application::Settings().identifier);
}

void OpenInstagramUrl() {
    OpenURL(WebAddresses::Load().socialPage);
}

void SleepAndLogDisable() {
    Device::SetSleepAllowed(false);
#ifdef NDEBUG
    Log::SetEnabled(false);
#else
    Log::SetEnabled(true);
#endif
}

// The parent is held by value as a reference, since it is used only after the load has been
// awaited.
Task<> LoadConfigPrefab(Ref<SceneObject> a_parent) {
    if (SceneObject* configs = co_await Assets::InstantiateAsync("Assets/_Zelk/Prefabs/General/Configs.prefab")) {
        configs->SetParent(a_parent.Get(), EKeep::WorldPose);
    } else {
        Log::Error("Unable to load Confgis!");
    }
}

}  // namespace Tavrik::Utils
