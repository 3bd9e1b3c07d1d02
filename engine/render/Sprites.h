#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// The sprites whose addresses begin with the same name.
struct SpriteAtlas {
    std::string name;
    std::vector<const Sprite*> sprites;
};

/// The baked sprites by address, "Atlas[Name]", as `Sprites/index.json` lists them.
namespace Sprites {

/// Null for an unknown address, without a word.
const Sprite* Find(std::string_view a_address);

/// Ends later, but before the frame that asked for it is drawn. An unknown address gives one error and null.
Task<const Sprite*> Load(std::string a_address);
Task<const SpriteAtlas*> LoadAtlas(std::string a_name);

/// Gives up the sprite's room in the atlas. It stays valid: whoever still shows it has its pixels read again.
void Release(const Sprite* a_sprite);

}  // namespace Sprites
}  // namespace Engine
