/*
 * Builds a level from its template and keeps the state that the rest of the game asks about.
 * GenerateFor comes first: it instantiates the template, settles the difficulty, makes the lines
 * and deals them to the shelves. Balls are known by plain ids, and an id gets its country code
 * from a queue when it is first asked for. Once the last ball of an id is gone, its code goes to
 * the back of that queue for another id.
 */
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Scripts/Gameplay/Generation/LevelObject.h"
#include "game/Scripts/Gameplay/Generation/LineGenerator.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborMath.h"

namespace Quelbor {

using namespace Engine;

namespace {

/// Up to this level no flag is hidden and the countries come in their configured order.
constexpr int kLastGentleLevel = 5;
/// A vertical level with at least this many ids uses every country.
constexpr int kFullVerticalIds = 30;
constexpr double kSecondsPerId = 5;
constexpr double kShortestTime = 210;
constexpr auto kFallbackCountry = "RU";

/// None when the configuration has no template for the level.
Template TemplateFor(int a_level) {
    const LevelsConfig& config = QuelborConfigs::GetLevelsConfig();
    const auto level = static_cast<std::size_t>(a_level);
    if (level < config.tutorialPrefabs.size()) return config.tutorialPrefabs[level];
    // The remainder below needs at least one template. With 3 tutorial templates and 4 others,
    // level 8 gets number (8 - 3) % 4 = 1 of the others.
    if (config.otherPrefabs.empty()) return {};
    return config.otherPrefabs[(level - config.tutorialPrefabs.size()) % config.otherPrefabs.size()];
}

}  // namespace

ENGINE_COMPONENT(LevelGenerator);

void LevelGenerator::GenerateFor(int a_level) {
    std::vector<std::string> countries = QuelborConfigs::GetAllCountriesForPack();
    m_totalVisualCountriesAvailable = static_cast<int>(countries.size());
    // A negative level would become a huge index in TemplateFor.
    m_level = std::max(a_level, 0);
    if (!BuildTemplate()) return;

    m_difficultyData = m_levelObject->ChooseDifficulty(m_level);
    // A reference, so that the settled number is also what the lines, the unknown ids and the
    // level's time are reckoned from. Zero stands for every country.
    int& uids = m_difficultyData.uids;
    if (uids == 0 || (uids >= kFullVerticalIds && m_levelObject->isVertical)) uids = m_totalVisualCountriesAvailable;

    LevelData lines = CreateLines();
    if (m_level > kLastGentleLevel) {
        AddUnknowns();
        QuelborStatics::Shuffle(countries);
    }
    FillInShelves(std::move(lines), std::move(countries));
}

bool LevelGenerator::BuildTemplate() {
    const Template levelTemplate = TemplateFor(m_level);
    if (!levelTemplate) {
        Log::Error("No level template is configured for level {}", m_level);
        return false;
    }
    SceneObject* root = Assets::Instantiate(levelTemplate);
    if (!root) return false;
    root->SetLocalPosition(Vec3{0});

    std::vector<Shelf*> shelves;
    root->CollectInChildren(shelves);
    m_levelObject = root->Get<LevelObject>();
    // The check comes before the shelves are stored, so a rejected template leaves none behind in
    // m_shelves.
    if (const auto fault = m_levelObject ? m_levelObject->FindFault(shelves) : "it has no LevelObject") {
        Log::Error("The level template {} is invalid: {}", levelTemplate.Address(), *fault);
        root->DestroyNow();
        return false;
    }
    m_shelves.assign(shelves.begin(), shelves.end());
    // Boxes are listed here in addition to their place in m_shelves.
    std::ranges::copy_if(shelves, std::back_inserter(m_boxes), &Shelf::IsBox);
    return true;
}

LevelData LevelGenerator::CreateLines() {
    if (m_levelObject->IsPredefined()) {
        LevelData level;
        level.shelves.resize(m_shelves.size());
        for (std::size_t i = 0; const LineData& line : m_levelObject->predefinedLines) {
            level.shelves[i++ % m_shelves.size()].lines.push_back(line);
        }
        return level;
    }
    if (!m_levelObject->isVertical) {
        QuelborStatics::Shuffle(m_shelves);
        QuelborStatics::Shuffle(m_boxes);
    }
    return LineGenerator{m_difficultyData, static_cast<int>(m_shelves.size())}.GenerateData();
}

void LevelGenerator::AddUnknowns() {
    for (int id = 0; id < m_difficultyData.uids; ++id) {
        if (Random::Value() < m_difficultyData.unknownChance) m_unknowns.push_back(id);
    }
}

void LevelGenerator::FillInShelves(LevelData a_lines, std::vector<std::string> a_countries) {
    m_availableVisuals.assign(a_countries.begin(), a_countries.end());
    // Few ids can run out before each shelf has had a line. The missing entries become empty ones,
    // so the index below stays in range.
    a_lines.shelves.resize(m_shelves.size());
    for (std::size_t i = 0; i < m_shelves.size(); ++i) m_shelves[i]->BeginPlay(std::move(a_lines.shelves[i]), *this);

    if (!m_levelObject->isVertical) return;
    for (auto shelf = m_shelves.rbegin(); shelf != m_shelves.rend(); ++shelf) {
        if (!(*shelf)->NotEmpty()) (*shelf)->DestroyShelf();
    }
}

double LevelGenerator::GetTimeForLevel() const {
    // The minimum holds up to 42 ids: 30 ids would give 150 seconds and get 210, while 50 ids get
    // 250.
    return std::max(m_difficultyData.uids * kSecondsPerId, kShortestTime);
}

bool LevelGenerator::LevelComplete() const {
    // With no shelves this is true, and so is IsDeadEnd.
    return std::ranges::all_of(m_shelves, [](const Ref<Shelf>& a_shelf) { return a_shelf->Pickups().empty(); });
}

bool LevelGenerator::IsDeadEnd() const {
    // One shelf that is neither full, nor a box, nor locked is enough to keep the level going.
    return std::ranges::all_of(m_shelves, [](const Ref<Shelf>& a_shelf) {
        return a_shelf->IsFull() || a_shelf->IsBox() || a_shelf->IsLocked();
    });
}

bool LevelGenerator::CanMakeThisUnknown(int a_pickupId) {
    // Erasing the id is what makes a second question about it answer false.
    return std::erase(m_unknowns, a_pickupId) > 0;
}

bool LevelGenerator::CanLockShelf() {
    if (m_difficultyData.lockedShelves <= 0) return false;
    --m_difficultyData.lockedShelves;
    return true;
}

std::string LevelGenerator::GetVisualIdFor(int a_id) {
    const std::string* code = m_uidsToVisualIDsDict.Find(a_id);
    return code ? *code : m_uidsToVisualIDsDict.Add(a_id, GetAvailableVisualId());
}

std::string LevelGenerator::GetAvailableVisualId() {
    // Once the queue is empty, several ids can share this code.
    if (m_availableVisuals.empty()) return kFallbackCountry;
    std::string code = std::move(m_availableVisuals.front());
    m_availableVisuals.pop_front();
    return code;
}

// Call this after the balls are destroyed or changed; while a shelf holds the id, nothing happens.
// An id without a code is passed over as well.
void LevelGenerator::EqueueDestroyed(int a_destroyedUID) {
    const std::string* code = m_uidsToVisualIDsDict.Find(a_destroyedUID);
    const auto holdsId = [=](const Ref<Shelf>& a_shelf) {
        return std::ranges::count(a_shelf->AllIds(), a_destroyedUID) > 0;
    };
    if (!code || std::ranges::any_of(m_shelves, holdsId)) return;
    // The code is copied before the id is removed, because the pointer leads into the map.
    m_availableVisuals.push_back(*code);
    m_uidsToVisualIDsDict.Remove(a_destroyedUID);
}

int LevelGenerator::GetActiveUIDForWand() const {
    // The first id in the map's order that has a code, or 0 when none has.
    return m_uidsToVisualIDsDict.KeyAt(0).value_or(0);
}

}  // namespace Quelbor
