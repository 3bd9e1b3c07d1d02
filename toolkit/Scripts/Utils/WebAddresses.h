#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace Tavrik {

/// The pages that the game links to, as Resources/WebAddresses.json sets them.
struct WebAddresses {
    /// With example addresses for a game that has no such file.
    static WebAddresses Load();

    void Describe(Engine::Fields& a_fields);

    std::string termsAndPrivacy = "https://example.com/terms";
    std::string socialPage = "https://example.com/social";
    std::string publisherPrivacy = "https://example.com/privacy";
};

}  // namespace Tavrik
