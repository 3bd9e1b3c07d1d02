/*
 * Gives one spelling to the strings that tie the code to saved records, items, adverts, assets,
 * texts and sounds. The groups are namespaces because short names recur: TYPE_BOOST is an item
 * type under Inventory and an asset path under Path. The constants are plain character pointers,
 * so == between two of them compares addresses; one side has to be a string or string view for the
 * text to be compared. Being inline, each is a single object for the whole program.
 */
#pragma once

/// The game's fixed strings.
namespace Quelbor::Constants {

/// Keys of the key-value store.
namespace SaveKeys {
// The string, not the name, decides where a value is found. Changing a string leaves whatever was
// stored under the old key unread, while renaming the constant has no effect on saves.
inline constexpr auto INFINITES_END_TIME = "InfEndTime";
inline constexpr auto LEVEL_PROGRESS_TIME = "LevelProgressTime";
inline constexpr auto DAILY_BONUSES = "DailyBonuses";
inline constexpr auto DAILY_BONUSES_DATE = "DailyBonusesUpdateDate";
inline constexpr auto DAILY_BONUSES_INDEX = "DailyBonusesIdx";
inline constexpr auto QUESTS = "Quests";
inline constexpr auto LAST_ONLINE = "LastOnline";
inline constexpr auto LEVEL_DATA = "LevelData";
inline constexpr auto USER_DATA = "UserData";
inline constexpr auto TOGGLE_MUSIC = "ToggleMusic";
inline constexpr auto TOGGLE_SFX = "ToggleSFX";
inline constexpr auto TOGGLE_HAPTIC = "ToggleHaptic";
}  // namespace SaveKeys

namespace Scenes {
inline constexpr auto GAME = "Game";
}  // namespace Scenes

namespace Ads {
inline constexpr auto ADS = "ADS";
inline constexpr auto Adsfree = "ADSFREE";
}  // namespace Ads

/// Where an advert is shown.
namespace Placements {
// A placement given to GameInstance goes on to the advert manager unchanged, so this exact
// spelling is what arrives there.
inline constexpr auto PICTURE = "profile_picture";
inline constexpr auto EXTRA_REWARD_LVL_COMPLETE = "inter_after_fight";
inline constexpr auto ADD_MORE_TIME = "add_more_time";
inline constexpr auto SHOP_AD_RESOURCE = "shop_ad_resource";
inline constexpr auto AD_CHAIN = "ad_chain";
inline constexpr auto CLAIM_XP_X = "claim_xp";
inline constexpr auto ADD_LIVES = "add_lives";
inline constexpr auto START_BOOST = "add_3_start_boosts";
inline constexpr auto INTER = "inter";
}  // namespace Placements

/// Types and ids of items.
namespace Inventory {
inline constexpr auto TYPE_ITEM = "Item";
inline constexpr auto TYPE_RESOURCE = "Resource";
inline constexpr auto TYPE_BOOST = "Boost";
inline constexpr auto TYPE_PIC = "ProfilePic";
// QuelborConfigs looks for owned hats with this type and a country as the id.
inline constexpr auto TYPE_HAT = "Hat";
inline constexpr auto TYPE_ACCESSORY = "Accessory";
inline constexpr auto UID_SOFT = "SOFT";
inline constexpr auto UID_HARD = "HARD";
// Together with TYPE_RESOURCE this makes the item that HealthManager pays and adds as lives.
inline constexpr auto UID_LIFE = "LIFE";
inline constexpr auto UID_LIFE_INF = "INF_LIFE";
inline constexpr auto CHEST_PROGRESS = "CHEST_PROGRESS";
inline constexpr auto UID_SPECIAL_ITEM = "Item_30";
inline constexpr auto UID_XP = "XP";
inline constexpr auto UID_LPROGRESS_INGAME = "InGameLProgress";
inline constexpr auto UID_LPROGRESS = "LProgress";
inline constexpr auto AD = "AD";
}  // namespace Inventory

/// Pool tags and template addresses of effects.
namespace VFX {
inline constexpr auto VFX_Visual_Wand = "VFX_Visual_Wand";
inline constexpr auto VFX_Visual_Freeze = "VFX_Visual_Freeze";
inline constexpr auto VFX_Visual_Hammer = "VFX_Visual_Hammer";
inline constexpr auto VFX_Visual_Shuffle = "VFX_Visual_Shuffle";
inline constexpr auto VFX_BigVisual_Hammer = "VFX_BigVisual_Hammer";
inline constexpr auto VFX_BigVisual_MoreTime = "VFX_BigVisual_MoreTime";
inline constexpr auto VFX_BigVisual_XPBoost = "VFX_BigVisual_XPBoost";
inline constexpr auto VFX_ExplodePickup = "VFX_ExplodePickup";
inline constexpr auto VFX_MergePickup = "VFX_MergePickup";
inline constexpr auto VFX_MergeTextWow = "VFX_MergeTextWow";
// From here on the names differ from their strings, so the text cannot be guessed from the
// constant.
inline constexpr auto VFX_WAND_BOOM = "VFX_WandBoom";
inline constexpr auto PICKUP_VFX = "Pickup_VFX";
// The .prefab ending is part of the address; the tags above have none.
inline constexpr auto RES_VFX = "UIResVFXBunch.prefab";
inline constexpr auto RES_VFX_STAR = "UIResVFXBunch_Star.prefab";
inline constexpr auto RES_VFX_BP = "UIResVFXBunch_BP.prefab";
inline constexpr auto RES_VFX_PICKUP = "UIResVFXBunch_Pickups.prefab";
}  // namespace VFX

namespace UserStats {
inline constexpr auto TYPE_QUEST = "QUEST";
inline constexpr auto TYPE_STAT = "UserStat";
inline constexpr auto UID_KILLS = "Kills";
inline constexpr auto WINS = "Wins";
}  // namespace UserStats

/// Keys of localised texts.
namespace SIDS {
inline constexpr auto NO_PLACEHOLDERS = "SID_NO_PLACEHOLDERS";
inline constexpr auto NOT_ENOUGH_RESS = "SID_NOT_ENOUGH_RESS";
inline constexpr auto SMTH_WENT_WRONG = "SID_SMTH_WENT_WRONG";
// Shown by GameInstance when no rewarded advert could be started.
inline constexpr auto NO_ADS_AVAILABLE = "SID_NO_ADS_AVAILABLE";
inline constexpr auto UNLOCK_AT = "SID_UNLOCK_AT";
inline constexpr auto NO_PRODUCT = "SID_NO_PRODUCT";
inline constexpr auto LEVEL = "SID_LEVEL";
inline constexpr auto BUY = "SID_BUY";
inline constexpr auto OPENS_AT_LVL = "SID_OPENS_AT_LVL";
inline constexpr auto OPENS_LATER = "SID_OPENS_LATER";
}  // namespace SIDS

/// Asset addresses, and the atlases that sprite addresses begin with.
namespace Path {
inline constexpr auto POINTER_HAND = "PointerHand";
// Made of the atlas name in RES_ICON and, in brackets, a sprite name equal to the id under
// Inventory: Res and UID_SOFT give Res[SOFT]. The parts are written out by hand, so a changed id
// has to be changed here too.
inline constexpr auto SOFT_ICON = "Res[SOFT]";
inline constexpr auto HARD_ICON = "Res[HARD]";
inline constexpr auto XP_ICON = "Res[XP]";
inline constexpr auto RES_ICON = "Res";
inline constexpr auto SHOP_ICONS = "ShopAtlas";
inline constexpr auto TYPE_BOOST = "UI/BoostIcons";
inline constexpr auto TYPE_PROFILE_ICON = "UI/ProfileIcons";
// Taken from VFX and not written again, so both names keep one address. This needs VFX to be
// declared above Path.
inline constexpr auto RES_VFX = VFX::RES_VFX;
inline constexpr auto RES_VFX_STAR = VFX::RES_VFX_STAR;
inline constexpr auto UI_REWARD_ITEM_VIEW = "UIRewardItemView.prefab";
inline constexpr auto PICKUP_ICON = "PickupIcons";
inline constexpr auto PICKUP_ITEMS_ATLAS_0 = "Flags_0";
inline constexpr auto PICKUP_ITEMS_HATS_ATLAS_0 = "Hats_0";
inline constexpr auto PICKUP_ITEMS_ACCESSORY_ATLAS_0 = "Accessories_0";
inline constexpr auto AssetsPath = "Assets/_Quelbor/";
// Repeats the text of AssetsPath, so moving that folder means changing both lines.
inline constexpr auto ConfigsAssetPath = "Assets/_Quelbor/Prefabs/General/Configs.prefab";
}  // namespace Path

namespace Sounds {
inline constexpr auto BUBBLE = "Bubble";
// Name and string differ here: PUT_BACK stands for the sound called PutDown.
inline constexpr auto PUT_BACK = "PutDown";
inline constexpr auto SHOW_REWARD = "RewardPanel";
inline constexpr auto SHOW_WIN = "WinPanel";
inline constexpr auto CLICK = "Click";
inline constexpr auto COLLECT = "CollectSound";
inline constexpr auto MAGIC_WAND = "MagicWand";
}  // namespace Sounds

namespace Boosts {
inline constexpr auto HAMMER = "Hammer";
// Not the same id as HAMMER; comparing whole strings keeps the two apart.
inline constexpr auto START_HAMMER = "StartHammer";
inline constexpr auto SHUFFLE = "Shuffle";
inline constexpr auto FREEZE = "Freeze";
inline constexpr auto WAND = "Wand";
inline constexpr auto XP_BOOST = "XPBoost";
inline constexpr auto MORE_TIME = "MoreTime";
}  // namespace Boosts

}  // namespace Quelbor::Constants
