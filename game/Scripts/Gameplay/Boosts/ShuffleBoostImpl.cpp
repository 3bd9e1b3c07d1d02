#include "game/Scripts/Gameplay/Boosts/ShuffleBoostImpl.h"

#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Shuffle.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/Constants.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

std::vector<Ref<Pickup>> CollectBalls(const std::vector<Ref<Shelf>>& a_shelves) {
    std::vector<Ref<Pickup>> balls;
    for (const Ref<Shelf>& shelf : a_shelves) shelf->GetAllVisibleItems(balls);
    return balls;
}

/// Lines may have moved since the shuffle began, so the ids are gathered now. Dealing also shows each ball again.
void Deal(const std::vector<Ref<Shelf>>& a_shelves) {
    std::vector<int> ids;
    for (const Ref<Pickup>& ball : CollectBalls(a_shelves)) ids.push_back(ball->ID);
    for (const Ref<Shelf>& shelf : a_shelves) shelf->ReplacePickupWith(ids);
}

}  // namespace

Task<> ShuffleBoostImpl::Implement(int /*a_amount*/, Item /*a_boostData*/) {
    auto* visual = Spawn<BoostVisualVFX_Shuffle>(Constants::VFX::VFX_Visual_Shuffle);
    if (visual) co_await visual->BeginPlay(CollectBalls(Shelves()), [] { Deal(Shelves()); });
}

}  // namespace Quelbor
