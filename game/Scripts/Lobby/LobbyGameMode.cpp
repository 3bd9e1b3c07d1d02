/*
 * Declares the lobby's mode to the engine as a component.
 */
#include "game/Scripts/Lobby/LobbyGameMode.h"

namespace Quelbor {

ENGINE_COMPONENT(LobbyGameMode);

}  // namespace Quelbor
