#include "game/Scripts/Gameplay/Tutorial/TutorialManager.h"

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/UI/GameUI/GameUI.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(TutorialManager);

Task<> TutorialManager::OnLevelStarted(int a_lvl) {
    if (a_lvl == 0) MergeGameMode::Instance()->GetGameUI().HideUI();
    co_return;
}

}  // namespace Quelbor
