#pragma once

#include "engine/ui/Image.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"

namespace Quelbor {

/// The player's avatar, which opens the profile.
class UIProfileButton final : public Tavrik::UIButtonClick {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    void OnStart() override;
    void OnButtonClick() override;

    Engine::Ref<Engine::Image> m_image;
};

}  // namespace Quelbor
