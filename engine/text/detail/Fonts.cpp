/*
 * Picks a face for a character and opens font files on demand. A choice starts with the face that
 * suits the script and language, then falls back to the first face in `EFace` order that has the
 * character. Every lookup goes through `Find`, which keeps the outcome of each opening in state
 * shared by the whole run.
 */
#include "engine/text/detail/Fonts.h"

#include <array>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/text/detail/Characters.h"

namespace Engine::Fonts {
namespace {

// `index` picks a face within the file, as a collection holds several.
struct FaceSource {
    const char* file;
    int index;
};

/// By `EFace`.
constexpr std::array<FaceSource, 6> kSources{{
    {"Fonts/Mplus1-ExtraBold.otf", 0},
    {"Fonts/NotoSans-Bold.ttf", 0},
    {"Fonts/NotoSansDevanagari-Bold.ttf", 0},
    {"Fonts/NotoSansCJK-Bold.ttc", 0},
    {"Fonts/NotoSansCJK-Bold.ttc", 1},
    {"Fonts/NotoSansCJK-Bold.ttc", 2},
}};

struct OpenedFaces {
    /// Empty until asked for; null when opening failed.
    std::array<std::optional<std::unique_ptr<FontFace>>, kSources.size()> faces;
};

std::unique_ptr<FontFace> Open(const FaceSource& a_source) {
    const auto file = Assets::FindFile(a_source.file);
    auto face = file ? FontFace::Open(*file, a_source.index) : nullptr;
    if (!face) Log::Error("{}: the font is missing or damaged", a_source.file);
    return face;
}

bool Has(EFace a_face, char32_t a_character) {
    // A face that failed to open has no characters, so the search moves on to the next one.
    const FontFace* face = Find(a_face);
    return face && face->Has(a_character);
}

/// Some characters are in several faces, and only one of those draws them as their readers expect.
EFace FirstChoice(char32_t a_character, std::string_view a_language) {
    if (a_language == "zh" && Characters::IsHan(a_character)) return EFace::Chinese;
    if (Characters::IsHangul(a_character)) return EFace::Korean;
    if (Characters::IsDevanagari(a_character)) return EFace::Devanagari;
    return EFace::Main;
}

}  // namespace

const FontFace* Find(EFace a_face) {
    const auto index = static_cast<size_t>(a_face);
    auto& face = PerRun<OpenedFaces>().faces[index];
    // Tests the optional, not the pointer inside: a failed opening is stored as null, so it is
    // neither tried nor logged again.
    if (!face) face = Open(kSources[index]);
    return face->get();
}

EFace FaceFor(char32_t a_character, std::string_view a_language) {
    if (const EFace first = FirstChoice(a_character, a_language); Has(first, a_character)) return first;
    // Asking a face opens it, so a character that only a late face has opens the earlier ones on
    // the way.
    for (size_t index = 0; index < kSources.size(); ++index) {
        if (const auto face = static_cast<EFace>(index); Has(face, a_character)) return face;
    }
    // `Main` then draws its missing-glyph shape.
    return EFace::Main;
}

}  // namespace Engine::Fonts
