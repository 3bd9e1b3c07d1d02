/*
 * Passes the lobby's BeginPlay on to the three resource counters, which the scene has to supply,
 * since all are required fields.
 */
#include "game/Scripts/UI/LobbyUI/UIHeader.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIHeader);

void UIHeader::BeginPlay() {
    m_hardView->BeginPlay();
    m_softView->BeginPlay();
    m_livesView->BeginPlay();
}

void UIHeader::Describe(Fields& a_fields) {
    a_fields.Required("m_hardView", m_hardView);
    a_fields.Required("m_softView", m_softView);
    a_fields.Required("m_livesView", m_livesView);
}

}  // namespace Quelbor
