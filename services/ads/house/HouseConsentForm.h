#pragma once

#include "engine/ui/Button.h"

namespace Orvane {

/// Asks whether adverts may be personalised, and keeps the answer in the store.
class HouseConsentForm final : public Engine::Component {
public:
    static constexpr const char* kAnswerKey = "AdConsent";

    void Describe(Engine::Fields& a_fields) override;

    Engine::Event<> e_onAnswered;

private:
    void OnCreate() override;
    void Answer(bool a_accepted);

    Engine::Ref<Engine::Button> m_acceptButton;
    Engine::Ref<Engine::Button> m_declineButton;
};

}  // namespace Orvane
