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
#include "assistants/fonts/font_dialogs.h"
#include "assistants/fonts/step_spin.h"
#include "assistants_table/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// A closed dialog is on its way out (deleted by the event loop later).
template <class T>
bool Gone(const QPointer<T>& dialog) { return !dialog || dialog->unloaded(); }

QString Doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  int column = 1;
  Fixture() {
    tp->PrinterFonts = QStringList{QStringLiteral("Arial"), QStringLiteral("Courier New")};
    FontsStateOf(tp.program()).caretColumn = [this] { return column; };
  }
  Program& program() { return tp.program(); }
  FontsState& state() { return FontsStateOf(tp.program()); }
};

TEST(FontDialog, ExampleAroundTheSelectionAndRememberedForTheShortcut) {
  Fixture f;
  ShowFontDialog(f.program(), f.host);
  frmFonts* d = f.state().fontDialog;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Font Attributes"));
  EXPECT_EQ(d->List1->count(), 2);
  EXPECT_FALSE(d->chkIncludeFace->isChecked());
  EXPECT_FALSE(d->chkIncludeSize->isChecked());
  EXPECT_EQ(d->lblColor->text(), QStringLiteral("000000"));

  d->List1->setCurrentIndex(0);
  Q_EMIT d->List1->textActivated(d->List1->currentText());
  EXPECT_TRUE(d->chkIncludeFace->isChecked());
  f.tp.prompter().answer(uint32_t(0x0000FF));  // pure red
  d->cmdSelectColor->click();
  EXPECT_EQ(d->lblColor->text(), QStringLiteral("FF0000"));
  EXPECT_TRUE(d->chkIncludeColor->isChecked());
  d->spnFontSize->upButton()->click();
  EXPECT_EQ(d->lblFontSize->text(), QStringLiteral("4"));
  EXPECT_TRUE(d->chkIncludeSize->isChecked());
  d->chkFontMinus->click();
  d->chkFontPlus->click();
  EXPECT_FALSE(d->chkFontMinus->isChecked());

  f.host.setDocument(QStringLiteral("hello"), 0, 5);
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<FONT FACE=\"Arial\" COLOR=\"#FF0000\" SIZE=\"+4\">hello</FONT>|"));
  EXPECT_TRUE(Gone(f.state().fontDialog));
  EXPECT_EQ(f.host.paintingOffDepth, 0);

  // The shortcut applies the remembered settings without the dialog.
  f.tp->Options.LowerCaseFlag = true;
  f.host.setDocument(QString(), 0, 0);
  ApplyFontTags(f.program(), f.host);
  EXPECT_EQ(Doc(f.host), QStringLiteral("<font face=\"arial\" color=\"#ff0000\" size=\"+4\">|</font>"));
  ASSERT_TRUE(f.state().fontDialog);
  EXPECT_FALSE(f.state().fontDialog->isVisible());

  // Opening again shows the memory.
  ShowFontDialog(f.program(), f.host);
  d = f.state().fontDialog;
  EXPECT_EQ(d->List1->currentText(), QStringLiteral("Arial"));
  EXPECT_TRUE(d->chkFontPlus->isChecked());
  EXPECT_EQ(d->lblFontSize->text(), QStringLiteral("4"));
  EXPECT_TRUE(d->chkIncludeFace->isChecked());
}

TEST(FontDialog, SizeStopsAtOneAndSevenAndCancelledColourChangesNothing) {
  Fixture f;
  ShowFontDialog(f.program(), f.host);
  frmFonts* d = f.state().fontDialog;
  QSignalSpy beeps(d->spnFontSize, &SpinButton::beeped);
  for (int i = 0; i < 5; ++i) d->spnFontSize->upButton()->click();
  EXPECT_EQ(d->lblFontSize->text(), QStringLiteral("7"));
  EXPECT_EQ(beeps.count(), 1);
  for (int i = 0; i < 7; ++i) d->spnFontSize->downButton()->click();
  EXPECT_EQ(d->lblFontSize->text(), QStringLiteral("1"));
  EXPECT_EQ(beeps.count(), 2);

  f.tp.prompter().answer(test::Cancel{});
  d->cmdSelectColor->click();
  EXPECT_EQ(d->lblColor->text(), QStringLiteral("000000"));
  EXPECT_FALSE(d->chkIncludeColor->isChecked());
  // Nothing included: a bare FONT tag.
  d->chkIncludeSize->setChecked(false);
  EXPECT_EQ(d->sGetFontStartTag(), QStringLiteral("<FONT>"));
  d->cmdClose->click();
  EXPECT_EQ(f.host.text, QString());
}

