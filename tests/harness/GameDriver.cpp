/*
 * Boots the real game with the chosen settings and player, then finds objects by path and touches
 * them. The record is stored after the engine base has been constructed, and the game has to be
 * ready before a level is entered. A tap by path goes through one chain: the path leads to an
 * active object, the middle of that object is checked for obstacles, and only then is that point
 * of the screen touched. Lookups search the live scene on each call, so look an object up again
 * after a change of scene.
 */
#include "tests/harness/GameDriver.h"

#include <fstream>
#include <ranges>

#include <nlohmann/json.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/Startup.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/UI/UILoaderBetween.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

namespace {

ApplicationSettings SettingsFor(const GameOptions& a_options) {
    ApplicationSettings settings = MakeSettings(ShippedAssets());
    settings.seed = a_options.seed;
    // The hook that was there is copied into the new one before it is replaced, so the services
    // still start, but only after the caller's preparation.
    settings.beforeFirstScene = [prepare = a_options.beforeBoot, startServices = settings.beforeFirstScene] {
        if (prepare) prepare();
        startServices();
    };
    return settings;
}

void StoreRecord(const GameOptions& a_options) {
    UserData record = UserData::New();
    record.level = a_options.level;
    record.lastLogin = WallClock::UtcNow();
    for (const Tavrik::Item& item : a_options.items) {
        // Add makes sure that there is an entry, and the assignment then sets it outright: a
        // player who starts with 3 and is given 5 holds 5, not 8.
        record.inv.Add(item);
        *record.inv.Get(item.type, item.id) = item;
    }
    // Runs last, so it can override the level, the login time and the items set above.
    if (a_options.editRecord) a_options.editRecord(record);
    Tavrik::Persistence::SaveEncrypted(Quelbor::Constants::SaveKeys::USER_DATA, record);
}

SceneObject* FindAmong(std::span<const std::unique_ptr<SceneObject>> a_objects, std::string_view a_path) {
    const std::size_t slash = a_path.find('/');
    // For "Window/Play", an object named Window hands "Play" on to its children, where it may lie
    // at any depth; an object with another name passes the whole path down. An inactive object
    // hides everything below it.
    for (const auto& object : a_objects | std::views::reverse) {
        if (!object->IsActive()) continue;
        const bool named = object->Name() == a_path.substr(0, slash);
        if (named && slash == std::string_view::npos) return object.get();
        if (SceneObject* found = FindAmong(object->Children(), named ? a_path.substr(slash + 1) : a_path)) return found;
    }
    return nullptr;
}

}  // namespace

GameDriver::GameDriver(const GameOptions& a_options) : TestEngine(a_options.device, SettingsFor(a_options)) {
    // The boot scene has brought the configuration by now, and reads the record only when its bar is full.
    if (a_options.level != 0 || !a_options.items.empty() || a_options.editRecord) StoreRecord(a_options);
}

bool GameDriver::IsReady() {
    // Exist is asked first, so that Mode() is reached only when there is a game mode.
    return TheGameMode::Exist() && Mode().IsInitialized() && !Scenes::Find<Tavrik::UILoaderBetween>();
}

bool GameDriver::WaitUntilReady() {
    return AdvanceUntil(&IsReady);
}

bool GameDriver::EnterLevel() {
    if (!WaitUntilReady()) return false;
    if (Scenes::ActiveIndex() != QuelborStatics::LevelScene()) QuelborStatics::LoadScene(QuelborStatics::LevelScene());
    return WaitUntilReady();
}

bool GameDriver::Relaunch(double a_secondsAway) {
    Restart(a_secondsAway);
    return WaitUntilReady();
}

void GameDriver::MoveToConsentRegion() {
    constexpr auto kSettingsFile = "Resources/OrvaneCustomSettings.json";
    // Comments in the file are accepted. Text that does not parse gives a discarded value instead
    // of an exception here, and the indexing that follows then throws.
    auto settings = nlohmann::json::parse(std::ifstream{ShippedAssets() / kSettingsFile}, nullptr,
                                          /*allow_exceptions=*/false, /*ignore_comments=*/true);
    settings["inConsentRegion"] = true;
    WriteAsset(kSettingsFile, settings.dump());
}

void GameDriver::StayAway(double a_seconds) {
    SetFocus(false);
    Platform().PassTime(a_seconds);
    SetFocus(true);
}

int GameDriver::Amount(std::string_view a_type, std::string_view a_id) {
    const std::shared_ptr<Tavrik::Item> item = Player().GetItem(a_type, a_id);
    return item ? item->amount : 0;
}

SceneObject* GameDriver::Find(std::string_view a_path) {
    return FindAmong(Scenes::Roots(), a_path);
}

std::optional<std::string> GameDriver::TextOf(std::string_view a_path) {
    const SceneObject* object = Find(a_path);
    const Label* label = object ? object->GetInChildren<Label>() : nullptr;
    if (!label) return std::nullopt;
    return label->Text();
}

Vec2 GameDriver::ToScreen(Vec3 a_worldPoint) {
    return Camera::Main()->WorldToScreen(a_worldPoint);
}

Vec2 GameDriver::ToScreen(const SceneObject& a_object) {
    return ToScreen(Vec3{a_object.WorldRect().Center(), 0});
}

std::string GameDriver::Obstacle(const SceneObject& a_object) {
    // Only the middle is tested: an object that is covered at its edges still counts as free, and
    // one whose middle is covered does not.
    const Vec2 point = ToScreen(a_object);
    if (!Rect{Vec2{0}, Screen::Size()}.Contains(point)) return "it is off the screen";
    const SceneObject* hit = PointerRouter::HitAt(point);
    if (!hit) return "it takes no touches";
    // The touch may land on a child, such as a label on a button, or on a parent that takes
    // touches for the object. Both count as reaching it.
    if (!a_object.IsWithin(*hit) && !hit->IsWithin(a_object)) return fmt::format("\"{}\" lies over it", hit->Name());
    const Button* button = hit->Get<Button>();
    return button && !button->AnswersTaps() ? "it is switched off" : "";
}

SceneObject* GameDriver::FindWithinReach(std::string_view a_path) {
    SceneObject* object = Find(a_path);
    return object && Obstacle(*object).empty() ? object : nullptr;
}

bool GameDriver::Tap(const SceneObject& a_object) {
    if (const std::string obstacle = Obstacle(a_object); !obstacle.empty()) {
        Log::Error("Cannot tap \"{}\": {}", a_object.Name(), obstacle);
        return false;
    }
    Tap(ToScreen(a_object));
    return true;
}

bool GameDriver::Tap(std::string_view a_path) {
    const SceneObject* object = Find(a_path);
    if (!object) Log::Error("Cannot tap \"{}\": there is no such active object", a_path);
    return object && Tap(*object);
}

bool GameDriver::TapWhenReady(std::string_view a_path, double a_limit) {
    // Running out of time is not reported here: the tap that follows checks again and logs what
    // stands in the way.
    AdvanceUntil([a_path] { return FindWithinReach(a_path); }, a_limit);
    return Tap(a_path);
}

void GameDriver::Drag(Vec3 a_from, Vec3 a_to, int a_steps) {
    // Both ends become screen points before the press, so a target or camera that moves during the
    // drag is not followed.
    const Vec2 from = ToScreen(a_from);
    const Vec2 to = ToScreen(a_to);
    Press(from);
    for (int step = 1; step <= a_steps; ++step) {
        MoveTo(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(a_steps)));
    }
    Release(to);
}

}  // namespace Testing
