/*
 * Declares a sprite's data fields, picks the mip to draw at a given scale, and turns an address in
 * data into a sprite through Sprites::Find.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprites.h"
#include "engine/render/detail/Atlas.h"

namespace Engine {
namespace {

/// Too little to look soft, and it spares a pop that overshoots the next mip, which has four times the pixels.
constexpr float kMostMagnification = 1.15f;

}  // namespace

void Sprite::Mip::Describe(Fields& a_fields) {
    a_fields.Required("file", file);
    a_fields.Required("size", size);
}

// Climbs from the smallest mip until one is wide enough or the next is too large for the atlas.
// With mips 256, 128 and 64 wide, 100 art units at 1.4 pixels each need 140 / 1.15, about 122, so
// the 128 mip is drawn slightly enlarged.
const Sprite::Mip& Sprite::MipFor(float a_pixelsPerArtUnit) const {
    const float leastWidth = size.x * a_pixelsPerArtUnit / kMostMagnification;
    std::size_t index = mips.size() - 1;
    while (index > 0 && static_cast<float>(mips[index].size.x) < leastWidth && Atlas::CanHold(mips[index - 1].size)) {
        --index;
    }
    return mips[index];
}

void Sprite::Describe(Fields& a_fields) {
    a_fields.Required("size", size);
    a_fields.Optional("pivot", pivot);
    a_fields.Optional("border", border);
    a_fields.Optional("pixelsPerUnit", pixelsPerUnit);
    a_fields.Required("mips", mips);
}

bool ReadData(const DataNode& a_node, const Sprite*& o_sprite) {
    std::string address;
    // Null data leaves the address empty, which gives no sprite and still succeeds.
    if (!a_node.IsNull() && !ReadData(a_node, address)) return false;
    o_sprite = address.empty() ? nullptr : Sprites::Find(address);
    return o_sprite || address.empty() || a_node.Fail("there is no sprite \"" + address + "\"");
}

}  // namespace Engine
