/*
 * Keeps two optional maps, one of numbers and one of texts, and stores whole numbers and times on
 * top of them. `Stats` passes calls on to its `data`, which is empty until one of the `BeginPlay`
 * overloads fills it; until then the setters drop their values. Changes stay in memory until
 * `Save` writes them under the key that `BeginPlay` chose.
 */
#include "toolkit/Scripts/General/Stats.h"

#include <cmath>

#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;

namespace {

constexpr float kPlaceholderValue = 123;

// The map is made at the first real write. An empty id returns before that, so it gives `T{}` and
// not the value passed in.
template <class T>
T SetStat(std::optional<OrderedMap<T>>& o_stats, std::string_view a_id, T a_value) {
    if (a_id.empty()) return {};
    if (!o_stats) o_stats.emplace();
    return (*o_stats)[a_id] = std::move(a_value);
}

template <class T>
T GetStat(const std::optional<OrderedMap<T>>& a_stats, std::string_view a_id) {
    const T* value = a_stats && !a_id.empty() ? a_stats->Find(a_id) : nullptr;
    return value ? *value : T{};
}

}  // namespace

StatsData StatsData::New() {
    StatsData stats;
    stats.SetFloatStat("Placeholder", kPlaceholderValue);
    stats.SetStringStat("DateTime_Created",
                        DateText::ToText(DateText::WithoutZone(WallClock::UtcNow()), Persistence::DTFormatSec));
    return stats;
}

float StatsData::SetFloatStat(std::string_view a_id, float a_newValue) {
    return SetStat(fData, a_id, a_newValue);
}

std::string StatsData::SetStringStat(std::string_view a_id, std::string a_newValue) {
    return SetStat(sData, a_id, std::move(a_newValue));
}

float StatsData::GetFloat(std::string_view a_id) const {
    return GetStat(fData, a_id);
}

std::string StatsData::GetString(std::string_view a_id) const {
    return GetStat(sData, a_id);
}

ENGINE_COMPONENT(Stats);

// The new data is only the fallback, so a loaded save keeps its own creation time.
StatsData Stats::Load(std::string_view a_saveKey) {
    return Persistence::GetEncrypted(a_saveKey, StatsData::New());
}

void Stats::BeginPlay(std::string a_saveKey) {
    m_saveKey = std::move(a_saveKey);
    data = Load(m_saveKey);
}

// Reads no save: without data it starts afresh, and the next `Save` writes under this fixed key.
void Stats::BeginPlay(std::optional<StatsData> a_data) {
    m_saveKey = "DefaultStatsSaveKey";
    data = std::move(a_data).value_or(StatsData::New());
}

void Stats::Save() const {
    if (data) Persistence::SaveEncrypted(m_saveKey, *data);
}

float Stats::Set_FLOAT(std::string_view a_key, float a_value) {
    return data ? data->SetFloatStat(a_key, a_value) : 0;
}

// The number is held as a float, which is exact only up to 16777216. Setting 16777217 stores and
// returns 16777216, which is why the result is read back.
int Stats::Set_INT(std::string_view a_key, int a_value) {
    Set_FLOAT(a_key, static_cast<float>(a_value));
    return Get_INT(a_key);
}

std::string Stats::Set_STRING(std::string_view a_key, std::string a_value) {
    return data ? data->SetStringStat(a_key, std::move(a_value)) : "";
}

// Reading the text back gives the caller the same value that a later `Get_DT` will.
LocalTime Stats::Set_DT(std::string_view a_key, LocalTime a_value) {
    Set_STRING(a_key, DateText::ToText(a_value, Persistence::DTFormatSec));
    return Get_DT(a_key);
}

int Stats::Get_INT(std::string_view a_key) const {
    return SaturatingCast(std::nearbyint(Get_FLOAT(a_key)));
}

LocalTime Stats::Get_DT(std::string_view a_key) const {
    return DateText::FromText(Get_STR(a_key), Persistence::DTFormatSec).value_or(DateText::kNoTime);
}

}  // namespace Tavrik
