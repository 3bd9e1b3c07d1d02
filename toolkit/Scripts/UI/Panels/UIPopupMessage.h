#pragma once

#include <string_view>

#include "toolkit/Scripts/UI/GeneralHelpers/UIShowHideElement.h"
#include "toolkit/Scripts/UI/Panels/Panel.h"

namespace Engine {
class Label;
}

namespace Tavrik {

/// A toast: it comes in, stays for some seconds of unscaled time, and hides itself.
class UIPopupMessage final : public Panel {
public:
    using Panel::Show;
    void Show(std::string_view a_sid, float a_delayBeforeHide);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Task<> HideAfter(float a_delay);

    Engine::Ref<Engine::Label> Description;
    Engine::Ref<UIShowHideElement> SHE;
    Engine::Routine m_hideRoutine;
};

}  // namespace Tavrik
