#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"

namespace Quelbor {

/// Chooses a start boost for the next level, or offers to buy one when the player has none.
class UIMiniBoostButton final : public Tavrik::UIButtonClick {
public:
    const std::string& ID() const { return m_uid; }
    bool On() const { return m_checkmarkFrame->IsActiveSelf(); }

    /// No item is no stock.
    void UpdateAmount(const Tavrik::Item* a_item);
    void SetImage(std::string_view a_boostId);
    void SetChosen(bool a_chosen);

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnStart() override;
    void OnButtonClick() override;
    Engine::Task<> OfferToBuy();

    Engine::Ref<Engine::Image> m_image;
    Engine::Ref<Engine::SceneObject> m_checkmarkFrame;
    Engine::Ref<Engine::SceneObject> m_amountFrame;
    Engine::Ref<Engine::Label> m_amountText;
    std::string m_uid;  ///< Empty on a toggle that is only for show.
    Engine::Ref<Engine::Image> m_frameImage;
    std::array<const Engine::Sprite*, 2> m_sprites{};  ///< Not chosen, chosen.
    bool m_has = false;
};

}  // namespace Quelbor
