/*
 * Checks typing in a text field: the limit, the caret, text still being composed by an input
 * method, and the ways an edit can end. A tap opens the edit, Send pushes input through the
 * platform, and the results are read from the field, its label, its caret and the list of ended
 * edits. The field starts as "ab" and holds five characters at most, which the expected texts
 * depend on.
 */
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/CanvasFixture.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TextFields : public Testing::CanvasFixture {
protected:
    TextFields() {
        Show(R"({"name": "Field", "rect": {"size": [600, 150]},
                 "TextField": {"label": "Text", "caret": "Caret", "text": "ab", "maxLength": 5}, "children": [
            {"name": "Text", "rect": {"anchor": "stretch"}, "Label": {"align": "Left"}, "children": [{"name": "Caret"}]}]})");
        Field().e_onEndEdit.Subscribe(*canvas, [this](const std::string& a_text) { ended.push_back(a_text); });
    }

    // An edit that is still open ends when the field goes, and its listener writes into this fixture.
    ~TextFields() override { canvas->DestroyNow(); }

    TextField& Field() { return *Named("Field").Get<TextField>(); }
    Label& Shown() { return *Named("Text").Get<Label>(); }

    void Send(const std::vector<InputEvent>& a_events) {
        // All events are queued before the one step, so they are handled in the same frame and in
        // this order.
        for (const InputEvent& event : a_events) engine.Platform().Push(event);
        engine.Step();
    }

    std::vector<std::string> ended;
};

TEST_F(TextFields, EditsWholeCharactersUpToTheLimit) {
    // The limit counts characters, not bytes: after "яあ😀" the five are full and z is dropped.
    // Backspace and Delete remove a whole character, and do nothing at the start or the end. The
    // newline and the cut-off character of the last case are ignored.
    const std::pair<std::vector<InputEvent>, const char*> cases[] = {
        {{TextEvent{"яあ😀z"}}, "abяあ😀"},
        {{TextEvent{"я😀"}, KeyEvent{EKey::Backspace}}, "abя"},
        {{TextEvent{"あя"}, KeyEvent{EKey::Left}, KeyEvent{EKey::Left}, KeyEvent{EKey::Delete}, TextEvent{"x"}},
         "abxя"},
        {{KeyEvent{EKey::Home}, KeyEvent{EKey::Backspace}, KeyEvent{EKey::Right}, TextEvent{"x"}}, "axb"},
        {{KeyEvent{EKey::Delete}, TextEvent{"\n\xE3\x81"}, TextEvent{"c"}}, "abc"},
    };
    engine.Tap(At(0, 0));
    for (const auto& [events, text] : cases) {
        // Besides the text this puts the caret at the end: the case before the last leaves it in
        // the middle, and the last still types after "ab".
        Field().SetText("ab");
        Send(events);
        EXPECT_EQ(Field().Text(), text);
        EXPECT_EQ(Shown().Text(), text);
    }
}

TEST_F(TextFields, CompositionShowsBeforeTheCaretButCountsOnlyOnceCommitted) {
    engine.Tap(At(0, 0));
    const float caret = Named("Caret").LocalPosition().x;
    // The flag marks text that is still being composed. Enter belongs to the composition then and
    // must not end the edit.
    Send({TextEvent{"にほん", true}, KeyEvent{EKey::Enter}});
    EXPECT_EQ(Shown().Text(), "abにほん");
    EXPECT_EQ(Field().Text(), "ab");
    EXPECT_GT(Named("Caret").LocalPosition().x, caret);

    Send({TextEvent{"日本"}, TextEvent{"한", true}});
    // Tapping elsewhere commits what is still being composed, here the fifth character. A single
    // entry also proves that the earlier Enter ended nothing.
    engine.Tap(At(0, 500));
    EXPECT_THAT(ended, ElementsAre("ab日本한"));
}

TEST_F(TextFields, EveryWayOutEndsTheEditOnce) {
    // Escape is the one way that drops the typed c. Deactivating the field stands last, as nothing
    // switches it on again.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[this] { Send({KeyEvent{EKey::Enter}, TextEvent{"late"}}); }, "abc"},
        {[this] { Send({KeyEvent{EKey::Escape}}); }, "ab"},
        {[this] { engine.Tap(At(0, 500)); }, "abc"},
        {[this] { Named("Field").SetActive(false); }, "abc"},
    };
    for (const auto& [leave, text] : cases) {
        Field().SetText("ab");
        engine.Tap(At(0, 0));
        Send({TextEvent{"c"}});
        // A second tap inside the field must keep the edit open, with the c still in it.
        engine.Tap(At(0, 0));
        EXPECT_TRUE(engine.Platform().TextInputField()->Contains(At(290, 0)));
        leave();
        // Input after the end must neither change the text nor report another end.
        Send({TextEvent{"ignored"}});
        EXPECT_THAT(std::exchange(ended, {}), ElementsAre(text));
        EXPECT_EQ(Field().Text(), text);
        EXPECT_FALSE(engine.Platform().TextInputField());
        EXPECT_FALSE(Named("Caret").IsActiveSelf());
    }
}

}  // namespace
