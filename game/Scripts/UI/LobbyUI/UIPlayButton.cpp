/*
 * Labels the button for the coming level and, on a click, opens either the start panel or the
 * out-of-lives panel. Caption, difficulty and sprite are read once in BeginPlay, so another call
 * is needed for them to follow a change of level.
 */
#include "game/Scripts/UI/LobbyUI/UIPlayButton.h"

#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIOutOfLivesPanel.h"
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

ENGINE_COMPONENT(UIPlayButton);

void UIPlayButton::BeginPlay() {
    const bool isHard = TheGameMode::IsHard();
    m_levelText->SetText(QuelborStatics::LevelCaption(TheGameMode::I().Level()));
    m_hardText->SetText(Locale::GetText(isHard ? "SID_LEVEL_HARD" : "SID_LEVEL_NORM"));
    m_image->SetSprite(m_buttonVariants[isHard ? 1 : 0]);
}

void UIPlayButton::Describe(Fields& a_fields) {
    UIButtonClick::Describe(a_fields);
    a_fields.Required("m_levelText", m_levelText);
    a_fields.Required("m_hardText", m_hardText);
    a_fields.Required("m_image", m_image);
    a_fields.Required("m_buttonVariants", m_buttonVariants);
}

void UIPlayButton::OnButtonClick() {
    const TheGameMode& mode = TheGameMode::I();
    // Asked at the click and not in BeginPlay, since lives can run out or refill while the button
    // is on screen.
    if (mode.GetHealthManager().CanPlay()) {
        mode.GetUI().OpenPanel<UIStartGamePanel>();
    } else {
        mode.GetUI().OpenPanel<UIOutOfLivesPanel>();
    }
}

}  // namespace Quelbor
