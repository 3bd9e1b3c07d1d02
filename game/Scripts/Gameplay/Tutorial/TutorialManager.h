#pragma once

#include "engine/scene/Component.h"

namespace Quelbor {

/// Opens the first levels with their lesson: the pointing hand, a gift, or a boost to try.
class TutorialManager final : public Engine::Component {
public:
    Engine::Task<> OnLevelStarted(int a_lvl);
};

}  // namespace Quelbor
