#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/GameDriver.h"

namespace Testing {

struct TourOptions {
    Engine::HeadlessOptions device;
    std::string only;     ///< Leaves out the stops whose names do not begin with this.
    bool levels = false;  ///< Also visits the board of every level template, as "board-<level>".
};

/// Drives the real game to every screen, panel and notable state, and stops at each.
///
/// The tour is made of legs. Each boots a game for a player of its own, and its stops are named "<leg>-<stop>".
class ScreenTour {
public:
    using Visitor = std::function<void(const std::string& a_name, GameDriver& a_game)>;

    /// The errors that the game logged on the way; a screen that could not be reached is one.
    static std::vector<std::string> Run(const TourOptions& a_options, const Visitor& a_visitor);

private:
    using Walk = void (ScreenTour::*)();

    ScreenTour(const TourOptions& a_options, const Visitor& a_visitor) : m_options(a_options), m_visitor(a_visitor) {}

    void Leg(std::string a_name, GameOptions a_player, Walk a_walk);
    /// Lets things come to rest first. An empty name stands for the leg's.
    void Stop(std::string_view a_name = {}, double a_secondsToRest = 1);
    void Tap(std::string_view a_button);
    void ScrollDown();

    void Boot();
    void Consent();
    void Tutorial();
    void FirstSight();
    void Gift();
    void Lobby();
    void Toasts();
    void Shop();
    void Start();
    void HardLevel();
    void NoLives();
    void EndlessLives();
    void Level();
    void DeadEnd();
    void TimeOut();
    void Win();
    void Board();

    const TourOptions& m_options;
    const Visitor& m_visitor;
    std::string m_leg;
    std::optional<GameDriver> m_game;
    std::vector<std::string> m_errors;
};

}  // namespace Testing
