// The font, base font and rule dialogs driven through their controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "assistants/common/spin_button.h"
#include "assistants/common/kept_window.h"
#include "assistants/fonts/font_dialogs.h"
#include "assistants/fonts/step_spin.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// A closed dialog is on its way out (deleted by the event loop later).
template <class T>
bool gone(const KeptWindow<T>& dialog) { return !dialog || dialog->unloaded(); }

// Joins the host's text before and after the caret with a '|' between them, so each expected
// string shows the whole document and where the caret was left.
QString doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

// Each test builds its own program, fake host and three empty dialog holders, so neither memory
// nor open windows carry over from one test to the next.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  KeptWindow<FontTagDialog> fontDialog;
  KeptWindow<BaseFontDialog> baseFontDialog;
  KeptWindow<HorizontalRuleDialog> ruleDialog;
  // Two printer faces are set here, which is why the face list in the font dialog is expected to
  // hold exactly two entries.
  Fixture() { tp->printerFonts = QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New")}; }
  Program& program() { return tp.program(); }
};

// Walks the font dialog from its defaults through every box, applies it around a selection, then
// shows that the shortcut and a second opening both reuse what was applied.
TEST(FontDialog, ExampleAroundTheSelectionAndRememberedForTheShortcut) {
  Fixture f;
  showFontDialog(f.fontDialog, f.program(), f.host);
  FontTagDialog* d = f.fontDialog.get();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Font Attributes"));
  EXPECT_EQ(d->faceCombo->count(), 2);
  EXPECT_FALSE(d->includeFaceCheckBox->isChecked());
  EXPECT_FALSE(d->includeSizeCheckBox->isChecked());
  EXPECT_EQ(d->colorLabel->text(), QStringLiteral("000000"));

  // setCurrentIndex does not emit textActivated, which Qt sends only for a user's choice, so the
  // signal is raised by hand to reach the handler that ticks the include box.
  d->faceCombo->setCurrentIndex(0);
  Q_EMIT d->faceCombo->textActivated(d->faceCombo->currentText());
  EXPECT_TRUE(d->includeFaceCheckBox->isChecked());
  // The queued colour answer is read with red in the lowest byte, so 0x0000FF is shown in the
  // label as FF0000.
  f.tp.prompter().answer(uint32_t(0x0000FF));  // pure red
  d->selectColorButton->click();
  EXPECT_EQ(d->colorLabel->text(), QStringLiteral("FF0000"));
  EXPECT_TRUE(d->includeColorCheckBox->isChecked());
  // One click from the default gives 4; the limit test below relies on the same starting point.
  d->fontSizeSpin->upButton()->click();
  EXPECT_EQ(d->fontSizeShownEdit->text(), QStringLiteral("4"));
  EXPECT_TRUE(d->includeSizeCheckBox->isChecked());
  // Plus and minus exclude each other: ticking plus after minus clears minus, so the size is
  // written as "+4".
  d->fontMinusCheckBox->click();
  d->fontPlusCheckBox->click();
  EXPECT_FALSE(d->fontMinusCheckBox->isChecked());

  // The selection covers all of "hello" (0 to 5), so apply wraps it and leaves the caret after the
  // end tag.
  f.host.setDocument(QStringLiteral("hello"), 0, 5);
  d->applyButton->click();
  // Attributes come in the order FACE, COLOR, SIZE, with the colour given a leading '#'.
  EXPECT_EQ(doc(f.host), QStringLiteral("<FONT FACE=\"Arial\" COLOR=\"#FF0000\" SIZE=\"+4\">hello</FONT>|"));
  EXPECT_TRUE(gone(f.fontDialog));
  // Any painting the apply turned off must have been turned back on, so the depth returns to zero.
  EXPECT_EQ(f.host.paintingOffDepth, 0);

  // The shortcut applies the remembered settings without the dialog.
  f.tp->options.lowerCaseFlag = true;
  // With no selection, the caret is expected between the start and end tags.
  f.host.setDocument(QString(), 0, 0);
  applyFontTags(f.fontDialog, f.program(), f.host);
  // Lower case turns tag names, attribute names and the remembered face and colour values to lower
  // case.
  EXPECT_EQ(doc(f.host), QStringLiteral("<font face=\"arial\" color=\"#ff0000\" size=\"+4\">|</font>"));
  // The shortcut loads the dialog in order to reach its settings but never shows it.
  ASSERT_TRUE(f.fontDialog.get());
  EXPECT_FALSE(f.fontDialog.get()->isVisible());

  // Opening again shows the memory.
  showFontDialog(f.fontDialog, f.program(), f.host);
  d = f.fontDialog.get();
  EXPECT_EQ(d->faceCombo->currentText(), QStringLiteral("Arial"));
  EXPECT_TRUE(d->fontPlusCheckBox->isChecked());
  EXPECT_EQ(d->fontSizeShownEdit->text(), QStringLiteral("4"));
  EXPECT_TRUE(d->includeFaceCheckBox->isChecked());
}

