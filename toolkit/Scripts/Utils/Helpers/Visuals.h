#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Tavrik::ExtensionMethods {

/// Gives the image the sprite on a later frame. An unknown address changes nothing and logs nothing.
void LoadSpriteAsync(Engine::Image& a_image, std::string a_address);
/// The same, for the caller to await or to run.
Engine::Task<> LoadSprite(Engine::Ref<Engine::Image> a_image, std::string a_address);

/// An empty tween for an object that is gone.
Engine::Tween DODefaultPunchScale(const Engine::Ref<Engine::SceneObject>& a_target, float a_punchScaleCoef,
                                  float a_duration);

}  // namespace Tavrik::ExtensionMethods
