/*
 * Answers questions about the tunable data by passing them on to the config parts that Describe
 * reads in. Access goes through Self, which treats a missing configuration as fatal; the profile
 * icon price and the single shop product test Exist first and answer null instead. What comes back
 * by reference or pointer from the fields lies inside the configuration and lasts only as long as
 * it does.
 */
#include "game/Scripts/General/QuelborConfigs.h"

#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/User.h"
#include "toolkit/Scripts/Utils/Helpers/Lists.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(QuelborConfigs);

int QuelborConfigs::InterStartsAfterLvl() {
    return Self().interStartsAfterLvl;
}

int QuelborConfigs::WinStreakOpenAtLvl() {
    return Self().winStreakOpenAtLvl;
}

const std::vector<Item>& QuelborConfigs::GetInitialInventory() {
    return Self().initialInventory;
}

const HealthConfig& QuelborConfigs::GetHealthConfig() {
    return Self().healthConfig;
}

const Item& QuelborConfigs::GetFullLivesPrice() {
    return Self().fullLivesPrice;
}

const Item* QuelborConfigs::GetProfileIconPrice() {
    // The test has to come before Self, which would end in a fatal error where null is wanted.
    return Exist() ? &Self().profilePicturePrice : nullptr;
}

std::optional<Item> QuelborConfigs::GetBoostData(std::string_view a_uid) {
    return Self().boostsConfig.GetData(a_uid);
}

std::string QuelborConfigs::GetRandomBoost() {
    return Self().boostsConfig.GetRandom();
}

const Item& QuelborConfigs::GetBuyBoostPrice(bool a_isStartBoost) {
    return a_isStartBoost ? Self().boostsConfig.startBoostPrice : Self().boostsConfig.boostPrice;
}

bool QuelborConfigs::IsUnlocked(std::string_view a_uid, int a_level, int& o_unlocksAt) {
    return Self().boostsConfig.IsUnlocked(a_uid, a_level, o_unlocksAt);
}

const std::vector<ShopItemData>& QuelborConfigs::GetShopProducts() {
    return Self().shopConfig.shopItems;
}

const ShopItemData* QuelborConfigs::GetShopProduct(std::string_view a_uid) {
    return Exist() ? Self().shopConfig.GetProductByUID(a_uid) : nullptr;
}

const LevelsConfig& QuelborConfigs::GetLevelsConfig() {
    return Self().levelsConfig;
}

DifficultyData QuelborConfigs::GenerateDifficultyForLevel(int a_level) {
    return GetLevelsConfig().GenerateDifficultyForLevel(a_level);
}

const Item* QuelborConfigs::GetTutorialItems(int a_lvl) {
    const std::vector<Item>& items = GetTutorialItems();
    // The position in the list is the level. With 3 items, levels 0 to 2 have one, while -1 and 3
    // give none. std::ssize is signed, so a negative level is not turned into a huge number by the
    // comparison.
    return a_lvl >= 0 && a_lvl < std::ssize(items) ? &items[a_lvl] : nullptr;
}

const std::vector<Item>& QuelborConfigs::GetTutorialItems() {
    return GetLevelsConfig().tutorialItems;
}

std::vector<Item> QuelborConfigs::GetChestRewards() {
    return GetLevelsConfig().GetChestRewards();
}

Material QuelborConfigs::GetMaterialFor(bool a_active, bool a_unknown) {
    const auto& materials = Self().shelvesConfig.materials;
    // Being inactive outweighs being unknown: a_unknown is looked at only when a_active is true.
    if (!a_active) return materials[ShelvesConfig::Inactive];
    return materials[a_unknown ? ShelvesConfig::ActiveUnknown : ShelvesConfig::Active];
}

void QuelborConfigs::GetProgressRewardByXP(int a_xp, int& o_lvl, std::optional<Item>& o_item) {
    Self().levelProgressConfig.GetProgressRewardByXP(a_xp, o_lvl, o_item);
}

double QuelborConfigs::GetLevelProgressTime() {
    return Self().levelProgressConfig.GetLevelProgressTime();
}

int QuelborConfigs::GetProgressMax(int a_lvl) {
    return Self().levelProgressConfig.GetProgressMax(a_lvl);
}

std::vector<std::string> QuelborConfigs::GetAllCountriesForPack() {
    // Returns a copy, so a caller may shuffle or shorten its list without touching the
    // configuration.
    return Self().allCountries;
}

std::string QuelborConfigs::GetRandomCountry() {
    return ExtensionMethods::Random(Self().allCountries);
}

std::optional<std::string> QuelborConfigs::GetHatByOrder(const User& a_user) {
    // Walks in the order of the config list, so reordering it changes which hat comes next. With
    // A, B and C listed and only A owned, the answer is B.
    for (const std::string& country : Self().allCountries) {
        if (!a_user.Has(Constants::Inventory::TYPE_HAT, country, 1)) return country;
    }
    // Reached when the player owns a hat for every listed country, and also when the list is
    // empty.
    return std::nullopt;
}

// Ties each field to its name in the data. A name changed here has to change there too, and a new
// field needs a line of its own or it keeps its default.
void QuelborConfigs::Describe(Fields& a_fields) {
    a_fields.Required("boostsConfig", boostsConfig);
    a_fields.Required("levelProgressConfig", levelProgressConfig);
    a_fields.Required("initialInventory", initialInventory);
    a_fields.Required("shopConfig", shopConfig);
    a_fields.Required("shelvesConfig", shelvesConfig);
    a_fields.Required("healthConfig", healthConfig);
    a_fields.Required("levelsConfig", levelsConfig);
    a_fields.Required("allCountries", allCountries);
    a_fields.Required("fullLivesPrice", fullLivesPrice);
    a_fields.Required("profilePicturePrice", profilePicturePrice);
    a_fields.Required("winStreakOpenAtLvl", winStreakOpenAtLvl);
    a_fields.Required("interStartsAfterLvl", interStartsAfterLvl);
}

const QuelborConfigs& QuelborConfigs::Self() {
    // The cast gives null when nothing is loaded and also when the object found is of another
    // class, so one test covers both.
    const auto* configs = dynamic_cast<const QuelborConfigs*>(Find());
    if (!configs) Log::Fatal("The game's configuration was read before it was loaded");
    return *configs;
}

}  // namespace Quelbor
