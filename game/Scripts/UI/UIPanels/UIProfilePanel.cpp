/*
 * Lets the player edit a name and pick a picture from a grid of country cards. The cards are built
 * on the first Show and kept for later ones. A card reports its index and country code back to
 * OnChooseClicked, which swaps the large picture and moves the highlight. Name edits go straight
 * into the user data when editing ends.
 */
#include "game/Scripts/UI/UIPanels/UIProfilePanel.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/TheGameMode.h"
#include "game/Scripts/UI/UIElements/UIProfilePicView.h"

namespace Quelbor {

using namespace Engine;

namespace {

constexpr int kPictureCount = 16;

UserData& Player() {
    return TheGameMode::I().GetUser().GetUserData();
}

}  // namespace

ENGINE_COMPONENT(UIProfilePanel);

void UIProfilePanel::Show() {
    PopupPanel::Show();
    // The parent's child count tells whether the cards exist, so reopening the window adds no
    // duplicates.
    if (m_parent->ChildCount() == 0) CreateCards();
    m_nameField->SetText(Player().playerName);
}

void UIProfilePanel::OnEndEdit() {
    if (!TheGameMode::Exist()) return;
    // A name left empty, or of spaces alone, is the one that a new player has, as the ranking shows it too.
    if (std::ranges::all_of(m_nameField->Text(), [](char a_char) { return a_char == ' '; })) {
        m_nameField->SetText(UserData::kDefaultName);
    }
    Player().playerName = m_nameField->Text();
}

void UIProfilePanel::OnChooseClicked(int a_idx, const std::string& a_countryCode) {
    QuelborStatics::LoadPickupIcon(m_currImage, a_countryCode);
    if (m_activePicView) m_activePicView->SetCurrent(false);
    // The card index doubles as the child index, which holds because the cards are created in
    // order under a parent that starts empty.
    m_activePicView = m_parent->Child(a_idx).Get<UIProfilePicView>();
    m_activePicView->SetCurrent(true);
    // Also in a level, which the panel pauses.
    QuelborStatics::DoDefaultPunchScale(*m_currImage).Unscaled();
}

void UIProfilePanel::Describe(Fields& a_fields) {
    PopupPanel::Describe(a_fields);
    a_fields.Required("m_currImage", m_currImage);
    a_fields.Required("m_prefab", m_prefab);
    a_fields.Required("m_parent", m_parent);
    a_fields.Required("m_nameField", m_nameField);
}

void UIProfilePanel::OnCreate() {
    m_nameField->e_onEndEdit.Subscribe(*this, [this] { OnEndEdit(); });
}

void UIProfilePanel::CreateCards() {
    const std::vector<std::string> countries = QuelborConfigs::GetAllCountriesForPack();
    // A list of 20 countries gives 16 cards, and a list of 10 gives 10.
    const int count = std::min(kPictureCount, static_cast<int>(countries.size()));
    for (int i = 0; i < count; ++i) {
        SceneObject* card = Assets::Instantiate(m_prefab, m_parent.Get());
        if (!card) return;
        card->SetName(countries[i]);
        card->Get<UIProfilePicView>()->Init(countries[i], std::bind_front(&UIProfilePanel::OnChooseClicked, this));
        // Selects the saved picture. This must follow the instantiation, since the handler looks
        // the card up among the parent's children.
        if (countries[i] == Player().picture) OnChooseClicked(i, countries[i]);
    }
}

}  // namespace Quelbor
