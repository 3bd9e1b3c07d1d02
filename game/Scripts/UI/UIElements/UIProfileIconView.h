#pragma once

#include "engine/ui/Image.h"

namespace Quelbor {

/// Marks an object as a profile icon.
class UIProfileIconView final : public Engine::Component {
public:
    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Ref<Engine::Image> m_icon;
};

}  // namespace Quelbor
