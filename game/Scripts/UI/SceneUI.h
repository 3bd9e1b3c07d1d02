#pragma once

#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Tavrik {
class UIResVFXBunchAsync;
}

namespace Quelbor {

/// The base of a scene's screen: what the game asks of whichever screen the scene has.
class SceneUI : public Engine::Component {
public:
    /// Called by the game mode once the player is there.
    virtual void BeginPlay();
    virtual void ShowShopPanel() {}
    /// Starts icons flying from a point in the screen's own rectangle.
    virtual void ShowUIResVFX(const Tavrik::Item& /*a_item*/, Engine::Vec3 /*a_spawnPos*/) {}
    virtual void HideUI() {}
    /// Flies the item's icons to its counter, and ends when the last of them is under way.
    virtual Engine::Task<> AnimateLevelProgressReward(std::optional<Tavrik::Item> a_item,
                                                      Engine::Ref<Engine::SceneObject> a_startTransform);
    virtual Engine::SceneObject* GetUIResVFXDestination(const Tavrik::Item& /*a_item*/) { return nullptr; }
    virtual void ChangeProfilePicture(const std::string& a_id);

    void Describe(Engine::Fields& a_fields) override;

protected:
    /// A new, upright bunch of flying icons; none when the template does not give one.
    Engine::Task<Tavrik::UIResVFXBunchAsync*> CreateBunch(Engine::Template a_template, Engine::SceneObject* a_parent,
                                                          Engine::Vec3 a_worldPosition);

    Engine::Ref<Engine::Image> m_profilePicture;
};

}  // namespace Quelbor
