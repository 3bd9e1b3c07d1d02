#pragma once

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

/// The texts of the house adverts, which their templates hold as keys.
namespace Orvane::HouseTexts {

/// For the start-up hook. Without a translator the keys are shown.
void SetTranslator(std::function<std::string(const std::string&)> a_translate);
/// Replaces the key in every label of a new advert.
void Translate(const Engine::SceneObject& a_advert);

}  // namespace Orvane::HouseTexts
