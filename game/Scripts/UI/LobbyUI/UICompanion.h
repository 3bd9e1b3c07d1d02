#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"

namespace Quelbor {

/// A small ball beside the player's on the home tab. It wears a country of its own, but never the player's.
class UICompanion final : public Engine::Component {
public:
    const std::string& Country() const { return m_country; }
    /// Its own country, or the stand-in while the player wears that one.
    void Dress(std::string_view a_playerCountry, std::string_view a_standIn);

    void Describe(Engine::Fields& a_fields) override;

private:
    std::string m_country;
    Engine::Ref<Engine::Image> m_flag;
    Engine::Ref<Engine::Image> m_hat;
};

}  // namespace Quelbor
