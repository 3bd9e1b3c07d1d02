#include "game/Scripts/UI/LobbyUI/UICompanion.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/General/QuelborStatics.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UICompanion);

void UICompanion::Dress(std::string_view a_playerCountry, std::string_view a_standIn) {
    const std::string_view country = m_country == a_playerCountry ? a_standIn : m_country;
    QuelborStatics::LoadPickupIcon(m_flag, country);
    QuelborStatics::LoadHatIcon(m_hat, country);
}

void UICompanion::Describe(Fields& a_fields) {
    a_fields.Required("m_country", m_country);
    a_fields.Required("m_flag", m_flag);
    a_fields.Required("m_hat", m_hat);
}

}  // namespace Quelbor