// Checks that the size stops at 1 and 7, sounding one beep at each limit, and that a cancelled
// colour choice leaves the colour and its box unchanged.
TEST(FontDialog, SizeStopsAtOneAndSevenAndCancelledColourChangesNothing) {
  Fixture f;
  showFontDialog(f.fontDialog, f.program(), f.host);
  FontTagDialog* d = f.fontDialog.get();
  QSignalSpy beeps(d->fontSizeSpin, &SpinButton::beeped);
  // Four clicks take the default up to 7, and the fifth is refused with a single beep.
  for (int i = 0; i < 5; ++i) d->fontSizeSpin->upButton()->click();
  EXPECT_EQ(d->fontSizeShownEdit->text(), QStringLiteral("7"));
  EXPECT_EQ(beeps.count(), 1);
  // Six clicks take 7 down to 1, and the seventh adds the second beep.
  for (int i = 0; i < 7; ++i) d->fontSizeSpin->downButton()->click();
  EXPECT_EQ(d->fontSizeShownEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(beeps.count(), 2);

  f.tp.prompter().answer(test::Cancel{});
  d->selectColorButton->click();
  EXPECT_EQ(d->colorLabel->text(), QStringLiteral("000000"));
  EXPECT_FALSE(d->includeColorCheckBox->isChecked());
  // Nothing included: a bare FONT tag.
  d->includeSizeCheckBox->setChecked(false);
  EXPECT_EQ(d->sGetFontStartTag(), QStringLiteral("<FONT>"));
  // Close inserts nothing into the document.
  d->closeButton->click();
  EXPECT_EQ(f.host.text, QString());
}

// Without an active edit window the shortcut makes no call on the host at all.
TEST(FontDialog, NoEditWindowMeansNoInsertion) {
  Fixture f;
  f.host.windowActive = false;
  applyFontTags(f.fontDialog, f.program(), f.host);
  EXPECT_TRUE(f.host.calls.isEmpty());
}

// The base font dialog is modal and starts at 3; the host's column decides whether a line break
// goes before the tag.
TEST(BaseFontDialog, ColumnDecidesTheLineEndAndSpinStops) {
  Fixture f;
  showBaseFontDialog(f.baseFontDialog, f.program(), f.host);
  BaseFontDialog* d = f.baseFontDialog.get();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Base Font"));
  EXPECT_TRUE(d->isModal());
  EXPECT_EQ(d->fontSizeEdit->text(), QStringLiteral("3"));
  // stepUp is called directly on the spin rather than through a button click.
  d->fontSizeSpin->stepUp();
  d->fontSizeSpin->stepUp();
  EXPECT_EQ(d->fontSizeEdit->text(), QStringLiteral("5"));
  d->applyButton->click();
  // In the fixture's starting column only a trailing line break is written.
  EXPECT_EQ(doc(f.host), QStringLiteral("<BASEFONT SIZE=5>\r\n|"));

  // A column of 4 is inside a line, so a line break is put before the tag as well.
  f.host.column = 4;  // inside a line
  f.host.setDocument(QStringLiteral("abc"), 3, 3);
  showBaseFontDialog(f.baseFontDialog, f.program(), f.host);
  d = f.baseFontDialog.get();
  // Opening the dialog again shows the 5 that was last applied.
  EXPECT_EQ(d->fontSizeEdit->text(), QStringLiteral("5"));
  d->fontSizeEdit->setText(QStringLiteral("7"));
  // The spy is attached to the spin of the newly opened dialog.
  QSignalSpy beeps(d->fontSizeSpin, &StepSpin::beeped);
  // A typed 7 is already the top, so the step beeps once and leaves the text as it is.
  d->fontSizeSpin->stepUp();
  EXPECT_EQ(beeps.count(), 1);
  EXPECT_EQ(d->fontSizeEdit->text(), QStringLiteral("7"));
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("abc\r\n<BASEFONT SIZE=7>\r\n|"));

  // A column of 0 is also treated as inside a line, so even an empty document gets the leading
  // break.
  f.host.column = 0;  // unreadable counts as inside a line
  f.host.setDocument(QString(), 0, 0);
  showBaseFontDialog(f.baseFontDialog, f.program(), f.host);
  f.baseFontDialog.get()->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("\r\n<BASEFONT SIZE=7>\r\n|"));
}

