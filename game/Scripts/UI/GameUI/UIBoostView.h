#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"

namespace Quelbor {

/// A boost's button in a level: uses one of the player's stock, or opens the shop when there is none.
class UIBoostView final : public Tavrik::UIButtonClick {
public:
    void BeginPlay();
    void AnimateHint(bool a_on) { m_animator->SetEnabled(a_on); }

    const std::string& ID() const { return m_uid; }
    /// None while the boost is locked.
    const std::optional<Tavrik::Item>& BoostData() const { return m_boostData; }
    /// The boost's strength.
    int Coeff() const { return m_boostData ? m_boostData->amount : 0; }
    bool CanUse() const;

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnButtonClick() override;
    void OnItemChange(const Tavrik::Item& a_current, int a_delta, bool a_newItem);
    void ShowLock(int a_unlocksAt);
    void ShowCount();
    bool HasStock() const { return m_boostItem && m_boostItem->amount > 0; }

    std::string m_uid;
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::Label> m_label;
    Engine::Ref<Engine::Label> m_unlocksAtText;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<Engine::SceneObject> m_lockSprite;
    Engine::Ref<Engine::SceneObject> m_buyMark;  ///< Shown while a tap would open the shop.
    std::shared_ptr<Tavrik::Item> m_boostItem;   ///< The inventory's own item.
    std::optional<Tavrik::Item> m_boostData;
};

}  // namespace Quelbor
