#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Scripts/UIMenu/UIMenuPanel.h"

namespace Quelbor {

class UICompanion;
class UIPlayButton;

/// The home tab: the play button, and the player's countryball, which opens the profile, among its companions.
class UIMenuPanel_Home final : public UIMenuPanel {
public:
    void BeginPlay() override;
    void SetCountryball(std::string_view a_countryCode);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<UIPlayButton> m_playButton;
    Engine::Ref<Engine::Image> m_hat;
    Engine::Ref<Engine::Image> m_accessory;
    Engine::Ref<Engine::Image> m_flag;
    Engine::Ref<Engine::Button> m_button;
    std::vector<Engine::Ref<UICompanion>> m_companions;
};

}  // namespace Quelbor
