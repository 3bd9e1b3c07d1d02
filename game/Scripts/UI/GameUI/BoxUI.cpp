/*
 * Shows an amount as a number and as a share of the amount given to BeginPlay, which must come
 * first because SetAmount divides by it.
 */
#include "game/Scripts/UI/GameUI/BoxUI.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Slider.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr int kBarWidth = 236;

}  // namespace

ENGINE_COMPONENT(BoxUI);

void BoxUI::BeginPlay(int a_amount) {
    m_startAmount = a_amount;
    SetAmount(a_amount);
    for (int mark = 1; mark < a_amount; ++mark) {
        SceneObject& divider = m_divider->Clone(m_divider->Parent());
        divider.SetActive(true);
        // Whole-number division: 4 balls give a spacing of 59 and dividers at -59, 0 and 59. One
        // ball gets none.
        const int x = mark * (kBarWidth / a_amount) - kBarWidth / 2;
        divider.SetLocalPosition({x, 0, 0});
    }
}

void BoxUI::SetAmount(int a_amount) {
    m_nowAmount = a_amount;
    m_leftAmountText->SetText(std::to_string(m_nowAmount));
    // A start amount of 0 shows an empty bar instead of dividing by zero.
    m_leftAmountSlider->SetValue(m_startAmount > 0 ? static_cast<float>(m_nowAmount) / static_cast<float>(m_startAmount)
                                                   : 0);
}

void BoxUI::Describe(Fields& a_fields) {
    a_fields.Required("m_leftAmountText", m_leftAmountText);
    a_fields.Required("m_leftAmountSlider", m_leftAmountSlider);
    a_fields.Required("m_divider", m_divider);
}

}  // namespace Quelbor
