/*
 * Reads and writes the toolkit's entries in the key-value store: integers for settings, text for
 * times, and a saved form for visits and game data. AddVisitedTime ties times and visits together,
 * as the last active time decides whether a visit counts and moves on only when one does. SaveJson
 * and ReadJson build the same key from a stored identifier and a fixed suffix, so a scrambled
 * entry reads only while that identifier stays the same.
 */
#include "toolkit/Scripts/General/Persistence.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Store.h"
#include "toolkit/Scripts/Utils/Saturating.h"
#include "toolkit/Scripts/Utils/Saving/RandomIdentifier.h"
#include "toolkit/Scripts/Utils/XOREncryption.h"

namespace Tavrik::Persistence {

using namespace Engine;

namespace {

namespace SaveKeys = Constants::SaveKeys;

constexpr std::string_view kVibrationKey = "VibrOnOff";
constexpr std::string_view kSoundsKey = "SFXOnOff";
constexpr std::string_view kMusicKey = "BGMusicOnOff";

/// Part of the save format, and no secret: with another suffix no player's save would read.
constexpr std::string_view kCryptoKeySuffix = "t4VrIk#s8Lf";

constexpr std::size_t kHoursInADay = 24;
constexpr int kDefaultVisitHour = 11;
constexpr std::chrono::minutes kTimeBetweenVisits{30};

/// The counted visits by hour of the day.
struct VisitedTimesWrapper {
    std::vector<int> visitedTimes = std::vector<int>(kHoursInADay);

    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("visitedTimes", visitedTimes); }
};

std::optional<VisitedTimesWrapper> ReadVisits() {
    // The problem is not logged: both callers treat missing or unreadable counts as no visits yet.
    std::string ignoredProblem;
    return SavedForm::Read<VisitedTimesWrapper>(Store::GetString(SaveKeys::VISITED_TIME), ignoredProblem);
}

void SetLastActiveTime() {
    SaveTimeToPersist(SaveKeys::LAST_ACTIVE_TIME, WallClock::LocalNow(), false);
}

std::string CryptoKey() {
    // The first use makes the identifier and stores it, so that later calls build the same key.
    if (!Store::Has(SaveKeys::USER_KEY)) Store::SetString(SaveKeys::USER_KEY, NewRandomIdentifier());
    return Store::GetString(SaveKeys::USER_KEY).append(kCryptoKeySuffix);
}

std::string ScrambledKey(std::string_view a_key) {
    return std::string{a_key} + "_cr";
}

}  // namespace

Constants::ELang ELang() {
    return static_cast<Constants::ELang>(Store::GetInt(SaveKeys::LANG));
}

void SetELang(Constants::ELang a_lang) {
    Store::SetInt(SaveKeys::LANG, static_cast<int>(a_lang));
}

int Vibration() {
    return Store::GetInt(kVibrationKey, 0);
}

void SetVibration(int a_value) {
    Store::SetInt(kVibrationKey, a_value);
}

int Sounds() {
    return Store::GetInt(kSoundsKey, 1);
}

void SetSounds(int a_value) {
    Store::SetInt(kSoundsKey, a_value);
}

int BGMusic() {
    return Store::GetInt(kMusicKey, 1);
}

void SetBGMusic(int a_value) {
    Store::SetInt(kMusicKey, a_value);
}

bool IsFirstTimePlaying() {
    return !Store::Has(SaveKeys::LAST_ACTIVE_TIME);
}

LocalTime GetLastActiveTime() {
    return GetTimeFromPersistByKey(SaveKeys::LAST_ACTIVE_TIME, false);
}

void AddVisitedTime(LocalTime a_time) {
    // The gap runs from the stored minute: a visit at 10:00:50 is kept as 10:00, so the next can
    // count from 10:30:00. The clock decides this, while a_time only picks the hour.
    if (WallClock::LocalNow() - GetLastActiveTime() < kTimeBetweenVisits) return;

    VisitedTimesWrapper visits = ReadVisits().value_or(VisitedTimesWrapper{});
    // A shorter list could put the index below out of range, so 24 zeros replace it and its old
    // counts are lost.
    if (visits.visitedTimes.size() < kHoursInADay) visits = {};
    // Taking off midnight leaves the time of day, and the division drops the minutes: 14:35 gives
    // 14.
    const auto hour = (a_time - std::chrono::floor<std::chrono::days>(a_time)) / std::chrono::hours{1};
    visits.visitedTimes[hour] = SaturatingAdd(visits.visitedTimes[hour], 1);
    Store::SetString(SaveKeys::VISITED_TIME, SavedForm::Write(visits));
    SetLastActiveTime();
}

int GetMostVisitedTime() {
    std::optional<VisitedTimesWrapper> visits = ReadVisits();
    if (!visits) return kDefaultVisitHour;
    std::vector<int>& counts = visits->visitedTimes;
    // Entries past the 24th stand for no hour and are cut off. max_element returns the first of
    // equal counts, so 3 visits at both 9 and 18 give 9.
    counts.resize(std::min(counts.size(), kHoursInADay));
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

void SaveTimeToPersist(std::string_view a_key, LocalTime a_time, bool a_saveSeconds) {
    Store::SetString(a_key, DateText::ToText(a_time, a_saveSeconds ? DTFormatSec : DTFormat));
}

LocalTime GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds) {
    return GetTimeFromPersist(Store::GetString(a_key), a_saveSeconds);
}

LocalTime GetTimeFromPersist(std::string_view a_text, bool a_saveSeconds) {
    const std::optional<LocalTime> time = DateText::FromText(a_text, a_saveSeconds ? DTFormatSec : DTFormat);
    if (!time && !a_text.empty()) Log::Info("Error parsing Time!");
    return time.value_or(DateText::kNoTime);
}

void Detail::SaveJson(std::string_view a_key, std::string_view a_json) {
    Store::SetString(ScrambledKey(a_key), XOREncryption::Encrypt(a_json, CryptoKey()));
    // A second copy of the game on a new install makes an identifier of its own, with which this entry would not read.
    Store::WriteAgain(SaveKeys::USER_KEY);
    // The plain entry goes only after the scrambled one is written. It has to go, since ReadJson
    // tries it first and would return the older data.
    if (Store::Has(a_key)) Store::Remove(a_key);
}

void Detail::ReadJson(std::string_view a_key, const std::function<void(std::string_view, std::string&)>& a_read) {
    const auto read = [&](std::string_view a_entry, const std::optional<std::string>& a_json) {
        // This text is what gets logged when unscrambling gave nothing, as a_read is not called
        // then.
        std::string problem = "not Base64, or not UTF-8 once unscrambled";
        if (a_json) a_read(*a_json, problem);
        if (!problem.empty()) Log::Error("The saved entry \"{}\" does not read: {}", a_entry, problem);
        return problem.empty();
    };
    const std::string plain = Store::GetString(a_key);
    // A plain entry that does not read falls through to the scrambled one. When both are missing,
    // a_read is not called and nothing is logged.
    if (!plain.empty() && read(a_key, plain)) return;
    const std::string scrambled = Store::GetString(ScrambledKey(a_key));
    if (!scrambled.empty()) read(ScrambledKey(a_key), XOREncryption::Decrypt(scrambled, CryptoKey()));
}

}  // namespace Tavrik::Persistence
