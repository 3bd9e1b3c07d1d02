#pragma once

#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Tavrik {

/// A bunch of icons that burst out and fly to a counter. It removes itself when its last icon lands.
class UIResVFXBunchAsync final : public Engine::Component {
public:
    /// Launches an icon for each of the item's amount, twelve at most, or ten without an item.
    /// Ends when the last one has been launched.
    Engine::Task<> Init(std::optional<Item> a_item, std::string a_iconPath,
                        Engine::Ref<Engine::SceneObject> a_destination, Engine::Vec3 a_startPos, float a_scale = 1);

    void Describe(Engine::Fields& a_fields) override;

private:
    Engine::Template ResVFXAsyncAssetPath;  ///< Carries a `UIResVFXAsync` and an `Image`.
};

}  // namespace Tavrik
