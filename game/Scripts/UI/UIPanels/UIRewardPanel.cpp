/*
 * Shows a list of rewards, plays a sound and holds the close button back for a moment. BeginPlay
 * starts two tasks side by side, one that creates the cards and one that times the button, and
 * then shows the window.
 */
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentFitter.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/UIElements/UIRewardItemView.h"
#include "toolkit/Scripts/General/Audio/Audio.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr std::size_t kRewardsInOneRow = 3;
constexpr float kPopInSeconds = 0.25f;
constexpr float kSecondsUntilClose = 1;

}  // namespace

ENGINE_COMPONENT(UIRewardPanel);

void UIRewardPanel::BeginPlay(std::vector<Item> a_rewards) {
    StartTask(CreateViews(std::move(a_rewards)));
    Audio::PlaySound(Constants::Sounds::SHOW_REWARD);
    StartTask(RevealCloseButton());
    Show();
}

void UIRewardPanel::Describe(Fields& a_fields) {
    PopupPanel::Describe(a_fields);
    a_fields.Required("m_parent", m_parent);
    a_fields.Required("m_contentSizeFitter", m_contentSizeFitter);
    a_fields.Optional("m_curve", m_curve);
    a_fields.Optional("m_delayDelta", m_delayDelta);
    a_fields.Optional("m_startDelay", m_startDelay);
}

// Takes the list by value, because the coroutine still reads it after each suspension, when the
// caller's list may be gone.
Task<> UIRewardPanel::CreateViews(std::vector<Item> a_rewards) {
    // Three rewards leave the fitter as it was, and a fourth turns it on.
    if (a_rewards.size() > kRewardsInOneRow) m_contentSizeFitter->SetEnabled(true);
    float delay = m_startDelay;
    for (const Item& reward : a_rewards) {
        SceneObject* view = co_await Assets::InstantiateAsync(Constants::Path::UI_REWARD_ITEM_VIEW, m_parent.Get());
        if (!view) co_return;
        // Scaled to nothing first, so that the card stays invisible until its delayed tween
        // starts.
        view->SetLocalScale(Vec3{0});
        view->Get<UIRewardItemView>()->InitShopItem(&reward);
        // With a start delay of 0.5 and a step of 0.1, the third card's tween waits 0.7 seconds,
        // counted from when that card was loaded.
        Tween::Scale(*view, Vec3{1}, kPopInSeconds).Ease(m_curve).Delay(delay).Unscaled();
        delay += m_delayDelta;
    }
}

Task<> UIRewardPanel::RevealCloseButton() {
    CloseButton->Object().SetActive(false);
    co_await WaitUnscaled(kSecondsUntilClose);
    CloseButton->Object().SetActive(true);
    QuelborStatics::DoDefaultPunchScale(*CloseButton).Unscaled();
}

}  // namespace Quelbor
