/*
 * Tries out one level template by making the game build every level from it. The constructor
 * writes the configuration, restarts the game and enters the level, so Play can start at once;
 * Problems then gathers what was logged and what the board's checker found. The two static lookups
 * boot a short-lived game of their own to read the configuration.
 */
#include "tests/harness/LevelTrial.h"

#include <algorithm>

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

std::vector<std::string> LevelTrial::ShippedTemplates() {
    const GameDriver game;
    const LevelsConfig& config = QuelborConfigs::GetLevelsConfig();
    std::vector<std::string> addresses;
    std::ranges::transform(config.tutorialPrefabs, std::back_inserter(addresses), &Template::Address);
    std::ranges::transform(config.otherPrefabs, std::back_inserter(addresses), &Template::Address);
    return addresses;
}

std::string LevelTrial::ShippedTemplateFor(int a_level) {
    const GameDriver game;
    const LevelsConfig& config = QuelborConfigs::GetLevelsConfig();
    const auto level = static_cast<std::size_t>(std::max(a_level, 0));
    if (level < config.tutorialPrefabs.size()) return config.tutorialPrefabs[level].Address();
    // Past the tutorial the other templates repeat in turn: with 3 tutorial and 5 other ones,
    // level 9 gives (9 - 3) % 5 = 1, the second.
    return config.otherPrefabs.at((level - config.tutorialPrefabs.size()) % config.otherPrefabs.size()).Address();
}

LevelTrial::LevelTrial(const std::string& a_template, const GameOptions& a_options)
    : m_seed(a_options.seed), m_game(a_options) {
    // With no tutorial templates and a single other one, each level number leads to the same
    // template. The doubled braces are fmt's escape for single ones.
    m_game.WriteAsset(
        "Configs/Levels.json",
        fmt::format(R"({{"tutorialItems": [], "tutorialPrefabs": [], "otherPrefabs": ["{}"], "chestRewards": []}})",
                    a_template));
    m_game.Restart();
    if (!m_game.EnterLevel()) Log::Error("The level does not start");
}

LevelTrial::Result LevelTrial::Play(BoardPlayer::ESight a_sight, bool a_mayContinue) {
    BoardPlayer player{m_game, m_seed, kSecondsPerMove, a_sight};
    const double start = Time::Now();
    BoardPlayer::EOutcome outcome = player.PlayLevel();
    bool continued = false;
    if (outcome == BoardPlayer::EOutcome::TimedOut && a_mayContinue) {
        // Each step is tried only if the one before succeeded, and only a clock that is no longer
        // timed out counts as continued.
        continued = m_game.WaitForPanel<UIGameOverPanel>() && m_game.TapWhenReady("PlayOnButton") &&
                    m_game.AdvanceUntil([] { return !MergeGameMode::Instance()->IsTimedOut(); }, 1);
        if (!continued) Log::Error("The time-out offers no more time to pay for");
        if (continued) outcome = player.PlayLevel();
    }
    return {outcome == BoardPlayer::EOutcome::Won, player.Moves(), Time::Now() - start, continued};
}

std::vector<std::string> LevelTrial::Problems() {
    std::vector<std::string> problems = m_game.Errors();
    std::ranges::copy(m_checker.Violations(), std::back_inserter(problems));
    return problems;
}

}  // namespace Testing
