/*
 * Listens for merges, and for each one raises the combo, adds its XP and restarts the window in
 * which the next merge must come. When the window runs out the combo falls to 0, while the XP
 * stays.
 */
#include "game/Scripts/Gameplay/ComboTimer.h"

#include "engine/assets/Fields.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/GameUI/UIComboTimer.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr int kMergesPerRewardStep = 3;
constexpr int kLongestWindow = 30;
constexpr int kWindowLostPerMerge = 2;
constexpr int kShortestWindow = 3;
constexpr auto kWindowCall = "OnTimerFinished";

}  // namespace

ENGINE_COMPONENT(ComboTimer);

void ComboTimer::BeginPlay() {
    MergeGameMode::Instance()->e_onMergeEvent.Subscribe(*this, &ComboTimer::OnMergeEvent);
}

SceneObject& ComboTimer::Bar() const {
    return m_uiComboTimer->Object();
}

void ComboTimer::OnMergeEvent(Shelf* a_shelf) {
    ++m_comboIdx;
    const Item reward = GetComboReward();
    m_xpCounter += m_xpCoeff * reward.amount;
    RestartComboTimer();

    GameUI& display = MergeGameMode::Instance()->GetGameUI();
    // A merge may come without a shelf, as the hammer's does; its reward then starts from the
    // world's origin.
    const Vec2 start{display.Object().ToLocal(a_shelf ? a_shelf->Object().Position() : Vec3{0})};
    display.ShowUIResVFX(reward, {start, 0});
}

void ComboTimer::RestartComboTimer() {
    // Without this, the window of the previous merge would still end the combo.
    CancelCall(kWindowCall);
    m_uiComboTimer->RestartTimer(GetTimeToFinish(), m_comboIdx, m_xpCounter);
    CallLater(kWindowCall, GetTimeToFinish(), [this] { OnTimerFinished(); });
}

Item ComboTimer::GetComboReward() const {
    // Merges 1 and 2 are worth 1, merges 3 to 5 are worth 2, and merge 6 is worth 3.
    return {Constants::Inventory::TYPE_RESOURCE, Constants::Inventory::UID_XP, m_comboIdx / kMergesPerRewardStep + 1};
}

float ComboTimer::GetTimeToFinish() const {
    // The first merge leaves 28 seconds, the 13th leaves 4, and from the 14th on it stays at 3.
    return static_cast<float>(std::max(kLongestWindow - kWindowLostPerMerge * m_comboIdx, kShortestWindow));
}

void ComboTimer::Describe(Fields& a_fields) {
    a_fields.Required("m_uiComboTimer", m_uiComboTimer);
}

}  // namespace Quelbor
