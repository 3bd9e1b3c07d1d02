#pragma once

#include "game/Scripts/UIMenu/UIMenuPanel.h"

namespace Quelbor {

/// The leaderboard's tab. The board on it runs by itself whenever it becomes active.
class UIMenuPanel_Leaderboard final : public UIMenuPanel {};

}  // namespace Quelbor
