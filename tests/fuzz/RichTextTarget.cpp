/*
 * Fuzzes rich text from markup to picture. Each input is parsed once directly, to compare icons
 * with their placeholders, and then shown in three labels that differ in wrapping, alignment and
 * rich text, one of them without any room. A broken rule ends the program through Require.
 */
#include <algorithm>
#include <cmath>

#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TestEngine.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr std::string_view kLabels = R"({"Camera": {}, "children": [{"Canvas": {"screen": true}, "children": [
    {"rect": {"size": [400, 70]}, "Label": {"outline": "#000000"}},
    {"rect": {"size": [300, 400]}, "Label": {"wrap": true, "align": "Right", "verticalAlign": "Top"}},
    {"rect": {"size": [0, 0]}, "Label": {"wrap": true, "richText": false, "align": "Left"}}
]}]})";

/// Shows one text after another in labels of every kind.
class TextTrial {
public:
    TextTrial() {
        m_engine.Build(kLabels);
        m_engine.Step();
    }

    void Try(std::string_view a_text) {
        for (Label* label : Scenes::FindAll<Label>()) {
            label->SetText(a_text);
            const Vec2 size = label->PreferredSize();
            // The sum is finite only if both parts are, so one test covers width and height.
            Require(std::isfinite(size.x + size.y) && label->ShownSize() > 0, "A text has a size");
            // The middle byte may fall inside a character, and the caret must have a place even
            // then.
            for (const std::size_t byte : {a_text.size() / 2, a_text.size()}) {
                Require(std::isfinite(label->CaretOffset(byte)), "The caret has a place");
            }
        }
        m_engine.App().Draw();
    }

private:
    // The screen is small, which leaves few pixels to draw for each input.
    TestEngine m_engine{{.screenSize = {90, 160}, .draw = true}};
};

}  // namespace

/// The input is a label's text: it is parsed, shaped, laid out and drawn.
int LLVMFuzzerTestOneInput(const std::uint8_t* a_bytes, std::size_t a_size) {
    const std::string_view input = AsText(a_bytes, a_size);
    ParsedText text;
    ParseMarkup(input, text);
    // The count must hold for whatever bytes come in, even if the input contains the icon
    // character itself.
    Require(std::ranges::count(text.characters, kIconCharacter) == std::ssize(text.icons), "Each icon has a name");

    // Built at the first input and kept, so the engine starts once, and later texts meet labels
    // that have already shown others.
    static TextTrial trial;
    trial.Try(input);
    return 0;
}
