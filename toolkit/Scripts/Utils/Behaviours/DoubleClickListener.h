#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Tavrik {

/// Tells of two quick clicks on its object.
class DoubleClickListener final : public Engine::Component, public Engine::PointerHandler {
public:
    void Describe(Engine::Fields& a_fields) override;

    using OnDoubleClick = Engine::Event<>;
    OnDoubleClick EventDoubleClick;
    float ClickDelay = 0.5f;  ///< The longest gap, in seconds of game time.
    float ClickDelayRemained = 0;
    int ClickCount = 0;  ///< Since the last double click.

private:
    void OnUpdate() override;
    void OnPointerClick(const Engine::PointerEvent& a_event) override;
};

}  // namespace Tavrik
