#pragma once

#include "engine/assets/Template.h"
#include "toolkit/Scripts/Utils/AManager.h"

namespace Tavrik {

/// Carries the configuration for the whole run. A game adds its own in a subclass.
class Configs : public AManager<Configs> {
public:
    /// Instantiates the template unless a configuration object exists; false when that fails.
    /// It is cancelled with whoever awaits or starts it.
    static Engine::Task<bool> Load(Engine::Template a_path);

protected:
    bool DontDOnLoad() const override { return true; }
};

}  // namespace Tavrik
