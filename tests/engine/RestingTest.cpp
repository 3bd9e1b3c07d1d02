/*
 * Checks when a component that rests or wakes gets its updates. Each case runs in a fresh engine
 * with two nappers: setUp arranges their flags, a script acts on the second before a frame, and
 * four frames are played. The journal of all four frames must then match the expected list
 * exactly, so an update too many fails as surely as a missing one.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/engine/Probe.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAreArray;

/// Writes its updates into the journal, and rests or wakes when it is told to.
class Napper final : public Component {
public:
    void Rest() { SetUpdating(false); }
    void Wake() { SetUpdating(true); }

    bool restsAtStart = false;
    bool restsInItsUpdate = false;
    Ref<Napper> putsToRest;  ///< In each of its own updates.

private:
    void OnStart() override {
        if (restsAtStart) Rest();
    }
    void OnUpdate() override {
        // Written before the rest, so the update in which a napper falls asleep still shows.
        PerRun<Journal>().push_back(Object().Name() + ":update");
        if (restsInItsUpdate) Rest();
        if (putsToRest) putsToRest->Rest();
    }
};

/// "E", which rests in its first update unless it puts N to rest in each, and "N", started after it. A script says what
/// happens to N before each of four frames; the first is the frame of their start.
struct RestCase {
    const char* name;
    std::function<void(Napper& a_n, Napper& a_e)> setUp;
    // May hold fewer than four entries; nothing is done before the remaining frames.
    std::vector<std::function<void(Napper& a_n)>> beforeFrames;
    std::vector<std::string> updates;
};

void Nothing(Napper&) {}

TEST(Resting, AComponentIsUpdatedExactlyWhileItIsAwakeAndRunning) {
    const auto restsAtStart = [](Napper& a_n, Napper&) { a_n.restsAtStart = true; };
    // In "wakes", N rests from its start in frame one, is left alone in frame two and is woken
    // before frame three. It is updated in frames three and four, which gives its two entries.
    const RestCase cases[] = {
        {"rests before its first update", restsAtStart, {}, {"E:update"}},
        {"rests in its own update",
         [](Napper& a_n, Napper&) { a_n.restsInItsUpdate = true; },
         {},
         {"E:update", "N:update"}},
        {"is put to rest by one updated before it in the frame of its start",
         [](Napper& a_n, Napper& a_e) {
             // E has to stay awake here, as it acts on N from its own update. N has started by
             // then but never gets a turn.
             a_e.restsInItsUpdate = false;
             a_e.putsToRest = a_n;
         },
         {},
         {"E:update", "E:update", "E:update", "E:update"}},
        {"wakes", restsAtStart, {Nothing, Nothing, &Napper::Wake}, {"E:update", "N:update", "N:update"}},
        {"rests and wakes again before its turn",
         [](Napper& a_n, Napper&) { a_n.restsInItsUpdate = true; },
         {Nothing,
          [](Napper& a_n) {
              // However often it changes its mind, N may be updated just once in frame two, where
              // it rests again.
              a_n.Wake();
              a_n.Rest();
              a_n.Wake();
          }},
         {"E:update", "N:update", "N:update"}},
        {"wakes while disabled and is updated once enabled",
         restsAtStart,
         {Nothing,
          [](Napper& a_n) {
              // The wake is remembered while N is disabled. Frame two passes without an update,
              // then frames three and four bring one each.
              a_n.SetEnabled(false);
              a_n.Wake();
          },
          [](Napper& a_n) { a_n.SetEnabled(true); }},
         {"E:update", "N:update", "N:update"}},
        {"is destroyed while resting",
         restsAtStart,
         {Nothing, [](Napper& a_n) { a_n.Object().DestroyNow(); }},
         {"E:update"}},
        {"is destroyed once woken, before its turn",
         restsAtStart,
         {Nothing,
          [](Napper& a_n) {
              // The wake has put N in line for an update, and its destruction must take it out
              // again.
              a_n.Wake();
              a_n.Object().DestroyNow();
          }},
         {"E:update"}},
    };
    for (const RestCase& test : cases) {
        SCOPED_TRACE(test.name);
        TestEngine engine;
        Napper& e = SceneObject::Create("E").Add<Napper>();
        // Set before setUp runs, so that a case can switch it off.
        e.restsInItsUpdate = true;
        Napper& n = SceneObject::Create("N").Add<Napper>();
        test.setUp(n, e);
        // Tells whether N still exists, since a script may destroy it and the reference n would
        // then dangle.
        const Ref<Napper> alive = n;
        for (std::size_t frame = 0; frame < 4; ++frame) {
            if (frame < test.beforeFrames.size() && alive) test.beforeFrames[frame](*alive);
            engine.Step();
        }
        EXPECT_THAT(Journal::Take(), ElementsAreArray(test.updates));
    }
}

}  // namespace
}  // namespace Testing
