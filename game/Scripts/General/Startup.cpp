#include "game/Scripts/General/Startup.h"

#include "services/analytics/ProductAnalyticsComp.h"

namespace Quelbor {

Engine::ApplicationSettings MakeSettings(const std::filesystem::path& a_assetFolder) {
    return {.identifier = "com.orvane.quelbor",
            .version = QUELBOR_VERSION,
            .assetFolders = {a_assetFolder},
            .beforeFirstScene = &OrvaneAnalytics::ProductAnalyticsComp::Activate};
}

}  // namespace Quelbor
