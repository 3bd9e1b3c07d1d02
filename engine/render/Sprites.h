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

/// Ends on a later frame. An unknown address gives one error and null.
Task<const Sprite*> Load(std::string a_address);
Task<const SpriteAtlas*> LoadAtlas(std::string a_name);

/// Says that the caller is done with a sprite. It stays valid for others; the atlas drops its pixels by itself.
inline void Release(const Sprite*) {}

}  // namespace Sprites
}  // namespace Engine
