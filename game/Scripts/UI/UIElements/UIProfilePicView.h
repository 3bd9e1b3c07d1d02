#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

/// One flag picture of the profile: for sale, to be chosen, or the current one.
class UIProfilePicView final : public Engine::Component {
public:
    using ChooseCallback = std::function<void(int a_siblingIndex, const std::string& a_countryCode)>;

    void Init(const std::string& a_countryCode, ChooseCallback a_callback);
    void SetCurrent(bool a_on);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    void OnPayClick();
    void OnAdClick();
    void OnChooseClick();

    /// It becomes the stored picture at once, but the avatar changes only when it is chosen.
    void Grant();
    bool IsOwned() const;
    void ShowOwnership();

    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Button> m_adButton;
    Engine::Ref<Engine::Button> m_payButton;
    Engine::Ref<Engine::Button> m_chooseButton;
    Engine::Ref<Engine::SceneObject> m_activeLabel;
    Engine::Ref<Engine::Label> m_priceText;
    std::optional<Tavrik::Item> m_price;
    std::string m_id;  ///< The country code.
    ChooseCallback m_callback;
};

}  // namespace Quelbor
