/*
 * Turns the box on by one ball at each merge event: the front ball's id is queued again and the
 * ball itself destroyed.
 */
#include "game/Scripts/Gameplay/Shelves/ShelfSlots.h"

#include "engine/core/Log.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"

namespace Quelbor {

using namespace Engine;

ENGINE_COMPONENT(ShelfSlots);

void ShelfSlots::BeginPlay(ShelfData a_data, LevelGenerator& a_levelGenerator) {
    for (const LineData& line : a_data.lines) Log::Info("{}", line.ToString());
    ShelfBox::BeginPlay(std::move(a_data), a_levelGenerator);
    MergeGameMode::Instance()->e_onMergeEvent.Subscribe(*this, &ShelfSlots::Rotate);
}

void ShelfSlots::Rotate() {
    if (!m_activePickups.front() || !m_hiddenPickups.front()) return;
    Pickup& front = *m_activePickups.front();
    // Queued before the ball goes, so that the refill can find it: with balls 1 and 2, ball 2
    // comes forward and 1 becomes the hidden one.
    m_data.lines.push_back({{front.ID}});
    DestroyPickUp(front);
}

}  // namespace Quelbor
