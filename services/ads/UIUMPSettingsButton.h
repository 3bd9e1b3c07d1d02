#pragma once

#include "engine/ui/Button.h"

namespace Orvane {

/// Makes the button on its object open the consent form, and hides it where no consent is asked for.
class UIUMPSettingsButton final : public Engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUMPButtonClick();

    Engine::Ref<Engine::Button> m_button;
};

}  // namespace Orvane
