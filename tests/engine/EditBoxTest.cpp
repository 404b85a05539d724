/*
 * Feeds an edit box with routed input events and with direct calls, and compares its text, what it
 * displays and what it reports to its delegate. Typed text goes to the box being edited, so
 * editing has to begin, by a tap or by beginEditing, before it has an effect. Lengths, caret moves
 * and password dots are checked with multi-byte UTF-8 text, because they count characters and not
 * bytes.
 */
#include "engine/EditBox.h"

#include "WidgetStage.h"
#include "engine/Input.h"
#include "engine/InputRouter.h"

#include <gtest/gtest.h>

namespace zelt {
namespace {

// Logs the calls as strings in one list, so a single comparison checks their order as well as
// their content. The return entry takes the text from the box itself, at the time of the call.
struct Watcher : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox&) override { calls.push_back("began"); }
    void editBoxEditingDidEnd(EditBox&) override { calls.push_back("ended"); }
    void editBoxTextChanged(EditBox&, const std::string& text) override { calls.push_back("changed " + text); }
    void editBoxReturn(EditBox& box) override { calls.push_back("return " + box.text()); }
    std::vector<std::string> calls;
};

InputEvent input(InputEvent::Kind kind, std::string text = {}, Vec2 point = {})
{
    InputEvent event;
    event.kind = kind;
    event.text = std::move(text);
    event.point = point;
    return event;
}

InputEvent key(Key k)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = k;
    return event;
}

/// A 40 x 16 box centred at (30, 20), watched.
class EditBoxTest : public testing::WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        box = EditBox::create({40, 16});
        box->setPosition(30, 20);
        box->setDelegate(watcher);
        scene->addChild(box);
    }

    void TearDown() override
    {
        box.reset();
        WidgetStage::TearDown();
    }

    std::shared_ptr<EditBox> box;
    std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>();
};

TEST_F(EditBoxTest, ATapStartsEditingAndTypingReachesTheBoxUntilReturn)
{
    routeInput(input(InputEvent::Kind::Text, "lost"));
    EXPECT_EQ(box->text(), "") << "nothing is edited yet";

    // The box covers 10 to 50 by 12 to 28, so this tap hits its middle.
    routeInput(input(InputEvent::Kind::PointerDown, {}, {30, 20}));
    routeInput(input(InputEvent::Kind::PointerUp, {}, {30, 20}));
    ASSERT_TRUE(box->isEditing());
    routeInput(input(InputEvent::Kind::Text, "hi"));
    // The pasted line break is dropped and does not act as Return.
    routeInput(input(InputEvent::Kind::Paste, "!\n?"));
    routeInput(key(Key::Backspace));
    routeInput(key(Key::Return));
    EXPECT_FALSE(box->isEditing());
    // Editing has already ended when the return is reported.
    EXPECT_EQ(watcher->calls,
              (std::vector<std::string>{"began", "changed hi", "changed hi!?", "changed hi!", "ended", "return hi!"}));

    // A press elsewhere ends the editing.
    box->beginEditing();
    routeInput(input(InputEvent::Kind::PointerDown, {}, {5, 45}));
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(EditBox::focused(), nullptr);
}

TEST_F(EditBoxTest, TheLengthLimitCountsCharacters)
{
    box->setMaxLength(4);
    box->beginEditing();
    box->insertText("ab");
    box->insertText("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97"); // three Chinese characters, two of which fit
    EXPECT_EQ(box->text(), "ab\xE4\xB8\xAD\xE6\x96\x87");
    box->insertText("x");
    EXPECT_EQ(box->text(), "ab\xE4\xB8\xAD\xE6\x96\x87");
    // Takes off one character, which is three bytes here.
    box->deleteBackward();
    EXPECT_EQ(box->text(), "ab\xE4\xB8\xAD");
    // Three characters are in use, so one of the pasted ones fits.
    box->paste("xyz");
    EXPECT_EQ(box->text(), "ab\xE4\xB8\xADx");

    box->setText("longer than four");
    EXPECT_EQ(box->text(), "long");
    box->setMaxLength(2);
    EXPECT_EQ(box->text(), "lo");
}

TEST_F(EditBoxTest, ShowsThePlaceholderDotsForPasswordsAndTheComposition)
{
    box->setPlaceholder("Account");
    EXPECT_EQ(box->displayedText(), "Account");
    box->beginEditing();
    box->setComposition("ni");
    EXPECT_EQ(box->displayedText(), "ni");
    EXPECT_EQ(box->text(), "") << "a composition is not text yet";
    box->deleteBackward(); // belongs to the input method while it composes
    // Committed text replaces the composition, which is cleared.
    box->insertText("\xE4\xBD\xA0");
    EXPECT_EQ(box->composition(), "");
    EXPECT_EQ(box->displayedText(), "\xE4\xBD\xA0");

    box->setInputFlag(EditBox::InputFlag::Password);
    box->insertText("ab");
    // The literal is split because a hex escape swallows any hex digits that follow it, and a and
    // b are such digits.
    EXPECT_EQ(box->text(), "\xE4\xBD\xA0"
                           "ab");
    // One dot for a character: five bytes of text, three dots.
    EXPECT_EQ(box->displayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    box->endEditing();
    EXPECT_EQ(box->displayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
}

TEST_F(EditBoxTest, TheCaretMovesByCharactersAndEditsWhereItStands)
{
    box->setText("a\xE4\xB8\xAD"
                 "c");
    box->beginEditing();
    // The caret starts at the end of the text, so this puts it before the c.
    routeInput(key(Key::Left));
    routeInput(input(InputEvent::Kind::Text, "b"));
    EXPECT_EQ(box->text(), "a\xE4\xB8\xAD"
                           "bc");
    routeInput(key(Key::Left));
    routeInput(key(Key::Backspace)); // the Chinese character before the caret
    EXPECT_EQ(box->text(), "abc");
    // The composition shows at the caret, after the a, and emptying it again leaves the text
    // untouched.
    box->setComposition("x");
    EXPECT_EQ(box->displayedText(), "axbc");
    box->setComposition("");
    routeInput(key(Key::Home));
    routeInput(key(Key::Delete));
    EXPECT_EQ(box->text(), "bc");
    routeInput(key(Key::Left)); // already at the start
    routeInput(key(Key::End));
    routeInput(key(Key::Right)); // already at the end
    routeInput(key(Key::Delete));
    routeInput(input(InputEvent::Kind::Text, "d"));
    EXPECT_EQ(box->text(), "bcd");
    EXPECT_EQ(box->cursor(), 3u);

    box->setInputFlag(EditBox::InputFlag::Password);
    routeInput(key(Key::Home));
    box->setComposition("\xE4\xBD\xA0");
    // The composition stays readable in front of the dots for bcd.
    EXPECT_EQ(box->displayedText(), "\xE4\xBD\xA0\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
}

TEST_F(EditBoxTest, LeavingTheSceneEndsEditing)
{
    box->beginEditing();
    box->removeFromParent();
    EXPECT_EQ(EditBox::focused(), nullptr);
    // The delegate hears of the end, but gets no return.
    EXPECT_EQ(watcher->calls, (std::vector<std::string>{"began", "ended"}));
}

} // namespace
} // namespace zelt
