/*
 * Offers the tunable data through static accessors, so callers need not hold an instance. The
 * values are private fields that Describe fills, and the accessors only read them through a const
 * reference. Answers that may be absent come as a pointer or an optional and have to be tested.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Configs/BoostsConfig.h"
#include "game/Scripts/Configs/HealthConfig.h"
#include "game/Scripts/Configs/LevelProgressConfig.h"
#include "game/Scripts/Configs/LevelsConfig.h"
#include "game/Scripts/Configs/ShelvesConfig.h"
#include "game/Scripts/Configs/ShopConfig.h"
#include "toolkit/Scripts/General/Configs.h"

namespace Quelbor {

// A declaration is enough here, since this header only refers to a User.
class User;

/// The game's tunable data. Its accessors expect it to be there, unless they can answer none.
class QuelborConfigs final : public Tavrik::Configs {
public:
    // The threshold itself is included: GameInstance allows interstitials from this level on.
    static int InterStartsAfterLvl();
    static int WinStreakOpenAtLvl();
    static const std::vector<Tavrik::Item>& GetInitialInventory();
    static const HealthConfig& GetHealthConfig();
    static const Tavrik::Item& GetFullLivesPrice();
    // None while the configuration is absent.
    static const Tavrik::Item* GetProfileIconPrice();

    /// The boost with its strength as the amount.
    static std::optional<Tavrik::Item> GetBoostData(std::string_view a_uid);
    static std::string GetRandomBoost();
    // True picks the price of a start boost, false that of any other.
    static const Tavrik::Item& GetBuyBoostPrice(bool a_isStartBoost);
    static bool IsUnlocked(std::string_view a_uid, int a_level, int& o_unlocksAt);

    static const std::vector<ShopItemData>& GetShopProducts();
    // None while the configuration is absent, whereas GetShopProducts treats that as fatal.
    static const ShopItemData* GetShopProduct(std::string_view a_uid);

    static const LevelsConfig& GetLevelsConfig();
    static DifficultyData GenerateDifficultyForLevel(int a_level);
    /// None after the tutorial.
    static const Tavrik::Item* GetTutorialItems(int a_lvl);
    // The position in the list is the level, counted from 0.
    static const std::vector<Tavrik::Item>& GetTutorialItems();
    static std::vector<Tavrik::Item> GetChestRewards();
    /// Seconds that a player gets for going on after a time-out.
    static float GetExtraTimeOnTimesup() { return 120; }
    static Engine::Material GetMaterialFor(bool a_active, bool a_unknown);

    static void GetProgressRewardByXP(int a_xp, int& o_lvl, std::optional<Tavrik::Item>& o_item);
    static double GetLevelProgressTime();
    static int GetProgressMax(int a_lvl);

    static std::vector<std::string> GetAllCountriesForPack();
    static std::string GetRandomCountry();
    /// The first country whose hat the player lacks.
    static std::optional<std::string> GetHatByOrder(const User& a_user);

    void Describe(Engine::Fields& a_fields) override;

private:
    // Ends in a fatal error without a configuration, so the accessors use the reference untested.
    static const QuelborConfigs& Self();

    BoostsConfig boostsConfig;
    LevelProgressConfig levelProgressConfig;
    std::vector<Tavrik::Item> initialInventory;
    ShopConfig shopConfig;
    ShelvesConfig shelvesConfig;
    HealthConfig healthConfig;
    LevelsConfig levelsConfig;
    // The pool for random picks; its order is also the order in which GetHatByOrder offers hats.
    std::vector<std::string> allCountries;
    Tavrik::Item fullLivesPrice;
    Tavrik::Item profilePicturePrice;
    // Describe requires this field and the next, so the zeros are only starting values.
    int winStreakOpenAtLvl = 0;
    int interStartsAfterLvl = 0;
};

}  // namespace Quelbor
