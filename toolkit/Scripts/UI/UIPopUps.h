#pragma once

#include <deque>
#include <string>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace Tavrik {

class UIPopupMessage;

/// Shows toasts below its object. Once it holds three, it reuses the oldest.
class UIPopUps final : public Engine::Component {
public:
    void ShowInfoPanel(std::string a_sidText, float a_showTime);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Task<> ShowNew(std::string a_sidText, float a_showTime);

    Engine::Template InfoPanelRef;
    std::deque<Engine::Ref<UIPopupMessage>> InfoPanels;
};

}  // namespace Tavrik
