#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Tavrik {

/// Tells of every click on its object.
class ClickListener final : public Engine::Component, public Engine::PointerHandler {
public:
    using OnClick = Engine::Event<>;
    OnClick EventOnClick;

private:
    void OnPointerClick(const Engine::PointerEvent& a_event) override;
};

}  // namespace Tavrik
