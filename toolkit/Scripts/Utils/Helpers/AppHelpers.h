#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Tavrik {

/// The pages that the game links to, as Resources/WebAddresses.json sets them.
struct WebAddresses {
    /// With example addresses for a game that has no such file.
    static WebAddresses Load();

    void Describe(Engine::Fields& a_fields);

    std::string termsAndPrivacy = "https://example.com/terms";
    std::string socialPage = "https://example.com/social";
    std::string publisherPrivacy = "https://example.com/privacy";
};

namespace Utils {

void OpenURL(const std::string& a_url);
void OpenTermsAndPrivacyUrl();
void OpenGameStoreUrl();
void OpenInstagramUrl();

/// Keeps the screen awake, and silences the log in a release build.
void SleepAndLogDisable();
Engine::Task<> LoadConfigPrefab(Engine::Ref<Engine::SceneObject> a_parent);

}  // namespace Utils

}  // namespace Tavrik
