#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

class Shelf;
class UIAdChainButton;

/// Locks a shelf until enough merges have happened anywhere on the board. Its object starts inactive.
class AdChain final : public Engine::Component {
public:
    void BeginPlay(Shelf& a_shelf);
    void DisableChain();

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnDisable() override;
    void OnMerge();

    Engine::Ref<UIAdChainButton> m_adChainButton;
    Engine::Ref<Engine::SceneObject> m_breakEffect;  ///< Plays once it is active; not below the chain's own object.
    int m_amount = 4;                                ///< Merges still needed.
    Engine::Ref<Shelf> m_shelf;
};

}  // namespace Quelbor
