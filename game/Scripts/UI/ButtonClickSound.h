#pragma once

#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"

namespace Quelbor {

/// Makes the button of its object click.
class ButtonClickSound final : public Tavrik::UIButtonClick {
private:
    void OnButtonClick() override;
};

}  // namespace Quelbor
