#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Testing {

/// Amounts by item type and id.
using Holdings = std::map<std::pair<std::string, std::string>, int>;

int AmountIn(const Holdings& a_holdings, const Tavrik::Item& a_item);

/// What a button promises, worked out from the configuration and the screen and not from the code behind it.
struct Deal {
    /// None for a button that neither takes nor gives, and for one whose price the holdings do not cover.
    static std::optional<Deal> Of(const Engine::SceneObject& a_button, const Holdings& a_holdings);

    std::string name;
    Engine::Ref<Engine::Component> onceFor;  ///< The window, card or level that makes no other deal after this one.
    std::vector<Tavrik::Item> costs;
    std::vector<Tavrik::Item> goods;
    std::vector<std::string> boosts;       ///< To be applied to this level.
    std::vector<std::string> startBoosts;  ///< To be applied to the next.
    bool forAdvert = false;                ///< Holds only once an advert has been watched.
};

}  // namespace Testing
