#pragma once

#include <string_view>

namespace Tavrik::Constants {

/// The names are also the language codes. The values are stored.
enum class ELang { NONE, EN, RU, TR, ES, PT, ID, FR, JA, IT, DE, HI, ZH, KO };

/// The toolkit's entries in the key-value store.
namespace SaveKeys {

inline constexpr std::string_view USER_KEY = "GV730XMTM";
inline constexpr std::string_view LANG = "LANG";
inline constexpr std::string_view VISITED_TIME = "VISITED_TIME";
inline constexpr std::string_view LAST_ACTIVE_TIME = "LAST_ACTIVE_TIME";
inline constexpr std::string_view QUESTS = "QUESTS";

}  // namespace SaveKeys

}  // namespace Tavrik::Constants
