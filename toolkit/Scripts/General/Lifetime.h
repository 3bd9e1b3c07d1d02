#pragma once

#include "engine/scene/Component.h"

namespace Tavrik {

/// Removes its object some seconds of game time after it was enabled. Field: `lifetime`, 0 or less is never.
class Lifetime : public Engine::Component {
public:
    /// Set while enabled, it still counts from the enabling, and a lifetime that has passed by then ends it at once.
    void SetLifetime(float a_seconds);

    void Describe(Engine::Fields& a_fields) override;

protected:
    void OnEnable() override;
    virtual void Remove();

private:
    void OnUpdate() override;

    float m_lifetime = -1;
    double m_enabledAt = 0;  ///< In game time.
};

}  // namespace Tavrik
