#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

/// One entry of the reward window.
class UIRewardItemView final : public Engine::Component {
public:
    void InitShopItem(const Tavrik::Item* a_item);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::SceneObject> m_boostView;  ///< For whatever is no resource.
    Engine::Ref<Engine::SceneObject> m_resView;
    Engine::Ref<Engine::Label> m_resAmount;
    Engine::Ref<Engine::Image> m_resImage;
    Engine::Ref<Engine::Image> m_boostImage;
    Engine::Ref<Engine::Image> m_hatImage;
    Engine::Ref<Engine::SceneObject> m_wearer;  ///< The ball under a hat.
    Engine::Ref<Engine::Image> m_wearerFlag;
};

}  // namespace Quelbor
