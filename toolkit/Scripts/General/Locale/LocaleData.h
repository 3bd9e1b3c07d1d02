#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Scripts/Utils/Saving/SavedFields.h"

namespace Tavrik {

/// One text of a language file.
struct LocaleEntry {
    std::string sid;
    std::string localeString;

    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("sid", sid).Add("localeString", localeString); }
};

/// The content of one language file.
struct LocaleData {
    std::string langCode;
    std::vector<std::optional<LocaleEntry>> data;

    std::string GetFileName(bool a_json) const { return "Locale_" + langCode + (a_json ? ".json" : ".bytes"); }
    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("langCode", langCode).Add("data", data); }
};

}  // namespace Tavrik
