/*
 * Registers the leaderboard tab, which slides and activates as its base does.
 */
#include "game/Scripts/UIMenu/UIMenuPanel_Leaderboard.h"

namespace Quelbor {

ENGINE_COMPONENT(UIMenuPanel_Leaderboard);

}  // namespace Quelbor
