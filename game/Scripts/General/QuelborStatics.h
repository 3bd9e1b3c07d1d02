#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/General/QuelborMath.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Engine {
class Image;
class Label;
class SpriteRenderer;
struct Sprite;
struct SpriteAtlas;
}  // namespace Engine

/// What many screens and objects need in the same form: icons, amounts, the punch, toasts and changes of scene.
namespace Quelbor::QuelborStatics {

/// Their places in Project.json's list of scenes.
int LobbyScene();
int LevelScene();

namespace SchemeColors {
inline constexpr Engine::Color generalEnabled{0.4862f, 0.7254f, 0.9098f};
inline constexpr Engine::Color generalDisabled{0.3215f, 0.3215f, 0.3215f};
inline constexpr Engine::Color canUpgrade{0.3568f, 1, 0.2549f};
inline constexpr Engine::Color canBuy{0.5f, 0.09f, 0.05f};
inline constexpr Engine::Color cannotBuy{1, 0.33f, 0.33f};
}  // namespace SchemeColors

/// Covers the screen with the overlay, and then loads the scene.
void LoadScene(int a_idx);
/// A toast with a localised text; nothing without a game mode.
void ShowUIPopupMessage(const std::string& a_sid, const std::string& a_extra = {});

/// "Atlas[Name]".
std::string SpriteAddress(std::string_view a_atlas, std::string_view a_name);
std::string GetResPath(std::string_view a_itemId);
std::string GetFlagPath(std::string_view a_countryCode);
std::string GetHatPath(std::string_view a_countryCode);
std::string GetAccessoryPath(std::string_view a_countryCode);

// These return at once, and the sprite is set on a later frame. A target that is missing is skipped.
void LoadBoostIcon(Engine::Ref<Engine::Image> a_image, std::string_view a_type);
void LoadHatIcon(Engine::Ref<Engine::Image> a_image, std::string_view a_type);
void LoadAccessoryIcon(Engine::Ref<Engine::Image> a_image, std::string_view a_type);
void LoadResIcon(Engine::Ref<Engine::Image> a_image, std::string_view a_id);
void LoadShopResIcon(Engine::Ref<Engine::Image> a_image, std::string_view a_id);
void LoadPickupIcon(Engine::Ref<Engine::Image> a_image, std::string_view a_countryCode);
void LoadPickupIcon(Engine::Ref<Engine::SpriteRenderer> a_renderer, std::string_view a_countryCode,
                    bool a_isUnknown = false);

/// The sprite that was set. None, and no change, for an empty address, a failed load or a target that has gone.
Engine::Task<const Engine::Sprite*> RefreshSprite(Engine::Ref<Engine::Image> a_image, std::string a_address,
                                                  const Engine::Sprite* a_previous = nullptr);
Engine::Task<const Engine::Sprite*> RefreshSprite(Engine::Ref<Engine::SpriteRenderer> a_renderer, std::string a_address,
                                                  const Engine::Sprite* a_previous = nullptr);
Engine::Task<const Engine::Sprite*> LoadSprite(std::string a_address);
Engine::Task<const Engine::SpriteAtlas*> LoadAtlas(std::string a_address);

/// The item's inline icon and its shortened amount.
void ItemToString(Engine::Label& a_text, const Tavrik::Item& a_item);
/// The divider follows every item.
void ItemsToString(Engine::Label& a_text, std::span<const Tavrik::Item> a_items, std::string_view a_divider = {});
void ToSoftResource(Engine::Label& a_text, int a_value);
/// The icon and, from 2 up, the plain amount. False when either argument is missing.
bool SetItemText(Engine::Label* a_text, const Tavrik::Item* a_item);

/// "Level 12" for level 11.
std::string LevelCaption(int a_level);
/// What the boost does at its configured strength, in the player's language.
std::string BoostDescription(const Tavrik::Item& a_boostData);
const std::string& GetRandomName();

/// Stops the object's tweens and punches it, on game time.
Engine::Tween DoDefaultPunchScale(Engine::SceneObject& a_object, float a_startScale = 1, float a_delay = 0,
                                  std::function<void()> a_onStart = {}, std::function<void()> a_onEnd = {},
                                  float a_delta = 0.2f, float a_duration = 0.5f);
/// The point of a ball that probes for a shelf and at which its effects appear.
Engine::Vec3 Center(const Engine::SceneObject& a_object);

}  // namespace Quelbor::QuelborStatics
