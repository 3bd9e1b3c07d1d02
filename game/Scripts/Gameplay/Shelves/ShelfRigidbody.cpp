#include "game/Scripts/Gameplay/Shelves/ShelfRigidbody.h"

#include "game/Scripts/General/VibroController.h"

namespace Quelbor {

ENGINE_COMPONENT(ShelfRigidbody);

namespace {

constexpr float kVanishSeconds = 0.1f;

}  // namespace

Engine::Task<> ShelfRigidbody::Vanish() {
    Retire();
    co_await Engine::Wait(kVanishSeconds);
    DestroyShelf();
    VibroController::Vibrate();
}

}  // namespace Quelbor
