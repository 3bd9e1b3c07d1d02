#pragma once

#include <functional>
#include <string>

#include "toolkit/Scripts/Utils/AManager.h"

namespace Quelbor {

class HealthManager;
class User;

/// Boots the game and carries the player's state through the whole run. Screens ask it for adverts.
class GameInstance final : public Tavrik::AManager<GameInstance> {
public:
    using AdCallback = std::function<void(bool a_success)>;

    /// None before the end of the boot.
    static User* GetUser();
    /// None before the first game mode has started.
    static HealthManager* GetHealthManager();
    static void Save();

    /// The callback runs only when this answers true; otherwise a toast says that there is no advert.
    static bool ShowRewardedWithSubstitution(Engine::SceneObject& a_go, AdCallback a_callback,
                                             const std::string& a_placement);
    /// The callback runs only when this answers true. The first levels have no interstitials.
    static bool TryShowInter(Engine::SceneObject& a_objectRef, AdCallback a_onAdDismissed,
                             const std::string& a_placement);
    /// Shows the banner, and switches interstitials off for a player who is free of adverts.
    static void CheckAdsFree(bool a_has);

private:
    bool DontDOnLoad() const override { return true; }
    void OnStart() override;
    void OnFocus(bool a_focused) override;
    void OnDestroy() override;

    Engine::Task<> WaitForAdverts();
    void OnLoadingComplete();
};

}  // namespace Quelbor
