/*
 * Keeps one catalogue per run, filled with unread entries from the index. Find reads an entry on
 * its first request and hands out a pointer into the catalogue; Load and LoadAtlas do the same
 * after a wait and report what is missing. Release frees atlas room only, so those pointers stay
 * valid.
 */
#include "engine/render/Sprites.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/assets/internal/AssetFault.h"
#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"
#include "engine/render/Renderer.h"

namespace Engine::Sprites {
namespace {

/// The index of the baked sprites. An entry is read when it is first asked for.
class Catalogue {
public:
    Catalogue() {
        const std::optional<DataNode> index = DataNode::Open("Sprites/index.json");
        // Without an index the catalogue stays empty, and each lookup gives null.
        if (!index) return;
        for (const auto& [address, node] : index->Members()) m_entries.emplace(address, Entry{node, {}, false});
    }

    const Sprite* Find(std::string_view a_address) {
        const auto found = m_entries.find(a_address);
        if (found == m_entries.end()) return nullptr;
        Entry& entry = found->second;
        // The mark is set before reading, so an entry that fails stays null and is not read again.
        if (!std::exchange(entry.read, true)) entry.sprite = Read(a_address, entry.node);
        return entry.sprite ? &*entry.sprite : nullptr;
    }

    const SpriteAtlas* FindAtlas(const std::string& a_name) {
        SpriteAtlas atlas{a_name, {}};
        for (const auto& [address, entry] : m_entries) {
            // The bracket keeps "UI" from also matching "UIExtra[Icon]". Find reads the entries
            // that match, and those that fail are left out.
            const Sprite* sprite = address.starts_with(a_name + "[") ? Find(address) : nullptr;
            if (sprite) atlas.sprites.push_back(sprite);
        }
        // A name asked for before keeps its first atlas, as emplace does not replace it, so
        // pointers handed out earlier still hold. An empty result is not stored.
        return atlas.sprites.empty() ? nullptr : &m_atlases.emplace(a_name, std::move(atlas)).first->second;
    }

private:
    struct Entry {
        DataNode node;
        std::optional<Sprite> sprite;
        bool read;
    };

    static std::optional<Sprite> Read(std::string_view a_address, const DataNode& a_node) {
        Sprite sprite;
        sprite.address = a_address;
        if (!ReadData(a_node, sprite)) return std::nullopt;
        // Drawing relies on this: MipFor starts at the last mip, and SpriteRenderer divides by
        // pixelsPerUnit.
        if (!sprite.mips.empty() && sprite.size.x > 0 && sprite.size.y > 0 && sprite.pixelsPerUnit > 0) return sprite;
        a_node.Fail("a sprite needs a mip, a size and a scale");
        return std::nullopt;
    }

    std::map<std::string_view, Entry> m_entries;
    std::map<std::string, SpriteAtlas> m_atlases;
};

}  // namespace

const Sprite* Find(std::string_view a_address) {
    return PerRun<Catalogue>().Find(a_address);
}

// The address is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone.
Task<const Sprite*> Load(std::string a_address) {
    co_await BeforeDrawing();
    const Sprite* sprite = Find(a_address);
    if (!sprite) ReportAssetFault("Sprites/index.json", fmt::format("there is no sprite \"{}\"", a_address));
    co_return sprite;
}

Task<const SpriteAtlas*> LoadAtlas(std::string a_name) {
    co_await BeforeDrawing();
    const SpriteAtlas* atlas = PerRun<Catalogue>().FindAtlas(a_name);
    if (!atlas) ReportAssetFault("Sprites/index.json", fmt::format("there is no atlas \"{}\"", a_name));
    co_return atlas;
}

void Release(const Sprite* a_sprite) {
    // Each mip has its own region, since a sprite shown at several scales may hold several.
    // Regions are mutable, so a const sprite can give them up.
    for (const Sprite::Mip& mip : a_sprite->mips) Renderer::Free(mip.region);
}

}  // namespace Engine::Sprites
