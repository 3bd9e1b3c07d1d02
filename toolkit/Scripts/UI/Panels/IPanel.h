/*
 * Sets out what a window's user can ask of it without knowing its class: to show, to close, to
 * tell its state and to report a close.
 */
#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"

namespace Tavrik {

/// A window.
class IPanel {
public:
    using CloseStartCallback = std::function<void(IPanel&)>;
    /// Also told whether the window is deleted on closing.
    using CloseFinishCallback = std::function<void(IPanel&, bool)>;

    virtual ~IPanel() = default;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual Engine::SceneObject& GetWindowObject() const = 0;
    virtual bool IsShowing() const = 0;
    virtual bool IsClosing() const = 0;
    virtual bool IsCanCloseByBack() const = 0;
    // `Panel` replaces both callbacks at each call, so it reports to one listener.
    virtual void InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) = 0;
};

}  // namespace Tavrik
