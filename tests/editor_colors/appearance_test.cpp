/*
 * Tests the default font and background colour commands against a prompter that records what each
 * dialog was preset with. Answers are queued in order: the dialog choice first, then the reply to
 * any warning. Each test checks the program options, the open edit control, and the warning that
 * appears when the choice is not black text or a white background. SetUp swaps in the recorder and
 * TearDown restores the fixture's own prompter.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "editor/appearance/appearance_commands.h"
#include "editor/documents.h"
#include "editor_fixture.h"

using namespace vt;
using vt::test::EditorFixture;
using vt::test::Shown;

namespace {

// Records what the font and colour dialogs were preset with.
class PresetRecorder : public vt::test::ScriptedPrompter {
 public:
  // The preset is kept and the scripted answer is still returned, so a test can check both what
  // the dialog showed and what the command did with the reply.
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const QString& title) override {
    fontPreset = initial;
    return ScriptedPrompter::chooseFont(initial, title);
  }
  std::optional<uint32_t> chooseColor(uint32_t initial, const QString& title) override {
    colorPreset = initial;
    return ScriptedPrompter::chooseColor(initial, title);
  }
  FontChoice fontPreset;
  // Starts at a value no test expects, so a colour dialog that was never shown cannot pass a
  // preset check.
  uint32_t colorPreset = 0x123456;
};

// Compared character for character with the text shown, including the CR LF breaks and the
// trailing spaces.
const char* const FontWarning =
    "Changing the editor's background or font colors \r\n"
    "will cause unpredictable results when used with colored tags. \r\n"
    "\r\n"
    "It looks like you chose a font color that could create \r\n"
    "confusion.\r\n"
    "\r\n"
    "If you are using Colored Tags, it is recommended that you select\r\n"
    "\"Cancel\" and turn colored tags off BEFORE you use\r\n"
    "anything other than a black font on a white background.\r\n"
    "\r\n"
    "Do you wish to continue with your font color selection?";

const char* const BackgroundWarning =
    "Changing the editor's default background or font colors \r\n"
    "will cause unpredictable results when used with Colored Tags. \r\n"
    "\r\n"
    "It looks like you chose a background color that could create \r\n"
    "confusion.\r\n"
    "\r\n"
    "If you are using Colored Tags, it is recommended that you select\r\n"
    "\"Cancel\" and turn colored tags off BEFORE you use\r\n"
    "anything other than a black font on a white background.\r\n"
    "\r\n"
    "Do you wish to continue with your background color selection?";

class Appearance : public ::testing::Test {
 protected:
  EditorFixture f;
  PresetRecorder prompter;
  EditWindow* w = nullptr;

  void SetUp() override {
    f.program().setPrompter(&prompter);
    f.program().options.insertStartTemplate = false;
    w = newDocument(f.program(), &f.window());
  }
  // Members are destroyed in reverse order, so prompter goes before f. Restoring the fixture's
  // prompter here keeps the program from pointing at it while the fixture closes its windows.
  void TearDown() override { f.program().setPrompter(&f.prompter()); }

  // Builds a font dialog answer. Its color is the font colour, and it decides whether the warning
  // follows: 0 is taken without a question, while 0x0000FF asks first.
  static FontChoice font(const char* name, double size, bool bold, bool italic, uint32_t color) {
    FontChoice choice;
    choice.name = QString::fromLatin1(name);
    choice.size = size;
    choice.bold = bold;
    choice.italic = italic;
    choice.color = color;
    return choice;
  }
};

TEST_F(Appearance, FontDialogIsPresetWithTheDefaults) {
  ProgramOptions& o = f.program().options;
  o.fontName = "DejaVu Sans Mono";
  // Options are stored as text. A size of "0" is not passed to the dialog as a preset, while
  // "True" presets bold.
  o.fontSize = "0";
  o.fontBold = "True";
  o.fontItalic = "0";
  o.foreColor = 0x000080;
  defaultFontCommand(f.program(), w);
  ASSERT_EQ(prompter.count(), 1);
  EXPECT_EQ(prompter.last().kind, Shown::Font);
  EXPECT_EQ(prompter.last().title, "Select Font");
  EXPECT_EQ(prompter.fontPreset.name, "DejaVu Sans Mono");
  EXPECT_EQ(prompter.fontPreset.size, FontChoice().size);  // a size of 0 is not preset
  EXPECT_TRUE(prompter.fontPreset.bold);
  EXPECT_FALSE(prompter.fontPreset.italic);
  EXPECT_EQ(prompter.fontPreset.color, 0x000080u);
  // Cancelled: nothing changes.
  EXPECT_EQ(o.fontSize, "0");
  EXPECT_EQ(o.foreColor, 0x000080);
}

TEST_F(Appearance, BlackFontIsTakenWithoutAQuestion) {
  // Only the dialog answer is queued, because colour 0 brings no warning. The options then store
  // the choice as text: 12 becomes "12", true becomes "True" and false becomes "False".
  prompter.answer(font("DejaVu Sans Mono", 12, true, false, 0));
  defaultFontCommand(f.program(), w);
  ASSERT_EQ(prompter.count(), 1);  // the dialog only
  const ProgramOptions& o = f.program().options;
  EXPECT_EQ(o.fontName, "DejaVu Sans Mono");
  EXPECT_EQ(o.fontSize, "12");
  EXPECT_EQ(o.fontBold, "True");
  EXPECT_EQ(o.fontItalic, "False");
  EXPECT_EQ(o.foreColor, 0);
  EXPECT_EQ(w->editControl()->font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(w->editControl()->font().pointSizeF(), 12.0);
  EXPECT_TRUE(w->editControl()->font().bold());
  EXPECT_EQ(w->editControl()->foreColor(), 0u);
}

TEST_F(Appearance, ColouredFontAsksAndOnlyOkTakesIt) {
  // Cancel runs first, then OK, in the same window. After Cancel, the options and the control must
  // still hold colour 0, so the change seen after OK is the only one.
  for (const MsgResult answer : {MsgResult::Cancel, MsgResult::OK}) {
    // Clears what was recorded, so count() sees only this round's two prompts: the font dialog and
    // the warning.
    prompter.clear();
    prompter.answer(font("DejaVu Serif", 10, false, true, 0x0000FF));
    prompter.answer(answer);
    defaultFontCommand(f.program(), w);
    ASSERT_EQ(prompter.count(), 2);
    const Shown& q = prompter.last();
    EXPECT_EQ(q.text, FontWarning);
    EXPECT_EQ(q.title, "Veltrane Pro");
    EXPECT_EQ(q.icon, MsgIcon::Exclamation);
    EXPECT_EQ(q.buttons, MsgButtons::OKCancel);
    const bool taken = answer == MsgResult::OK;
    EXPECT_EQ(f.program().options.foreColor, taken ? 0x0000FF : 0);
    EXPECT_EQ(f.program().options.fontName == "DejaVu Serif", taken);
    EXPECT_EQ(w->editControl()->foreColor(), taken ? 0x0000FFu : 0u);
    EXPECT_EQ(w->editControl()->font().italic(), taken);
  }
  // A window made afterwards starts with the new defaults.
  EditWindow* next = newDocument(f.program(), &f.window());
  EXPECT_EQ(next->editControl()->foreColor(), 0x0000FFu);
  EXPECT_TRUE(next->editControl()->font().italic());
}

TEST_F(Appearance, WhiteBackgroundIsTakenWithoutAQuestion) {
  f.program().options.backColor = 0xC0C0C0;
  // White is chosen over a 0xC0C0C0 preset. Only one prompt, the colour dialog, may appear.
  prompter.answer(uint32_t(0xFFFFFF));
  backgroundColorCommand(f.program(), w);
  ASSERT_EQ(prompter.count(), 1);
  EXPECT_EQ(prompter.last().kind, Shown::Color);
  EXPECT_EQ(prompter.colorPreset, 0xC0C0C0u);
  EXPECT_EQ(f.program().options.backColor, 0xFFFFFF);
  EXPECT_EQ(w->editControl()->backColor(), 0xFFFFFFu);
}

TEST_F(Appearance, OtherBackgroundAsksAndOnlyOkTakesIt) {
  for (const MsgResult answer : {MsgResult::Cancel, MsgResult::OK}) {
    prompter.clear();
    prompter.answer(uint32_t(0xE0FFFF));
    prompter.answer(answer);
    backgroundColorCommand(f.program(), w);
    ASSERT_EQ(prompter.count(), 2);
    EXPECT_EQ(prompter.last().text, BackgroundWarning);
    EXPECT_EQ(prompter.last().title, "Veltrane Pro");
    EXPECT_EQ(prompter.last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompter.last().buttons, MsgButtons::OKCancel);
    const bool taken = answer == MsgResult::OK;
    // When the warning is refused, both the option and the control keep 0xFFFFFF.
    EXPECT_EQ(f.program().options.backColor, taken ? 0xE0FFFF : 0xFFFFFF);
    EXPECT_EQ(w->editControl()->backColor(), taken ? 0xE0FFFFu : 0xFFFFFFu);
  }
}

TEST_F(Appearance, WithoutAWindowOnlyTheDefaultsChange) {
  prompter.answer(uint32_t(0xFFFFFF));
  f.program().options.backColor = 0;
  // With a null window, the command can only change the stored default.
  backgroundColorCommand(f.program(), nullptr);
  EXPECT_EQ(f.program().options.backColor, 0xFFFFFF);
  prompter.answer(font("DejaVu Sans", 8, false, false, 0));
  defaultFontCommand(f.program(), nullptr);
  EXPECT_EQ(f.program().options.fontName, "DejaVu Sans");
  EXPECT_EQ(f.program().options.fontSize, "8");
}

}  // namespace