TEST(FontDialog, NoEditWindowMeansNoInsertion) {
  Fixture f;
  f.host.windowActive = false;
  ApplyFontTags(f.program(), f.host);
  EXPECT_TRUE(f.host.calls.isEmpty());
}

TEST(BaseFontDialog, ColumnDecidesTheLineEndAndSpinStops) {
  Fixture f;
  ShowBaseFontDialog(f.program(), f.host);
  frmBaseFont* d = f.state().baseFontDialog;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Base Font"));
  EXPECT_TRUE(d->isModal());
  EXPECT_EQ(d->txtFontSize->text(), QStringLiteral("3"));
  d->spnFontSize->stepUp();
  d->spnFontSize->stepUp();
  EXPECT_EQ(d->txtFontSize->text(), QStringLiteral("5"));
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<BASEFONT SIZE=5>\r\n|"));

  f.column = 4;  // inside a line
  f.host.setDocument(QStringLiteral("abc"), 3, 3);
  ShowBaseFontDialog(f.program(), f.host);
  d = f.state().baseFontDialog;
  EXPECT_EQ(d->txtFontSize->text(), QStringLiteral("5"));
  d->txtFontSize->setText(QStringLiteral("7"));
  QSignalSpy beeps(d->spnFontSize, &StepSpin::beeped);
  d->spnFontSize->stepUp();
  EXPECT_EQ(beeps.count(), 1);
  EXPECT_EQ(d->txtFontSize->text(), QStringLiteral("7"));
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("abc\r\n<BASEFONT SIZE=7>\r\n|"));

  f.column = 0;  // unreadable counts as inside a line
  f.host.setDocument(QString(), 0, 0);
  ShowBaseFontDialog(f.program(), f.host);
  f.state().baseFontDialog->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("\r\n<BASEFONT SIZE=7>\r\n|"));
}

TEST(RuleDialog, AppliesTheRememberedRuleAndSteps) {
  Fixture f;
  // The palette's left button before the dialog was ever opened.
  ApplyRuleTags(f.program(), f.host);
  EXPECT_EQ(Doc(f.host), QStringLiteral("<HR>\r\n|"));

  f.host.setDocument(QString(), 0, 0);
  ShowRuleDialog(f.program(), f.host, true);
  frmHrule* d = f.state().ruleDialog;
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Horizontal Rule"));
  EXPECT_TRUE(d->optAlign[0]->isChecked());
  QSignalSpy beeps(d->spnRuleWidth, &StepSpin::beeped);
  d->spnRuleWidth->stepDown();
  d->spnRuleWidth->stepDown();
  d->spnRuleWidth->stepDown();
  d->spnRuleWidth->stepDown();
  d->spnRuleWidth->stepDown();
  EXPECT_EQ(d->txtRuleWidth->text(), QStringLiteral("50%"));
  d->spnRuleSize->stepDown();
  EXPECT_EQ(beeps.count(), 0);
  EXPECT_EQ(d->txtRuleSize->text(), QStringLiteral("1"));
  d->spnRuleSize->stepUp();
  d->spnRuleSize->stepUp();
  d->optAlign[2]->click();
  d->chkNoShade->click();
  f.tp->Options.LowerCaseFlag = true;
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("<hr size=3 width=50% align=right noshade>\r\n|"));
  EXPECT_TRUE(Gone(f.state().ruleDialog));

  // Not modal from the palette's right button; the memory is shown again.
  ShowRuleDialog(f.program(), f.host, false);
  d = f.state().ruleDialog;
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->txtRuleWidth->text(), QStringLiteral("50%"));
  EXPECT_TRUE(d->optAlign[2]->isChecked());
  d->txtRuleWidth->setText(QStringLiteral("10%"));
  d->spnRuleWidth->stepDown();
  EXPECT_EQ(beeps.count(), 0);  // another dialog; its own spin beeps
  EXPECT_EQ(d->txtRuleWidth->text(), QStringLiteral("10%"));
  d->cmdClose->click();
  EXPECT_EQ(f.tp->state<RuleMemory>().width, QStringLiteral("10%"));
}

}  // namespace
}  // namespace vt
