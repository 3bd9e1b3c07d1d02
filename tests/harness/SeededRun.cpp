#include "tests/harness/SeededRun.h"

#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "toolkit/Scripts/UI/Panels/Panel.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;
using EOutcome = BoardPlayer::EOutcome;

namespace {

constexpr double kSecondsPerLook = 0.5;
constexpr int kMostLooks = 240;

/// The buttons that lead to the next board without spending anything, best first.
constexpr std::array kWaysOn{"AdClose",     "NoButton",       "ClaimButton", "OkButton",   "TryButton",
                             "StartButton", "RefillAdButton", "PlayButton",  "CloseButton"};

bool IsBoardOpen() {
    const MergeGameMode* gameMode = MergeGameMode::Instance();
    return gameMode && GameDriver::IsReady() && !gameMode->IsWinState() && !gameMode->IsTimedOut() &&
           !Scenes::Find<Tavrik::Panel>();
}

const SceneObject* FindWayOn() {
    for (const char* name : kWaysOn) {
        const SceneObject* button = GameDriver::Find(name);
        if (button && GameDriver::Obstacle(*button).empty()) return button;
    }
    return nullptr;
}

}  // namespace

SeededRun::SeededRun(const RunOptions& a_options)
    : m_seed(a_options.seed),
      m_game({.level = a_options.fromLevel, .seed = m_seed}),
      m_player(m_game, m_seed, a_options.secondsPerMove) {
    m_game.e_onFrameEnded.Subscribe(*this, &SeededRun::CollectProblems);
}

SeededRun::LevelResult SeededRun::PlayNextLevel() {
    LevelResult result;
    if (ReachBoard()) {
        const int movesBefore = m_player.Moves();
        const double start = Time::Now();
        result.level = GameDriver::Mode().Level();
        result.outcome = m_player.PlayLevel();
        result.moves = m_player.Moves() - movesBefore;
        result.seconds = Time::Now() - start;
    }
    switch (result.outcome) {
        case EOutcome::Won: ++m_won; break;
        case EOutcome::TimedOut: ++m_lost; break;
        case EOutcome::Stalled: Report("the game does not go on"); break;
    }
    return result;
}

bool SeededRun::ReachBoard() {
    for (int look = 0; look < kMostLooks; ++look) {
        if (IsBoardOpen()) return true;
        if (const SceneObject* button = FindWayOn()) m_game.Tap(*button);
        m_game.Advance(kSecondsPerLook);
    }
    return false;
}

void SeededRun::CollectProblems() {
    while (m_violations < m_checker.Violations().size()) Report(m_checker.Violations()[m_violations++]);
    while (m_errors < m_game.Errors().size()) Report("error: " + m_game.Errors()[m_errors++]);
}

void SeededRun::Report(std::string_view a_problem) {
    m_problems.push_back(fmt::format("seed {}, frame {}: {}", m_seed, m_checker.Frames(), a_problem));
}

std::string SeededRun::Summary() const {
    return fmt::format(
        R"({{"won": {}, "lost": {}, "violations": {}, "errors_logged": {}, "frames": {}, "state_hash": "{:016x}"}})",
        m_won, m_lost, m_violations, m_errors, m_checker.Frames(), m_checker.StateHash());
}

}  // namespace Testing
