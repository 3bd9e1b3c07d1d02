/*
 * Stores the player's answer to the personalisation question, then destroys the form's object and
 * raises e_onAnswered.
 */
#include "services/ads/house/HouseConsentForm.h"

#include "engine/assets/Fields.h"
#include "engine/storage/Store.h"

namespace Orvane {

using namespace Engine;

ENGINE_COMPONENT(HouseConsentForm);

void HouseConsentForm::Describe(Fields& a_fields) {
    a_fields.Required("m_acceptButton", m_acceptButton);
    a_fields.Required("m_declineButton", m_declineButton);
}

void HouseConsentForm::OnCreate() {
    m_acceptButton->e_onClick.Subscribe(*this, [this] { Answer(true); });
    m_declineButton->e_onClick.Subscribe(*this, [this] { Answer(false); });
}

void HouseConsentForm::Answer(bool a_accepted) {
    // A refusal is stored as 0 rather than left out, because HouseMediation::Initialize tests only
    // whether the key exists. The write comes before the event, so handlers can already read the
    // answer.
    Store::SetInt(kAnswerKey, a_accepted ? 1 : 0);
    Object().Destroy();
    e_onAnswered.Raise();
}

}  // namespace Orvane
