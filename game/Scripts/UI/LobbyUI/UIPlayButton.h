#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"

namespace Quelbor {

/// The lobby's way into the next level, which it names and marks as normal or hard.
class UIPlayButton final : public Tavrik::UIButtonClick {
public:
    void BeginPlay();

    void Describe(Engine::Fields& a_fields) override;

private:
    void OnButtonClick() override;

    Engine::Ref<Engine::Label> m_levelText;
    Engine::Ref<Engine::Label> m_hardText;
    Engine::Ref<Engine::Image> m_image;
    std::array<const Engine::Sprite*, 2> m_buttonVariants{};  ///< Normal, hard.
};

}  // namespace Quelbor
