/*
 * Plays one seeded game level after level and collects what goes wrong. PlayNextLevel taps its way
 * to an open board, has it played by the board player or, in chaos, turn by turn here, and counts
 * the outcome. Meanwhile CollectProblems runs at the end of every frame, so problems come in while
 * a level is still being played. Whether m_chaos holds a value decides between the two ways of
 * playing.
 */
#include "tests/harness/SeededRun.h"

#include "engine/ui/Button.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

using EOutcome = BoardPlayer::EOutcome;

namespace {

constexpr double kSecondsPerLook = 0.5;
constexpr int kMostLooks = 600;
constexpr int kMostTurnsInChaos = 20'000;

/// The one error that the game is meant to log here: a desktop has no store to rate it in.
constexpr std::string_view kNoStore = "The review flow failed: NoStore";

/// The buttons that lead to the next board without spending anything, best first.
constexpr std::array kWaysOn{"AdClose",        "NoButton",    "ClaimButton", "OkButton",    "TryButton", "ResumeButton",
                             "RefillAdButton", "StartButton", "PlayButton",  "CloseButton", "HomeButton"};

const SceneObject* FindWayOn() {
    // An advert pays only when it is watched to its end.
    if (Time::IsSuspended() && GameDriver::Find("Countdown")) return nullptr;
    const std::vector<Button*> buttons = Scenes::FindAll<Button>();
    // The names are walked first and the buttons second, so rank beats the order in the scene:
    // with "CloseButton" and "OkButton" both uncovered, "OkButton" is returned.
    for (const char* name : kWaysOn) {
        for (const Button* button : buttons) {
            if (button->Object().Name() == name && GameDriver::Obstacle(*button).empty()) return &button->Object();
        }
    }
    return nullptr;
}

GameOptions GameFor(const RunOptions& a_options) {
    const GameOptions game{.level = a_options.fromLevel, .seed = a_options.seed, .device = a_options.device};
    return a_options.chaos ? Mischief::Unsettle(game) : game;
}

}  // namespace

SeededRun::SeededRun(const RunOptions& a_options)
    : m_seed(a_options.seed), m_game(GameFor(a_options)), m_player(m_game, m_seed, a_options.secondsPerMove) {
    m_game.e_onFrameEnded.Subscribe(*this, &SeededRun::CollectProblems);
    if (!a_options.chaos) return;
    m_chaos.emplace(m_game, m_seed);
    m_chaos->ledger.e_onViolation.Subscribe(*this, &SeededRun::ReportViolation);
    m_chaos->watchdog.e_onViolation.Subscribe(*this, &SeededRun::ReportViolation);
}

SeededRun::LevelResult SeededRun::PlayNextLevel() {
    LevelResult result;
    // The outcome starts as Stalled, so a board that is never reached is reported like one that
    // does not end.
    if (ReachBoard()) {
        const int movesBefore = m_player.Moves();
        const UtcTime start = WallClock::UtcNow();
        result.level = GameDriver::Mode().Level();
        result.outcome = m_chaos ? PlayInChaos() : m_player.PlayLevel();
        result.moves = m_player.Moves() - movesBefore;
        result.seconds = std::chrono::duration<double>{WallClock::UtcNow() - start}.count();
    }
    switch (result.outcome) {
        case EOutcome::Won: ++m_won; break;
        case EOutcome::TimedOut:
        case EOutcome::Left: ++m_lost; break;
        case EOutcome::Stalled: Report("the game does not go on"); break;
    }
    return result;
}

bool SeededRun::ReachBoard() {
    for (int look = 0; look < kMostLooks; ++look) {
        if (Board::IsOpen()) return true;
        GoOn();
        if (m_chaos) m_chaos->mischief.Interfere();
    }
    return false;
}

void SeededRun::GoOn() {
    if (const SceneObject* button = FindWayOn()) m_game.Tap(*button);
    m_game.Advance(m_chaos ? m_chaos->mischief.AnyWait() : kSecondsPerLook);
}

EOutcome SeededRun::PlayInChaos() {
    const Ref<MergeGameMode> level = MergeGameMode::Instance();
    const int number = level->Level();
    for (int turn = 0; turn < kMostTurnsInChaos; ++turn) {
        if (level && level->IsWinState()) return EOutcome::Won;
        // The level is gone by now, which is why its number was kept. If level 7 was played and
        // the ledger says 8, it was won; if it still says 7, it was left.
        if (!level) return m_chaos->ledger.Level() > number ? EOutcome::Won : EOutcome::Left;
        if (Board::IsOpen()) {
            m_player.Act();
        } else {
            GoOn();
        }
        m_chaos->mischief.Interfere();
    }
    return EOutcome::Stalled;
}

std::map<std::string, int> SeededRun::Deals() const {
    return m_chaos ? m_chaos->ledger.Tally() : std::map<std::string, int>{};
}

void SeededRun::CollectProblems() {
    const std::vector<std::string>& violations = m_checker.Violations();
    while (m_boardViolations < violations.size()) ReportViolation(violations[m_boardViolations++]);
    // Taken out before the count moves on, so that m_errors stays the index of the first error not
    // yet reported. With 2 reported, and this one and another new, the list shrinks to 3 and the
    // other is reported from index 2.
    std::erase(m_game.Errors(), kNoStore);
    while (m_errors < m_game.Errors().size()) Report("error: " + m_game.Errors()[m_errors++]);
}

void SeededRun::ReportViolation(std::string_view a_violation) {
    // Logged errors and stalls go straight to Report, so this counts only what the board checker,
    // the ledger and the watchdog find.
    ++m_violations;
    Report(a_violation);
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
