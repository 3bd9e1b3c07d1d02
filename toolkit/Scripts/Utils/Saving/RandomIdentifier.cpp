#include "toolkit/Scripts/Utils/Saving/RandomIdentifier.h"

#include <string_view>

#include "engine/core/Random.h"

namespace Tavrik {

std::string NewRandomIdentifier() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string identifier = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : identifier) {
        if (place == 'x') place = kDigits[Engine::Random::Range(0, static_cast<int>(kDigits.size()))];
    }
    return identifier;
}

}  // namespace Tavrik
