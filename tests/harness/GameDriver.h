#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/General/TheGameMode.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// The player and the device that a game starts with. Unless the player is given anything, nothing is stored.
struct GameOptions {
    int level = 0;
    std::vector<Tavrik::Item> items;  ///< Each replaces a new player's amount of that item.
    std::function<void(Quelbor::UserData&)> editRecord;
    std::uint64_t seed = 1;
    Engine::HeadlessOptions device;
    std::function<void()> beforeBoot;  ///< In every run, before any service starts: the place to install an SDK.
};

/// The real game on the headless platform, from its boot scene on, and a finger to play it with.
///
/// An object is named as in a template: "Play", or "Window/Play" for the Play below a Window. Only active objects are
/// found, and the last in the scene first, so that the topmost window wins.
class GameDriver : public TestEngine {
public:
    /// Stands in the boot scene; `WaitUntilReady` boots on.
    explicit GameDriver(const GameOptions& a_options = {});

    /// The scene's game mode has started and nothing covers it.
    static bool IsReady();
    /// Also waits out a change of scene that has begun. False when that takes too long.
    bool WaitUntilReady();
    /// Boots on, and goes from the lobby to the player's level without the start panel.
    bool EnterLevel();
    /// Quits, stays away, and boots again on the same store.
    bool Relaunch(double a_secondsAway = 0);
    /// From the next launch on, the adverts ask for the player's consent.
    void MoveToConsentRegion();
    /// Goes to the background for that long and comes back.
    void StayAway(double a_seconds);

    static Quelbor::TheGameMode& Mode() { return Quelbor::TheGameMode::I(); }
    static Quelbor::User& Player() { return Mode().GetUser(); }
    /// 0 for an item that the player has never had.
    static int Amount(std::string_view a_type, std::string_view a_id);

    static Engine::SceneObject* Find(std::string_view a_path);
    /// The first label on or below the object; none when there is no such label.
    static std::optional<std::string> TextOf(std::string_view a_path);

    /// The window, once its entrance is over; none when that takes too long.
    template <class T>
    T* WaitForPanel(double a_limit = 10) {
        const auto isOpen = [] {
            const T* panel = Engine::Scenes::Find<T>();
            return panel && !panel->IsShowing() && !panel->IsClosing();
        };
        return AdvanceUntil(isOpen, a_limit) ? Engine::Scenes::Find<T>() : nullptr;
    }

    static Engine::Vec2 ToScreen(Engine::Vec3 a_worldPoint);
    /// The middle of the object's rectangle.
    static Engine::Vec2 ToScreen(const Engine::SceneObject& a_object);
    /// What keeps a finger from using the object now; empty when nothing does.
    static std::string Obstacle(const Engine::SceneObject& a_object);

    /// None unless a finger can use it now.
    static Engine::SceneObject* FindWithinReach(std::string_view a_path);

    using TestEngine::Tap;
    /// By real touches. A tap that would not reach the object is not made: that is an error, and false.
    bool Tap(const Engine::SceneObject& a_object);
    bool Tap(std::string_view a_path);
    /// Waits until there is such an object within reach.
    bool TapWhenReady(std::string_view a_path, double a_limit = 10);
    /// The finger goes down, moves in even steps of a frame each, and lifts. Both points are in the world.
    void Drag(Engine::Vec3 a_from, Engine::Vec3 a_to, int a_steps = 4);
};

}  // namespace Testing
