#pragma once

#include "game/Scripts/General/TheGameMode.h"

namespace Quelbor {

/// The lobby's game mode, which adds nothing to the common start.
class LobbyGameMode final : public TheGameMode {};

}  // namespace Quelbor
