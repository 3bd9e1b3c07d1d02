#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Tavrik::Utils {

void OpenURL(const std::string& a_url);
void OpenTermsAndPrivacyUrl();
void OpenGameStoreUrl();
void OpenInstagramUrl();

/// Keeps the screen awake, and silences the log in a release build.
void SleepAndLogDisable();
Engine::Task<> LoadConfigPrefab(Engine::Ref<Engine::SceneObject> a_parent);

}  // namespace Tavrik::Utils
