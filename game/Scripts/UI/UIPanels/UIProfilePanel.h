#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/TextField.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Quelbor {

class UIProfilePicView;

/// The player's name, and the flag pictures to buy and to choose from.
class UIProfilePanel final : public Tavrik::PopupPanel {
public:
    void Show() override;
    void OnEndEdit();
    /// Marks that card as the current one.
    void OnChooseClicked(int a_idx, const std::string& a_countryCode);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void CreateCards();

    Engine::Ref<Engine::Image> m_currImage;
    Engine::Template m_prefab;
    Engine::Ref<Engine::SceneObject> m_parent;
    Engine::Ref<Engine::TextField> m_nameField;
    Engine::Ref<UIProfilePicView> m_activePicView;
};

}  // namespace Quelbor
