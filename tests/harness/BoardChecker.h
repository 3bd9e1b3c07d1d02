#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestEngine.h"

namespace Quelbor {
class MergeGameMode;
class Pickup;
class Shelf;
}  // namespace Quelbor

namespace Testing {

/// Checks the board after every frame of every level, for as long as it lives:
/// 1. no ball is lost or doubled, and every id is there a multiple of three times, queued balls included;
/// 2. balls at rest show the same flag exactly when they have the same id;
/// 3. a ball at rest is visible and in its slot, and three alike do not stay in a front line;
/// 4. the level is won when, and only when, no ball is left;
/// 5. only the front line of an unlocked shelf can be touched, and a box's counter says what it holds.
/// It does not take a ball's word for being at rest: one that is not in a finger's grip has a moment to settle.
class BoardChecker : public Engine::Tracked {
public:
    explicit BoardChecker(TestEngine& a_engine);

    /// Each kind is listed once a level.
    const std::vector<std::string>& Violations() const { return m_violations; }
    std::uint64_t Frames() const { return m_frames; }
    /// Of which ball stood where in every frame so far.
    std::uint64_t StateHash() const { return m_hash; }

private:
    /// Since when something has been wrong with a ball or a shelf.
    using Faults = std::map<std::pair<const void*, std::string_view>, double>;

    /// What is remembered of the level being played.
    struct Watch {
        Engine::Ref<Quelbor::MergeGameMode> gameMode;
        int expectedBalls = 0;
        double lastMerge = 0;
        bool straysSought = false;
        Faults faults;
        Faults faultsLastFrame;
        std::vector<std::string_view> reported;
    };

    void Check();
    void BeginLevel(Quelbor::MergeGameMode& a_gameMode);
    void CheckCounts();
    void CheckShelf(const Quelbor::Shelf& a_shelf);
    void CheckBall(const Quelbor::Pickup& a_ball, const Quelbor::Shelf& a_shelf, int a_slot, bool a_inFront);
    void CheckFlags();
    void CheckForStrays();

    void Expect(bool a_holds, std::string_view a_otherwise);
    /// For what an animation may break for a moment.
    void ExpectSoon(bool a_holds, const void* a_subject, std::string_view a_otherwise);
    void Mix(int a_value);

    Watch m_watch;
    std::vector<std::string> m_violations;
    std::uint64_t m_frames = 0;
    std::uint64_t m_hash = 14695981039346656037ULL;
};

}  // namespace Testing
