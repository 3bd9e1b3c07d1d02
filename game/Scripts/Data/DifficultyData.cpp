/*
 * Derives a level's drawing parameters from its place in the round, then relaxes them for the
 * early levels. The locked shelves and the early window are random, so the same level can get a
 * different record each time, and the log line shows what was drawn.
 */
#include "game/Scripts/Data/DifficultyData.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr int kIdsPerLevel = 30;
constexpr int kMostLockedShelves = 2;
constexpr float kEasiestEmptyChance = 0.8f;
constexpr float kEmptyChanceStep = 0.1f;
constexpr float kEasiestUnknownChance = 0.2f;

// The first levels draw from a window of their own, whatever the size of the board.
constexpr int kEarlyLevels = 20;
constexpr int kNarrowestEarlyWindow = 9;
constexpr int kWidestEarlyWindow = 12;

}  // namespace

DifficultyData DifficultyData::ForLevel(int a_level) {
    // The step is made a float here so that the divisions below keep their fractions; with
    // integers, step / 10 would be 0 at each step.
    const auto step = static_cast<float>(StepOf(a_level));
    DifficultyData data;
    data.uids = kIdsPerLevel;
    // From step 0 to step 4 the chance of a double falls from 1 to 0.2, that of an empty slot
    // falls from 0.8 to 0.4, and that of a hidden flag rises from 0.2 to 0.6.
    data.doubleChance = 1 - step / kLevelsPerRound;
    data.emptyChance = kEasiestEmptyChance - kEmptyChanceStep * step;
    data.unknownChance = kEasiestUnknownChance + step / 10;
    data.lockedShelves = Random::Range(0, kMostLockedShelves + 1);
    // This has to follow the curve because it overrides it. Level 14 is at step 4, yet its unknown
    // chance goes back from 0.6 to 0.2, while its other chances keep the curve. From level 20 on
    // the forced window stays 0.
    if (a_level < kEarlyLevels) {
        data.sameIdsAtOnceForceAmount = Random::Range(kNarrowestEarlyWindow, kWidestEarlyWindow + 1);
        data.unknownChance = kEasiestUnknownChance;
    }
    Log::Info("{}", data.ToString());
    return data;
}

std::string DifficultyData::ToString() const {
    return fmt::format(
        "doubleChance = {:g}, emptyChance = {:g}, unknownChance = {:g}, totallyRandomChance = {:g}, "
        "uids = {}, lockedShelves = {}, sameIdsAtOnceForceAmount = {}",
        doubleChance, emptyChance, unknownChance, totallyRandomChance, uids, lockedShelves, sameIdsAtOnceForceAmount);
}

void DifficultyData::Describe(Fields& a_fields) {
    a_fields.Optional("lockedShelves", lockedShelves);
    a_fields.Optional("emptyChance", emptyChance);
    a_fields.Optional("unknownChance", unknownChance);
    a_fields.Optional("totallyRandomChance", totallyRandomChance);
    a_fields.Optional("doubleChance", doubleChance);
    a_fields.Optional("sameIdsAtOnceForceAmount", sameIdsAtOnceForceAmount);
    a_fields.Optional("uids", uids);
}

}  // namespace Quelbor
