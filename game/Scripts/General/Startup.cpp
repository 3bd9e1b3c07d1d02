/*
 * Fills in the settings the engine starts the game with, including a hook that activates analytics
 * and gives the house adverts their translator before the first scene.
 */
#include "game/Scripts/General/Startup.h"

#include "services/ads/house/HouseTexts.h"
#include "services/analytics/ProductAnalyticsComp.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

void StartServices() {
    OrvaneAnalytics::ProductAnalyticsComp::Activate();
    Orvane::HouseTexts::SetTranslator(&Locale::GetText);
}

}  // namespace

ApplicationSettings MakeSettings(const std::filesystem::path& a_assetFolder) {
    return {.identifier = "com.orvane.quelbor",
            .version = QUELBOR_VERSION,
            .assetFolders = {a_assetFolder},
            .beforeFirstScene = &StartServices};
}

}  // namespace Quelbor
