#pragma once

#include "engine/ui/Label.h"

namespace Quelbor {

/// Shows a random word of praise each time it is enabled.
class WowTextVFX final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Label> m_wowText;
};

}  // namespace Quelbor
