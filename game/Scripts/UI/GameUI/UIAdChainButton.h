#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"

namespace Quelbor {

class AdChain;

/// The button on a chained shelf: shows the merges still needed, and takes the chain off for an advert.
class UIAdChainButton final : public Tavrik::UIButtonClick {
public:
    void UpdateAmount(int a_amount);
    void Animate();

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnButtonClick() override;

    Engine::Ref<Engine::Label> m_amountText;
    Engine::Ref<Engine::SceneObject> m_textFrame;
    Engine::Ref<AdChain> m_adChain;
    Engine::Ref<Engine::Canvas> m_canvas;
};

}  // namespace Quelbor
