/*
 * Builds the player's record and puts it in order before use. Load takes the encrypted record, or
 * the one from New when none is stored, and sends either through ValidateUserData. New called
 * directly skips that pass, so its player name is still empty.
 */
#include "game/Scripts/General/UserData.h"

#include <algorithm>

#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "toolkit/Scripts/General/Persistence.h"

namespace Quelbor {

using namespace Tavrik;
using namespace Constants::Inventory;

namespace {

constexpr auto kFirstPicture = "UK";

Item FullLives() {
    return {TYPE_RESOURCE, UID_LIFE, QuelborConfigs::GetHealthConfig().maxLives};
}

void ValidateUserData(UserData& o_data) {
    if (o_data.playerName.empty()) o_data.playerName = UserData::kDefaultName;

    // Only a record that was damaged or edited needs the rest.
    o_data.level = std::clamp(o_data.level, 0, UserData::kMaxLevel);
    // A stored streak of 7 comes back as 3, and one of -1 as 0.
    o_data.winStreak = std::clamp(o_data.winStreak, 0, UserData::kMaxWinStreak);
    // A picture that is not among the configured countries is replaced, which also covers an empty
    // one unless the configs list it.
    if (std::ranges::count(QuelborConfigs::GetAllCountriesForPack(), o_data.picture) == 0) {
        o_data.picture = kFirstPicture;
    }
    // Without a life entry the player gets a full set, the same as in a new record.
    if (!o_data.inv.Get(TYPE_RESOURCE, UID_LIFE)) o_data.inv.Add(FullLives());
    // The amounts are changed in place, through the pointers the store holds.
    for (const auto& [type, items] : *o_data.inv.Data()) {
        for (const auto& [id, item] : items) item->amount = std::max(item->amount, 0);
    }
}

}  // namespace

UserData UserData::Load() {
    const std::optional<UserData> stored = Persistence::GetEncrypted<UserData>(Constants::SaveKeys::USER_DATA);
    UserData data = stored ? *stored : New();
    ValidateUserData(data);
    return data;
}

UserData UserData::New() {
    UserData data;
    data.inv.Add(QuelborConfigs::GetInitialInventory());
    data.inv.Add(FullLives());
    data.picture = kFirstPicture;
    return data;
}

void UserData::DescribeSaved(SavedFields& a_fields) {
    a_fields.SkipNulls()
        .Add("inv", inv)
        .Add("stats", stats)
        .Add("level", level)
        .Add("winStreak", winStreak)
        .Add("timeUntilHealthRestored", timeUntilHealthRestored)
        .Add("timeUntilInfLives", timeUntilInfLives)
        .Add("lastLogin", lastLogin)
        .Add("picture", picture)
        .Add("playerName", playerName);
}

}  // namespace Quelbor
