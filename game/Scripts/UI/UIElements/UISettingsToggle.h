#pragma once

#include <array>
#include <functional>

#include "engine/scene/Component.h"

namespace Quelbor {

/// A switch of the settings. Its listener decides what a tap does, and tells it what to show.
class UISettingsToggle final : public Engine::Component {
public:
    void AddNewListener(const Engine::Tracked& a_owner, std::function<void()> a_action);
    void RefreshButton(bool a_isOn);
    /// Shows the state that it has.
    void OnClick();

    void Describe(Engine::Fields& a_fields) override;

private:
    std::array<Engine::Ref<Engine::SceneObject>, 2> m_onOffObjects;  ///< Off and on.
    bool m_isOn = false;
};

}  // namespace Quelbor
