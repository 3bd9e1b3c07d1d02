#include "toolkit/Scripts/Utils/Helpers/AppHelpers.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace Tavrik {

using namespace Engine;

WebAddresses WebAddresses::Load() {
    constexpr std::string_view kFile = "Resources/WebAddresses.json";
    return Assets::FindFile(kFile) ? Assets::Load<WebAddresses>(kFile).value_or(WebAddresses{}) : WebAddresses{};
}

void WebAddresses::Describe(Fields& a_fields) {
    a_fields.Optional("termsAndPrivacy", termsAndPrivacy);
    a_fields.Optional("socialPage", socialPage);
    a_fields.Optional("publisherPrivacy", publisherPrivacy);
}

void Utils::OpenURL(const std::string& a_url) {
    Device::OpenUrl(a_url);
}

void Utils::OpenTermsAndPrivacyUrl() {
    OpenURL(WebAddresses::Load().termsAndPrivacy);
}

void Utils::OpenGameStoreUrl() {
    OpenURL("market://details?id=" + Application::Settings().identifier);
}

void Utils::OpenInstagramUrl() {
    OpenURL(WebAddresses::Load().socialPage);
}

void Utils::SleepAndLogDisable() {
    Device::SetSleepAllowed(false);
#ifdef NDEBUG
    Log::SetEnabled(false);
#else
    Log::SetEnabled(true);
#endif
}

Task<> Utils::LoadConfigPrefab(Ref<SceneObject> a_parent) {
    if (SceneObject* configs = co_await Assets::InstantiateAsync("Assets/_Zelk/Prefabs/General/Configs.prefab")) {
        configs->SetParent(a_parent.Get(), EKeep::WorldPose);
    } else {
        Log::Error("Unable to load Confgis!");
    }
}

}  // namespace Tavrik
