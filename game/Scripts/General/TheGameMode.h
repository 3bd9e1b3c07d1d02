#pragma once

#include "game/Scripts/General/HealthManager.h"
#include "game/Scripts/General/User.h"
#include "toolkit/Scripts/General/Items/ItemWithPrice.h"
#include "toolkit/Scripts/Utils/AManager.h"

namespace Quelbor {

class UI;

/// Starts a scene of play, and is the way from its objects to the player, the lives and the windows.
class TheGameMode : public Tavrik::AManager<TheGameMode> {
public:
    /// Every fifth level is.
    static bool IsHard();
    /// Nothing is saved before the first level is won.
    static void SaveGame();

    virtual int Level() const;
    virtual bool HasAdsFree() const;

    /// These two are there from the game mode's start, which comes before that of the scene's screen.
    User& GetUser() const { return *m_user; }
    HealthManager& GetHealthManager() const { return *m_healthManager; }
    UI& GetUI() const;
    bool IsInitialized() const { return m_isInitialized; }

    /// Only pays; the caller grants the item.
    bool TryBuy(const Tavrik::ItemWithPrice& a_itemWithPrice, Engine::Vec3 a_position = {});
    /// Costs a life and the win streak.
    virtual void OnLeaveGame();
    /// Grants the chest's rewards at once, and shows them.
    void OpenChest();

    void Describe(Engine::Fields& a_fields) override;

protected:
    /// The scene's own part of the start, which runs under the overlay.
    virtual Engine::Task<> CustomRoutine();
    virtual void EndPlay();
    virtual void OnItemChangedEvent(const Tavrik::Item& /*a_current*/, int /*a_delta*/, bool /*a_newItem*/) {}

private:
    void OnStart() override;
    void OnDestroy() override;

    Engine::Task<> BeginPlay();
    void AttachPlayer();

    Engine::Ref<User> m_user;
    Engine::Ref<HealthManager> m_healthManager;
    Engine::Ref<UI> m_ui;
    bool m_isInitialized = false;
};

}  // namespace Quelbor
