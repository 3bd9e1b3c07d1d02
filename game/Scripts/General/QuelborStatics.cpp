/*
 * Builds sprite addresses, loads icons into images and renderers, and writes item amounts into
 * labels. An icon call composes its address, starts a task on the target and ends in Refresh,
 * which waits for LoadSprite before it touches the target. Label texts are joined by WithIcon,
 * mostly with amounts shortened by ShortAmount. The popup and the scene change are passed on to
 * the game mode's UI and the loading overlay.
 */
#include "game/Scripts/General/QuelborStatics.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/RandomNames.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UI.h"
#include "toolkit/Scripts/General/Locale/Locale.h"
#include "toolkit/Scripts/UI/UILoaderBetween.h"

namespace Quelbor::QuelborStatics {

using namespace Engine;
using namespace Tavrik;

namespace {

namespace Path = Constants::Path;

// The common body of both RefreshSprite overloads. The parameters are taken by value because the
// coroutine goes on after its caller's arguments are gone. On a null result a_previous has not
// been released, so the caller must go on holding it.
template <class Target>
Task<const Sprite*> Refresh(Ref<Target> a_target, std::string a_address, const Sprite* a_previous) {
    const Sprite* sprite = co_await LoadSprite(std::move(a_address));
    // The target is tested after the wait, since it can disappear while the sprite loads.
    if (!sprite || !a_target) co_return nullptr;
    a_target->SetSprite(sprite);
    // Released only once the target has its new sprite; the other way round, the target would for
    // a moment refer to a released one.
    if (a_previous) Sprites::Release(a_previous);
    co_return sprite;
}

// The task owns the address string, so the views given to the public loaders need to live only for
// the call. The type of the Ref selects the RefreshSprite overload.
template <class Target>
void LoadIcon(const Ref<Target>& a_target, std::string a_address) {
    if (a_target) a_target->StartTask(RefreshSprite(a_target, std::move(a_address)));
}

// Nothing separates the icon from the text, and an empty text leaves the icon alone, which
// SetItemText uses for a single item.
std::string WithIcon(std::string_view a_id, std::string_view a_text) {
    return fmt::format("<sprite name={}>{}", a_id, a_text);
}

}  // namespace

// Looked up by name at each call, so a reordered scene list needs no change here.
int LobbyScene() {
    return Scenes::IndexOf("Lobby");
}

int LevelScene() {
    return Scenes::IndexOf("Level");
}

void LoadScene(int a_idx) {
    // The index is captured by value, because the overlay may run the callback after this function
    // has returned.
    UILoaderBetween::Show([a_idx] { Scenes::Load(a_idx); });
}

void ShowUIPopupMessage(const std::string& a_sid, const std::string& a_extra) {
    // Only a_sid is looked up in the locale; a_extra is passed on as it is, so a caller has to
    // translate it beforehand.
    if (TheGameMode::Exist()) TheGameMode::I().GetUI().ShowPopupMessage(Locale::GetText(a_sid), a_extra);
}

std::string SpriteAddress(std::string_view a_atlas, std::string_view a_name) {
    return fmt::format("{}[{}]", a_atlas, a_name);
}

std::string GetResPath(std::string_view a_itemId) {
    return SpriteAddress(Path::RES_ICON, a_itemId);
}

std::string GetFlagPath(std::string_view a_countryCode) {
    return SpriteAddress(Path::PICKUP_ITEMS_ATLAS_0, a_countryCode);
}

std::string GetHatPath(std::string_view a_countryCode) {
    // The code "FR" asks the hats atlas for "FR_LVL1"; accessories use the ending "_LVL2" in an
    // atlas of their own.
    return SpriteAddress(Path::PICKUP_ITEMS_HATS_ATLAS_0, fmt::format("{}_LVL1", a_countryCode));
}

std::string GetAccessoryPath(std::string_view a_countryCode) {
    return SpriteAddress(Path::PICKUP_ITEMS_ACCESSORY_ATLAS_0, fmt::format("{}_LVL2", a_countryCode));
}

void LoadBoostIcon(Ref<Image> a_image, std::string_view a_type) {
    LoadIcon(a_image, SpriteAddress(Path::TYPE_BOOST, fmt::format("T_Boost_{}", a_type)));
}

void LoadHatIcon(Ref<Image> a_image, std::string_view a_type) {
    LoadIcon(a_image, GetHatPath(a_type));
}

void LoadAccessoryIcon(Ref<Image> a_image, std::string_view a_type) {
    LoadIcon(a_image, GetAccessoryPath(a_type));
}

void LoadResIcon(Ref<Image> a_image, std::string_view a_id) {
    LoadIcon(a_image, GetResPath(a_id));
}

void LoadShopResIcon(Ref<Image> a_image, std::string_view a_id) {
    LoadIcon(a_image, SpriteAddress(Path::SHOP_ICONS, fmt::format("T_Shop_{}", a_id)));
}

void LoadPickupIcon(Ref<Image> a_image, std::string_view a_countryCode) {
    LoadIcon(a_image, GetFlagPath(a_countryCode));
}

void LoadPickupIcon(Ref<SpriteRenderer> a_renderer, std::string_view a_countryCode, bool /*a_isUnknown*/) {
    LoadIcon(a_renderer, GetFlagPath(a_countryCode));
}

// Not a coroutine itself: it moves its arguments into Refresh and hands back that task. This keeps
// the template inside this source file.
Task<const Sprite*> RefreshSprite(Ref<Image> a_image, std::string a_address, const Sprite* a_previous) {
    return Refresh(std::move(a_image), std::move(a_address), a_previous);
}

Task<const Sprite*> RefreshSprite(Ref<SpriteRenderer> a_renderer, std::string a_address, const Sprite* a_previous) {
    return Refresh(std::move(a_renderer), std::move(a_address), a_previous);
}

Task<const Sprite*> LoadSprite(std::string a_address) {
    // An empty address is answered here without asking Sprites, and Refresh takes the null as a
    // reason to change nothing.
    if (a_address.empty()) co_return nullptr;
    co_return co_await Sprites::Load(std::move(a_address));
}

Task<const SpriteAtlas*> LoadAtlas(std::string a_address) {
    if (a_address.empty()) co_return nullptr;
    co_return co_await Sprites::LoadAtlas(std::move(a_address));
}

void ItemToString(Label& a_text, const Item& a_item) {
    // Views the one item as a span of length 1, without a copy and with the empty default divider.
    ItemsToString(a_text, {&a_item, 1});
}

void ItemsToString(Label& a_text, std::span<const Item> a_items, std::string_view a_divider) {
    std::string text;
    // Amounts of 1500 and 20 appear as "1.5K" and "20", each after its icon. The label is set
    // once, after the loop, and an empty span clears it.
    for (const Item& item : a_items) text.append(WithIcon(item.id, ShortAmount(item.amount))).append(a_divider);
    a_text.SetText(text);
}

void ToSoftResource(Label& a_text, int a_value) {
    a_text.SetText(WithIcon(Constants::Inventory::UID_SOFT, ShortAmount(a_value)));
}

bool SetItemText(Label* a_text, const Item* a_item) {
    // The label keeps its old text when false is returned.
    if (!a_text || !a_item) return false;
    a_text->SetText(WithIcon(a_item->id, a_item->amount > 1 ? std::to_string(a_item->amount) : ""));
    return true;
}

std::string LevelCaption(int a_level) {
    return fmt::format("{} {}", Locale::GetText(Constants::SIDS::LEVEL), a_level + 1);
}

std::string BoostDescription(const Item& a_boostData) {
    // Not run through a formatter, so that a slip in a translation cannot fail.
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text = Locale::GetText("SID_BOOST_Desc_" + a_boostData.id);
    // Every placeholder is replaced, not just the first. The search resumes at the inserted
    // number, which holds only digits and perhaps a sign, so it cannot match again. An amount of
    // 15 turns "+{0}% for {0} s" into "+15% for 15 s".
    for (std::size_t place = 0; (place = text.find(kPlaceholder, place)) != std::string::npos;) {
        text.replace(place, kPlaceholder.size(), std::to_string(a_boostData.amount));
    }
    return text;
}

const std::string& GetRandomName() {
    return RandomNames::GetName();
}

Tween DoDefaultPunchScale(SceneObject& a_object, float a_startScale, float a_delay, std::function<void()> a_onStart,
                          std::function<void()> a_onEnd, float a_delta, float a_duration) {
    // A tween stopped halfway can leave the object at an odd scale. Stopping it first and then
    // setting the start scale gives each punch the same base, so quick repeats do not add up.
    Tween::Kill(a_object);
    a_object.SetLocalScale(Vec3{a_startScale});
    // The punch is relative to the start scale: 2 with a delta of 0.2 punches by 0.4. The start
    // scale itself applies at once, even when a delay holds the punch back.
    return Tween::PunchScale(a_object, Vec3{a_startScale * a_delta}, a_duration, 1, 1)
        .Ease(EEase::InOutSine)
        .Delay(a_delay)
        .OnStart(std::move(a_onStart))
        .OnComplete(std::move(a_onEnd));
}

Vec3 Center(const SceneObject& a_object) {
    constexpr Vec3 kAboveFoot{0, 0.6f, 0};
    // A fixed offset that ignores the object's rotation and scale: a foot at y 3 gives a centre at
    // y 3.6.
    return a_object.Position() + kAboveFoot;
}

}  // namespace Quelbor::QuelborStatics
