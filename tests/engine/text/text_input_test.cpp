/*
 * Checks typing into a TextInput through raw key, text and finger events. The helpers run frames
 * after each event, since input takes effect when a frame is run.
 */
#include "engine/text/text_input.h"

#include "engine/input/raw_input.h"
#include "engine/text/label.h"
#include "support/scene_test.h"

class TextInputTest : public SceneTest {
protected:
    void Type(std::string text) {
        RawInput::Type(std::move(text));
        RunFrames();
    }

    void Press(Key key) {
        RawInput::KeyDown(key);
        RawInput::KeyUp(key);
        RunFrames(2);
    }

    Ref<Node> node = Build(R"(
Box: {size: [400, 60]}
Label: {}
TextInput: {label: ., placeholder: Hint, limit: 6}
children: {Hint: {}})");
    Ref<TextInput> input = node->Get<TextInput>();
};

TEST_F(TextInputTest, EditsWholeCharactersUpToItsLimitAndShowsTagsAsTyped) {
    // No edit has begun, so this text is dropped and the hint stays.
    Type("unheard");
    EXPECT_TRUE(node->Find("Hint")->IsActive());

    input->BeginEdit();
    Type("é語x");
    Press(Key::Left);
    Press(Key::Backspace);
    Type("<b>\t123");
    // Left and Backspace remove the middle character, leaving "éx". The tab is dropped and "<b>1"
    // goes in before the x, which makes six characters, so "23" no longer fits.
    EXPECT_EQ(input->Text(), "é<b>1x");
    EXPECT_EQ(node->Get<Label>()->Words(), "é<b>1x");
    EXPECT_FALSE(node->Find("Hint")->IsActive());
}

TEST_F(TextInputTest, EnterOrAPressElsewhereEndsTheEditOnce) {
    int ends = 0;
    input->editEnded.Add(nullptr, [&] { ++ends; });
    input->BeginEdit();
    Press(Key::Enter);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(input->Text(), "");

    input->BeginEdit();
    RawInput::FingerDown(0, {5, 5});
    RunFrames(3);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(TextInput::IsAnyEditing());
}
