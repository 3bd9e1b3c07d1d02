#pragma once

#include <string>

#include "toolkit/Scripts/General/Items/ItemStore.h"
#include "toolkit/Scripts/Utils/Saving/DateText.h"

namespace Quelbor {

/// The player's saved record.
struct UserData {
    static constexpr int kMaxLevel = 999'999'999;
    static constexpr int kMaxWinStreak = 3;
    /// The name of a player who has given none.
    static constexpr const char* kDefaultName = "Player";

    /// The stored record, or a new one when there is none that reads. Values that make no sense are put right.
    static UserData Load();
    static UserData New();

    void DescribeSaved(Tavrik::SavedFields& a_fields);

    Tavrik::ItemStore inv;
    Tavrik::ItemStore stats;
    int level = 0;  ///< From 0; the player is shown one more.
    int winStreak = 0;
    int timeUntilHealthRestored = 0;                           ///< Seconds, counted from `lastLogin`.
    int timeUntilInfLives = 0;                                 ///< Likewise.
    Engine::UtcTime lastLogin = Tavrik::DateText::kNoUtcTime;  ///< The time of the last save.
    std::string picture;                                       ///< A country code.
    std::string playerName;
};

}  // namespace Quelbor
