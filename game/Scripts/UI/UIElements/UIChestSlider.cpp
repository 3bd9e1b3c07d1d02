/*
 * BeginPlay runs the bar from the previous win to the current one, and a full bar starts
 * ChestRoutine, which plays the opening and then calls OpenChestIfDue. That method checks again
 * whether a chest is due, as it is public and may also be called from elsewhere during the
 * animation.
 */
#include "game/Scripts/UI/UIElements/UIChestSlider.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/General/TheGameMode.h"
#include "toolkit/Scripts/UI/Panels/UIRateUs.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;
using namespace Constants::Inventory;

namespace {

constexpr float kFillDelay = 0.25f;
constexpr float kFillSeconds = 0.5f;
constexpr Vec3 kOpeningScale{2};
constexpr float kGrowSeconds = 0.25f;
constexpr float kOpeningSeconds = 1;

}  // namespace

ENGINE_COMPONENT(UIChestSlider);

void UIChestSlider::BeginPlay() {
    m_chestProgress = TheGameMode::I().GetUser().GetItem(TYPE_RESOURCE, CHEST_PROGRESS);
    if (!m_chestProgress) return;

    // A tween still running from before would overwrite the value set next.
    Tween::Kill(*m_slider);
    // Starts one win back so that the gain is seen: with 7 wins of 15 the bar moves from 6/15 to
    // 7/15.
    m_slider->SetValue(Share(m_chestProgress->amount - 1));
    Tween::Property(*m_slider, &Slider::Value, &Slider::SetValue, Share(m_chestProgress->amount), kFillSeconds)
        .Delay(kFillDelay)
        .Owner(*this)
        .OnComplete([this] {
            if (IsDue()) StartTask(ChestRoutine());
        });
}

void UIChestSlider::OpenChestIfDue() {
    if (!IsDue()) return;
    // A copy is reduced and stored, so 17 wins with a maximum of 15 leave 2, and the bar falls to
    // 2/15. m_max must not be zero, here or in Share.
    Item remainder = *m_chestProgress;
    remainder.amount %= m_max;
    TheGameMode::I().GetUser().SetItem(remainder);
    TheGameMode::I().OpenChest();
    // The wins beyond the chest's count towards the next one.
    Tween::Kill(*m_slider);
    Tween::Property(*m_slider, &Slider::Value, &Slider::SetValue, Share(remainder.amount), kFillSeconds).Owner(*this);
}

void UIChestSlider::Describe(Fields& a_fields) {
    a_fields.Required("m_slider", m_slider);
    a_fields.Required("m_animator", m_animator);
    a_fields.Required("m_chest", m_chest);
    a_fields.Optional("m_max", m_max);
}

Task<> UIChestSlider::ChestRoutine() {
    Tween::Scale(*m_chest, kOpeningScale, kGrowSeconds);
    // The scale tween is not awaited itself; this wait of the same length lets the chest finish
    // growing before the animator starts.
    co_await Wait(kGrowSeconds);
    m_animator->SetEnabled(true);
    co_await Wait(kOpeningSeconds);
    // The rewards would cover a rating prompt that came with the win, which would then wait unanswered below them.
    co_await WaitUntil([] { return !Scenes::Find<UIRateUs>(); });
    OpenChestIfDue();
}

}  // namespace Quelbor
