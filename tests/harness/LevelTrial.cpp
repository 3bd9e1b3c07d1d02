#include "tests/harness/LevelTrial.h"

#include <algorithm>

#include "game/Scripts/General/QuelborConfigs.h"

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

LevelTrial::LevelTrial(const std::string& a_template, const GameOptions& a_options)
    : m_seed(a_options.seed), m_game(a_options) {
    m_game.WriteAsset(
        "Configs/Levels.json",
        fmt::format(R"({{"tutorialItems": [], "tutorialPrefabs": [], "otherPrefabs": ["{}"], "chestRewards": []}})",
                    a_template));
    m_game.Restart();
    if (!m_game.EnterLevel()) Log::Error("The level does not start");
}

LevelTrial::Result LevelTrial::Play(BoardPlayer::ESight a_sight) {
    BoardPlayer player{m_game, m_seed, kSecondsPerMove, a_sight};
    const double start = Time::Now();
    const bool cleared = player.PlayLevel() == BoardPlayer::EOutcome::Won;
    return {cleared, player.Moves(), Time::Now() - start};
}

std::vector<std::string> LevelTrial::Problems() {
    std::vector<std::string> problems = m_game.Errors();
    std::ranges::copy(m_checker.Violations(), std::back_inserter(problems));
    return problems;
}

}  // namespace Testing
