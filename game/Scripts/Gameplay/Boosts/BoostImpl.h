#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Quelbor {

class Shelf;

/// One use of a boost. It lives until `Implement` has ended.
class BoostImpl {
public:
    virtual ~BoostImpl() = default;

    virtual Engine::Task<> Implement(int a_amount, Tavrik::Item a_boostData) = 0;

protected:
    static const std::vector<Engine::Ref<Shelf>>& Shelves();
    /// Somewhere near the middle of the board.
    static Engine::Vec3 RandomSpot();

    /// Shows the boost's large icon.
    void CreateVisual(std::string_view a_id, Engine::Vec3 a_position);
    /// After a moment the large icon flies to the target, shrinking to that scale. Ends as it arrives.
    Engine::Task<> FlyVisualTo(Engine::Ref<Engine::SceneObject> a_target, Engine::EEase a_ease, float a_scale);
    void RemoveVisual();

private:
    Engine::Ref<Engine::SceneObject> m_bigVisualGO;
};

}  // namespace Quelbor
