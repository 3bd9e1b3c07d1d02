#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"
#include "toolkit/Scripts/Utils/Saving/SavedFields.h"

namespace Tavrik {

/// Named numbers and texts. An empty name holds nothing, and a missing one reads as 0 or as empty.
struct StatsData {
    static StatsData New();

    /// The setters give what is stored afterwards.
    float SetFloatStat(std::string_view a_id, float a_newValue);
    std::string SetStringStat(std::string_view a_id, std::string a_newValue);
    float DeltaStat(std::string_view a_id, float a_delta) { return SetFloatStat(a_id, GetFloat(a_id) + a_delta); }
    float GetFloat(std::string_view a_id) const;
    std::string GetString(std::string_view a_id) const;

    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("fData", fData).Add("sData", sData); }

    std::optional<OrderedMap<float>> fData;
    std::optional<OrderedMap<std::string>> sData;
};

/// Keeps named statistics and saves them scrambled. It stores nothing before `BeginPlay`.
class Stats final : public Engine::Component {
public:
    /// New data when none is saved.
    static StatsData Load(std::string_view a_saveKey);

    void BeginPlay(std::string a_saveKey);
    void BeginPlay(std::optional<StatsData> a_data);
    void Save() const;

    /// The setters give what is stored afterwards.
    float Set_FLOAT(std::string_view a_key, float a_value);
    int Set_INT(std::string_view a_key, int a_value);
    std::string Set_STRING(std::string_view a_key, std::string a_value);
    /// To the second.
    Engine::LocalTime Set_DT(std::string_view a_key, Engine::LocalTime a_value);

    float Get_FLOAT(std::string_view a_key) const { return data ? data->GetFloat(a_key) : 0; }
    /// The nearest whole number; a half goes to the even one.
    int Get_INT(std::string_view a_key) const;
    std::string Get_STR(std::string_view a_key) const { return data ? data->GetString(a_key) : ""; }
    Engine::LocalTime Get_DT(std::string_view a_key) const;

    std::optional<StatsData> data;

private:
    std::string m_saveKey;
};

}  // namespace Tavrik
