/*
 * Loads sprites into images and starts a punch tween, allowing for targets that disappear
 * meanwhile.
 */
#include "toolkit/Scripts/Utils/Helpers/Visuals.h"

#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"

namespace Tavrik::ExtensionMethods {

using namespace Engine;

void LoadSpriteAsync(Image& a_image, std::string a_address) {
    a_image.StartTask(LoadSprite(a_image, std::move(a_address)));
}

// The parameters are taken by value so that the coroutine's frame keeps them across the wait.
Task<> LoadSprite(Ref<Image> a_image, std::string a_address) {
    // Asking for an unknown address would log an error.
    if (!Sprites::Find(a_address)) co_return;
    const Sprite* sprite = co_await Sprites::Load(std::move(a_address));
    // The image may have been destroyed during the loading, so the reference is tested again.
    if (a_image) a_image->SetSprite(sprite);
}

Tween DODefaultPunchScale(const Ref<SceneObject>& a_target, float a_punchScaleCoef, float a_duration) {
    if (!a_target) return {};
    return Tween::PunchScale(*a_target, Vec3{a_punchScaleCoef}, a_duration, /*a_vibrations=*/1, /*a_elasticity=*/1);
}

}  // namespace Tavrik::ExtensionMethods
