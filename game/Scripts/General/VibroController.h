#pragma once

/// The haptic tap and the player's switch for it.
namespace Quelbor::VibroController {

/// 0 is off and any other value on.
int VibroOnOff();
void SetVibroOnOff(int a_value);

/// One light tap, unless the last one was only a moment of game time ago.
void Vibrate();

}  // namespace Quelbor::VibroController
