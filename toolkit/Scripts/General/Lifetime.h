#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// Removes its object some seconds of game time after it was enabled.
class Lifetime : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

    float lifetime = -1;  ///< 0 or less is never. Read when it is enabled.

protected:
    void OnEnable() override;
    virtual void Remove();

private:
    void OnUpdate() override;

    float m_timer = 0;
};

}  // namespace Tavrik
