/*
 * Opens a panel, points an arrow at a boost the player owns and then waits. The continue button
 * destroys the panel, and so does gaining one of the helpful boosts, since both run OnCloseClick.
 * The exit button only opens the exit confirmation and leaves this panel standing.
 */
#include "game/Scripts/UI/UIPanels/UIUnableToClear.h"

#include <algorithm>
#include <array>

#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/General/Constants.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIPanels/UIExitSurePanel.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

namespace {

/// The better one first.
constexpr std::array<std::string_view, 2> kHelpfulBoosts{Constants::Boosts::HAMMER, Constants::Boosts::SHUFFLE};

}  // namespace

ENGINE_COMPONENT(UIUnableToClear);

// The search runs over kHelpfulBoosts, not over the dictionary, so its order decides: with 0
// hammers and 2 shuffles the arrow goes to the shuffle, with 1 of each to the hammer. With
// neither, no arrow appears, but the panel still opens.
void UIUnableToClear::Show(const ItemStore::ItemsById& a_dictionary) {
    const auto owned = std::ranges::find_if(kHelpfulBoosts, [&](std::string_view a_id) {
        const std::shared_ptr<Item>* boost = a_dictionary.Find(a_id);
        return boost && (*boost)->amount > 0;
    });
    if (owned != kHelpfulBoosts.end()) PointAt(*owned);

    Show();
    m_exitButton->e_onClick.Subscribe(*this, &UIUnableToClear::OnExitClick);
    m_continueButton->e_onClick.Subscribe(*this, &UIUnableToClear::OnCloseClick);
    MergeGameMode::Instance()->boostsController->e_onBoostAddedRemoved.Subscribe(*this,
                                                                                 &UIUnableToClear::OnBoostAddedRemoved);
}

void UIUnableToClear::OnExitClick() {
    TheGameMode::I().GetUI().OpenPanel<UIExitSurePanel>();
}

void UIUnableToClear::OnCloseClick() {
    Object().SetActive(false);
    Object().Destroy();
}

void UIUnableToClear::Describe(Fields& a_fields) {
    a_fields.Required("m_arrow", m_arrow);
    a_fields.Required("m_exitButton", m_exitButton);
    a_fields.Required("m_continueButton", m_continueButton);
}

void UIUnableToClear::PointAt(std::string_view a_boostId) {
    SceneObject& arrow = m_arrow->Clone(m_arrow->Parent());
    // The copy comes from an inactive object, so it has to be activated here.
    arrow.SetActive(true);
    arrow.SetPosition(MergeGameMode::Instance()->GetGameUI().GetBoostTransform(a_boostId));
}

void UIUnableToClear::OnBoostAddedRemoved(const Item& a_boost, bool a_isAdded) {
    // Removals arrive through the same event and must not close the panel.
    if (a_isAdded && std::ranges::count(kHelpfulBoosts, a_boost.id) > 0) OnCloseClick();
}

}  // namespace Quelbor
