/*
 * Retires an emptied shelf at once, so that no drop reaches it, and a tenth of a second later
 * switches its holder off and vibrates.
 */
#include "game/Scripts/Gameplay/Shelves/ShelfRigidbody.h"

#include "game/Scripts/General/VibroController.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr float kVanishSeconds = 0.1f;

}  // namespace

ENGINE_COMPONENT(ShelfRigidbody);

Task<> ShelfRigidbody::Vanish() {
    Retire();
    co_await Wait(kVanishSeconds);
    DestroyShelf();
    VibroController::Vibrate();
}

}  // namespace Quelbor
