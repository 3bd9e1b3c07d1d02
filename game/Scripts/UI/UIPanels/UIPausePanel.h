#pragma once

#include "game/Scripts/UI/UIPanels/UISettingsPanel.h"

namespace Quelbor {

/// The settings over a paused level, with a way out of it.
class UIPausePanel final : public UISettingsPanel {
public:
    /// Resumes play, unless the close is dropped.
    void Close() override;

    void Describe(Engine::Fields& a_fields) override;

private:
    void AwakeRoutine() override;

    Engine::Ref<Engine::Button> m_quitButton;
    Engine::Ref<Engine::Button> m_resumeButton;  ///< A second close button.
};

}  // namespace Quelbor
