/*
 * Extends the settings window with a resume button and a quit button, and lets the level run again
 * when the window closes. Quitting first opens a confirmation panel on top.
 */
#include "game/Scripts/UI/UIPanels/UIPausePanel.h"

#include "engine/ui/Button.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIExitSurePanel.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(UIPausePanel);

void UIPausePanel::Close() {
    // Returning early here keeps the level paused while the window stays up.
    if (IsShowing() || IsClosing()) return;
    UISettingsPanel::Close();
    // Without a running level there is nothing to resume.
    if (MergeGameMode* level = MergeGameMode::Instance()) level->PauseGame(false);
}

void UIPausePanel::Describe(Fields& a_fields) {
    UISettingsPanel::Describe(a_fields);
    a_fields.Optional("m_quitButton", m_quitButton);
    a_fields.Optional("m_resumeButton", m_resumeButton);
}

void UIPausePanel::AwakeRoutine() {
    UISettingsPanel::AwakeRoutine();
    if (m_resumeButton) m_resumeButton->e_onClick.Subscribe(*this, &UIPausePanel::Close);
    if (m_quitButton) {
        m_quitButton->e_onClick.Subscribe(*this, [] { TheGameMode::I().GetUI().OpenPanel<UIExitSurePanel>(); });
    }
}

}  // namespace Quelbor
