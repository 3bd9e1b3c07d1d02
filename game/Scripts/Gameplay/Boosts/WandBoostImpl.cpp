/*
 * Picks one id per three balls of strength, turns the balls of those ids into the target id on the
 * shelves, and then hands back the country codes no longer in use.
 */
#include "game/Scripts/Gameplay/Boosts/WandBoostImpl.h"

#include "engine/core/Log.h"
#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Wand.h"
#include "game/Scripts/Gameplay/Effects.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/Constants.h"
#include "toolkit/Scripts/General/Audio/Audio.h"
#include "toolkit/Scripts/General/ObjectPool/CustomDestroy.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kVisualSeconds = 1;

}  // namespace

Task<> WandBoostImpl::Implement(int /*a_amount*/, Item a_boostData) {
    // This only logs. An amount of 7 then works like 6, as the division below drops the remainder
    // and gives two ids.
    if (a_boostData.amount % kMergeSize != 0) {
        Log::Error("Wand Implementation is incorrect, can not change {} items", a_boostData.amount);
    }
    const Ref<BoostVisualVFX_Wand> visual = Spawn<BoostVisualVFX_Wand>(Constants::VFX::VFX_Visual_Wand);
    Audio::PlaySound(Constants::Sounds::MAGIC_WAND);

    const int target = MergeGameMode::Instance()->GetActiveUIDForWand();
    std::vector<int> chosen;
    for (const Ref<Shelf>& shelf : Shelves()) {
        if (std::ssize(chosen) >= a_boostData.amount / kMergeSize) break;
        if (shelf->NotEmpty()) chosen.push_back(shelf->ChangeRandomItemTo(target));
    }
    LevelGenerator& generator = *MergeGameMode::Instance()->levelGenerator;
    const std::string code = generator.GetVisualIdFor(target);
    // Every shelf is visited again, since balls of a chosen id may lie on other shelves than the
    // one it was picked from.
    for (const Ref<Shelf>& shelf : Shelves()) shelf->ChangeConcreteItemTo(target, code, chosen, visual.Get());
    // This must follow the change: a code is not freed while a shelf still holds its id.
    for (const int id : chosen) generator.EqueueDestroyed(id);

    co_await WaitUnscaled(kVisualSeconds);
    if (visual) ExtensionMethods::CustomDestroy(visual->Object());
}

}  // namespace Quelbor
