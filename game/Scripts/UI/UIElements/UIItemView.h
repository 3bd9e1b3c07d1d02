#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

/// An item's icon and amount.
class UIItemView final : public Engine::Component {
public:
    /// Infinite lives are shown as a duration.
    void Init(const Tavrik::Item* a_item, bool a_useX);
    /// As coins, with the plain amount.
    void InitShopItem(const Tavrik::Item* a_item);
    void SetCheckmark(bool a_on);
    void ShowFrame(bool a_show);
    void SetAmount(std::string_view a_textToSet);

    void Describe(Engine::Fields& a_fields) override;

private:
    void ShowAmount(std::string_view a_text);

    Engine::Ref<Engine::SceneObject> m_frame;
    Engine::Ref<Engine::Label> m_resAmount;
    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::Image> m_checkmark;
};

}  // namespace Quelbor
