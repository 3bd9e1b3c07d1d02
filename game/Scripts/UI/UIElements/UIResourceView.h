#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Engine {
class Button;
}

namespace Quelbor {

/// A counter that follows one of the player's resources. Tapping it opens the shop.
class UIResourceView final : public Engine::Component {
public:
    void BeginPlay();
    void SetText(std::string_view a_text);
    void OnItemChange(const Tavrik::Item& a_current, int a_delta, bool a_newItem);

    Engine::Label* ResText() const { return m_resourceText.Get(); }
    Engine::Image* Icon() const { return m_resourceImage.Get(); }

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnCreate() override;
    float Share() const;

    Engine::Ref<Engine::Label> m_resourceText;
    Engine::Ref<Engine::Image> m_resourceImage;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::Image> m_sliderImage;  ///< With a bar, only the bar follows changes.
    std::string resourceUID;
    Tavrik::Item m_current;
};

}  // namespace Quelbor
