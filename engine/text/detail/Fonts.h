#pragma once

#include <cstdint>
#include <string_view>

#include "engine/text/detail/FontFace.h"

namespace Engine {

/// The faces, in the order in which they are asked for a character.
enum class EFace : std::uint8_t { Main, Cyrillic, Devanagari, Japanese, Korean, Chinese };

/// The run's font faces. Each is opened when it is first needed.
namespace Fonts {

/// Null, after one error, when its file cannot be read.
const FontFace* Find(EFace a_face);
/// The face that shows this character to a reader of this language; `Main` when none has it.
EFace FaceFor(char32_t a_character, std::string_view a_language);

}  // namespace Fonts
}  // namespace Engine
