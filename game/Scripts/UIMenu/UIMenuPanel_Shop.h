#pragma once

#include "game/Scripts/UIMenu/UIMenuPanel.h"

namespace Quelbor {

/// The shop's tab, which holds a shop panel that is never shown or closed as a window.
class UIMenuPanel_Shop final : public UIMenuPanel {
public:
    void BeginPlay() override;
};

}  // namespace Quelbor