// Covers the rule shortcut before any dialog exists, the width and size steps, alignment and
// no-shade in lower case, and the non-modal opening that keeps a typed width on close.
TEST(RuleDialog, AppliesTheRememberedRuleAndSteps) {
  Fixture f;
  // The palette's left button before the dialog was ever opened.
  applyRuleTags(f.ruleDialog, f.program(), f.host);
  EXPECT_EQ(doc(f.host), QStringLiteral("<HR>\r\n|"));

  f.host.setDocument(QString(), 0, 0);
  showRuleDialog(f.ruleDialog, f.program(), f.host, true);
  HorizontalRuleDialog* d = f.ruleDialog.get();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Horizontal Rule"));
  EXPECT_TRUE(d->alignRadioButtons[0]->isChecked());
  QSignalSpy beeps(d->ruleWidthSpin, &StepSpin::beeped);
  // Five steps of 10 take the width from its default down to 50%.
  d->ruleWidthSpin->stepDown();
  d->ruleWidthSpin->stepDown();
  d->ruleWidthSpin->stepDown();
  d->ruleWidthSpin->stepDown();
  d->ruleWidthSpin->stepDown();
  EXPECT_EQ(d->ruleWidthEdit->text(), QStringLiteral("50%"));
  d->ruleSizeSpin->stepDown();
  // The spy watches only the width spin, so this confirms that none of the five width steps
  // reached the limit.
  EXPECT_EQ(beeps.count(), 0);
  EXPECT_EQ(d->ruleSizeEdit->text(), QStringLiteral("1"));
  // Two steps up from 1 give the size=3 that appears in the tag.
  d->ruleSizeSpin->stepUp();
  d->ruleSizeSpin->stepUp();
  // Alignment index 2 is written as align=right.
  d->alignRadioButtons[2]->click();
  d->noShadeCheckBox->click();
  f.tp->options.lowerCaseFlag = true;
  d->applyButton->click();
  // Rule attributes are written without quotes, in the order size, width, align, then noshade.
  EXPECT_EQ(doc(f.host), QStringLiteral("<hr size=3 width=50% align=right noshade>\r\n|"));
  EXPECT_TRUE(gone(f.ruleDialog));

  // Not modal from the palette's right button; the memory is shown again.
  showRuleDialog(f.ruleDialog, f.program(), f.host, false);
  d = f.ruleDialog.get();
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->ruleWidthEdit->text(), QStringLiteral("50%"));
  EXPECT_TRUE(d->alignRadioButtons[2]->isChecked());
  d->ruleWidthEdit->setText(QStringLiteral("10%"));
  d->ruleWidthSpin->stepDown();
  // The spy is still attached to the first dialog's spin, so the refused step in this new dialog
  // does not change its count.
  EXPECT_EQ(beeps.count(), 0);  // another dialog; its own spin beeps
  // Going down from 10% is refused and the box is left unchanged.
  EXPECT_EQ(d->ruleWidthEdit->text(), QStringLiteral("10%"));
  // Close saves the typed width into the memory even though nothing was applied.
  d->closeButton->click();
  EXPECT_EQ(f.tp->state<RuleMemory>().width, QStringLiteral("10%"));
}

}  // namespace
}  // namespace vt
