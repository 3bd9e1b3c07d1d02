/*
 * Plays the shared click sound each time the base class reports a click on the button.
 */
#include "game/Scripts/UI/ButtonClickSound.h"

#include "game/Scripts/General/Constants.h"
#include "toolkit/Scripts/General/Audio/Audio.h"

namespace Quelbor {

using namespace Tavrik;

ENGINE_COMPONENT(ButtonClickSound);

void ButtonClickSound::OnButtonClick() {
    Audio::PlaySound(Constants::Sounds::CLICK);
}

}  // namespace Quelbor
