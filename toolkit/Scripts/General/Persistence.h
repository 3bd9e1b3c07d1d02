#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "toolkit/Scripts/General/Constants.h"
#include "toolkit/Scripts/Utils/Saving/DateText.h"
#include "toolkit/Scripts/Utils/Saving/SavedForm.h"

/// The toolkit's access to the key-value store: settings, times, the player's visits and scrambled saves.
namespace Tavrik::Persistence {

/// The forms in which times are stored.
inline constexpr std::string_view DTFormat = "MM/dd/yyyy HH:mm";
inline constexpr std::string_view DTFormatSec = "MM/dd/yyyy HH:mm:ss";

Constants::ELang ELang();
void SetELang(Constants::ELang a_lang);

int Vibration();
void SetVibration(int a_value);
int Sounds();
void SetSounds(int a_value);
int BGMusic();
void SetBGMusic(int a_value);

bool IsFirstTimePlaying();
/// The minute of the last counted visit.
Engine::LocalTime GetLastActiveTime();
/// Counts a visit in that hour of the day, unless the last one was under half an hour ago.
void AddVisitedTime(Engine::LocalTime a_time);
/// The earliest hour of the day with the most visits; 11 before the first.
int GetMostVisitedTime();

/// A UTC time goes in through `DateText::WithoutZone`.
void SaveTimeToPersist(std::string_view a_key, Engine::LocalTime a_time, bool a_saveSeconds);
/// These give `DateText::kNoTime` for what is missing or does not parse.
Engine::LocalTime GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds);
Engine::LocalTime GetTimeFromPersist(std::string_view a_text, bool a_saveSeconds);

namespace Detail {

void SaveJson(std::string_view a_key, std::string_view a_json);
/// Offers the key's JSON texts in turn until `a_read` finds no problem with one.
void ReadJson(std::string_view a_key, const std::function<void(std::string_view, std::string& o_problem)>& a_read);

}  // namespace Detail

/// Stores the value's saved form, scrambled, under the key with "_cr" appended, and deletes a plain entry of the key.
template <class T>
void SaveEncrypted(std::string_view a_key, const T& a_data) {
    Detail::SaveJson(a_key, SavedForm::Write(a_data));
}

/// A plain entry from before saves were scrambled comes first. An entry that does not read logs one error.
template <class T>
std::optional<T> GetEncrypted(std::string_view a_key) {
    std::optional<T> value;
    Detail::ReadJson(
        a_key, [&](std::string_view a_json, std::string& o_problem) { value = SavedForm::Read<T>(a_json, o_problem); });
    return value;
}

template <class T>
T GetEncrypted(std::string_view a_key, T a_defaultValue) {
    return GetEncrypted<T>(a_key).value_or(std::move(a_defaultValue));
}

}  // namespace Tavrik::Persistence
