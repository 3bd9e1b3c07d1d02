#pragma once

#include <functional>

#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Tavrik {

/// The pop-up that asks whether the player likes the game.
class UIRateUs final : public PopupPanel {
public:
    using Callback = std::function<void()>;

    /// A callback that owns its subscription, so that it can leave a button without taking the panel's own along.
    struct Listener : Engine::Tracked {
        Callback call;
    };

    static void AddClickListener(const Engine::Ref<Engine::Button>& a_button, const Listener& a_listener);
    static void RemoveClickListener(const Engine::Ref<Engine::Button>& a_button, const Listener& a_listener);

    /// Shows the panel with these answers, or takes the present ones off and closes it.
    void Toggle(bool a_show, Callback a_yes = {}, Callback a_no = {}, Callback a_close = {});
    void ToggleListeners(bool a_on, Callback a_yes = {}, Callback a_no = {}, Callback a_close = {});

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::Button> YesButton;
    Engine::Ref<Engine::Button> NoButton;
    Listener CurrentYesCallback;
    Listener CurrentNoCallback;
    Listener CurrentCloseCallback;
};

}  // namespace Tavrik
