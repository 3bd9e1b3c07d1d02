/*
 * Deals three copies of each id into lines of three slots until the pool is empty. Each draw is
 * limited to a window at the front of the pool, so that the same few ids turn up close together
 * and can be merged. An id leaves the pool with its last copy.
 */
#include "game/Scripts/Gameplay/Generation/LineGenerator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quelbor {

using namespace Engine;

namespace {

bool Happens(float a_chance) {
    return Random::Value() < a_chance;
}

}  // namespace

LineGenerator::LineGenerator(const DifficultyData& a_difficulty, int a_shelfCount)
    : m_difficulty(a_difficulty), m_shelfCount(a_shelfCount) {
    for (int id = 0; id < m_difficulty.uids; ++id) m_uidsLeftToUseDict.Add(id, kMergeSize);
}

LevelData LineGenerator::GenerateData() {
    LevelData level;
    for (int shelf = 0; m_uidsLeftToUseDict.Count() > 0; shelf = (shelf + 1) % m_shelfCount) {
        // Entries are added during the first round only. With 4 shelves, the fifth line goes to
        // shelf 0 again.
        if (shelf == std::ssize(level.shelves)) level.shelves.emplace_back();
        level.shelves[shelf].lines.push_back(DrawLine());
    }
    return level;
}

LineData LineGenerator::DrawLine() {
    // The window stays as it is while the pool shrinks, so a later draw may fall past the end and leave a gap.
    const int window = std::min(DrawWindow(), m_uidsLeftToUseDict.Count());
    const int first = GetRandomPickup(window);
    // A double needs another copy of the id in the pool.
    const bool doubled = Happens(m_difficulty.doubleChance) && m_uidsLeftToUseDict.Find(first);
    const int second = doubled ? ReturnThis(first) : GetRandomPickup(window);
    int third = Happens(m_difficulty.emptyChance) ? kNoPickup : GetRandomPickup(window);
    // Three equal balls would be a finished triple. All copies of the id are out at this point, so
    // drawing the replacement before giving one back keeps the same id from coming up again.
    if (first == second && first == third) {
        third = GetRandomPickup(m_shelfCount);
        GiveBack(first);
    }
    LineData line{{first, second, third}};
    line.Shuffle();
    return line;
}

int LineGenerator::NaturalWindow() const {
    // With 10 shelves and an empty chance of 0.5 this is 0.75 * 10 = 7.5, rounded up to 8 ids.
    return static_cast<int>(std::ceil((1 - 0.5f * m_difficulty.emptyChance) * static_cast<float>(m_shelfCount)));
}

int LineGenerator::DrawWindow() const {
    if (m_difficulty.sameIdsAtOnceForceAmount != 0) return m_difficulty.sameIdsAtOnceForceAmount;
    return Happens(m_difficulty.totallyRandomChance) ? m_uidsLeftToUseDict.Count() : NaturalWindow();
}

int LineGenerator::GetRandomPickup(int a_window) {
    const std::optional<int> id = m_uidsLeftToUseDict.KeyAt(Random::Range(0, a_window));
    return id ? ReturnThis(*id) : kNoPickup;
}

int LineGenerator::ReturnThis(int a_id) {
    // The id must still be in the pool, as the result of Find is used unchecked.
    const int copiesLeft = --*m_uidsLeftToUseDict.Find(a_id);
    if (copiesLeft <= 0) m_uidsLeftToUseDict.Remove(a_id);
    if (copiesLeft >= 0) return a_id;
    Log::Error("ERROR here... Trying to fix it...");
    return kNoPickup;
}

void LineGenerator::GiveBack(int a_id) {
    if (int* copies = m_uidsLeftToUseDict.Find(a_id)) {
        ++*copies;
    } else {
        // The id left the pool with its last copy, so it comes back with just this one.
        m_uidsLeftToUseDict.Add(a_id, 1);
    }
}

}  // namespace Quelbor
