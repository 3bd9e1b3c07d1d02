#pragma once

#include <map>
#include <string_view>

#include "tests/support/TestEngine.h"

namespace Quelbor {
class MergeGameMode;
}

namespace Testing {

/// Checks that the game goes on answering:
/// 1. there is always, after a moment, a button that answers a finger or a ball that it may take;
/// 2. a level with no window over it is not halted, and a time-out or a win has its window;
/// 3. no window is open twice;
/// 4. the level's clock runs exactly while the level is started, not paused, not frozen and not won; the shop and the
///    profile that the level opens pause it as the pause panel does;
/// 5. a won level always leaves a way to the lobby that costs nothing.
class Watchdog : public Engine::Tracked {
public:
    explicit Watchdog(TestEngine& a_engine);

    Engine::Event<std::string_view> e_onViolation;

private:
    void Check();
    void CheckClock(Quelbor::MergeGameMode& a_level);
    void CheckAnswers();
    void CheckWindows();
    void ExpectWithin(int a_looks, bool a_holds, std::string_view a_otherwise);

    Engine::Ref<Quelbor::MergeGameMode> m_level;
    double m_secondsLeft = 0;
    bool m_wasFrozen = false;
    bool m_wasWon = false;
    bool m_hasTicked = false;  ///< Since the last look.
    double m_sinceLook = 0;
    std::map<std::string_view, int> m_failedLooks;
};

}  // namespace Testing
