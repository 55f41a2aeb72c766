// The marquee dialog driven through its controls.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "assistants/common/spin_button.h"
#include "assistants/common/kept_window.h"
#include "assistants/marquee/marquee_dialog.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// A closed dialog is on its way out (deleted by the event loop later).

QString doc(const FakeHost& host) { return host.beforeCaret() + QLatin1Char('|') + host.afterCaret(); }

// tp supplies the program, its options and the prompter, and host is the fake editor that receives
// the tags. The kept window holds the dialog between openings. Members are destroyed in reverse
// order, so the dialog goes before the host and program.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  Program& program() { return tp.program(); }
  KeptWindow<MarqueeDialog> dialog;
  // Returns the shown dialog, which may be null, so callers assert on it.
  MarqueeDialog* open() {
    showMarqueeDialog(dialog, program(), host);
    return dialog.get();
  }
};

TEST(MarqueeDialog, DesignedStateIncludesNothing) {
  Fixture f;
  MarqueeDialog* d = f.open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Marquee"));
  EXPECT_TRUE(d->isModal());
  EXPECT_TRUE(d->infiniteLoopCheckBox->isChecked());
  EXPECT_FALSE(d->loopEdit->isEnabled());
  // The default colour is shown quoted, as it is written into BGCOLOR.
  EXPECT_EQ(d->colorLabel->text(), QStringLiteral("\"C0C0C0\""));
  for (QCheckBox* c : d->includeCheckBoxes) EXPECT_FALSE(c->isChecked());
  // Nothing included, nothing selected: the caret between the tags.
  f.host.setDocument(QStringLiteral("ab"), 1, 1);
  // With an empty selection and nothing included, the bare start and end tags go in at offset 1
  // with the caret between them, and applying closes the dialog.
  d->applyButton->click();
  EXPECT_EQ(doc(f.host), QStringLiteral("a<MARQUEE>|</MARQUEE>b"));
  EXPECT_TRUE(!f.dialog || f.dialog->unloaded());
}

TEST(MarqueeDialog, ExampleThenTheShortcutWithTheMemory) {
  Fixture f;
  MarqueeDialog* d = f.open();
  d->behaviorRadioButtons[0]->click();
  // Turning infinite loop off and on again still leaves LOOP=INFINITE in the tag once Loop is
  // included.
  d->infiniteLoopCheckBox->setChecked(false);
  d->infiniteLoopCheckBox->setChecked(true);
  // Typing into the width box ticks its include box; the text is then replaced with 100.
  QTest::keyClicks(d->widthEdit, QStringLiteral("0"));
  d->widthEdit->setText(QStringLiteral("100"));
  EXPECT_TRUE(d->includeCheckBoxes[MqWidth]->isChecked());
  d->includeCheckBoxes[MqBgColor]->setChecked(true);
  // The selection 0..4 covers "news", so the tags wrap it and the caret ends after the end tag.
  f.host.setDocument(QStringLiteral("news"), 0, 4);
  d->applyButton->click();
  EXPECT_EQ(doc(f.host),
            QStringLiteral("<MARQUEE BEHAVIOR=Scroll LOOP=INFINITE WIDTH=100% BGCOLOR=\"C0C0C0\">news</MARQUEE>|"));

  f.tp->options.lowerCaseFlag = true;
  f.host.setDocument(QStringLiteral("news"), 0, 4);
  // The shortcut applies the remembered settings without showing the dialog. The program's
  // lower-case flag lowers the tag, the attribute words, the values and the colour.
  applyMarqueeTags(f.dialog, f.program(), f.host);
  EXPECT_EQ(doc(f.host),
            QStringLiteral("<marquee behavior=scroll loop=infinite width=100% bgcolor=\"c0c0c0\">news</marquee>|"));
  // The kept window still holds the hidden dialog, with its include boxes as they were last set.
  MarqueeDialog* hidden = f.dialog.get();
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_TRUE(hidden->includeCheckBoxes[MqWidth]->isChecked());
}

TEST(MarqueeDialog, SpinsHeightRuleColourAndMemory) {
  Fixture f;
  MarqueeDialog* d = f.open();
  d->infiniteLoopCheckBox->setChecked(false);
  EXPECT_TRUE(d->loopEdit->isEnabled());
  // The loop box stops at -1: one step down from 0 gives -1, and the next step beeps and leaves
  // the text unchanged.
  d->loopEdit->setText(QStringLiteral("0"));
  QSignalSpy beeps(d->loopSpin, &SpinButton::beeped);
  d->loopSpin->downButton()->click();
  EXPECT_EQ(d->loopEdit->text(), QStringLiteral("-1"));
  d->loopSpin->downButton()->click();
  EXPECT_EQ(beeps.count(), 1);
  EXPECT_EQ(d->loopEdit->text(), QStringLiteral("-1"));

  d->heightEdit->setFocus();
  d->heightEdit->setText(QStringLiteral("250"));
  // editingFinished is emitted by hand to run the leave rule: 250 is clamped to 100 and 12.7 is
  // cut to 12.
  Q_EMIT d->heightEdit->editingFinished();
  EXPECT_EQ(d->heightEdit->text(), QStringLiteral("100"));
  d->heightEdit->setText(QStringLiteral("12.7"));
  Q_EMIT d->heightEdit->editingFinished();
  EXPECT_EQ(d->heightEdit->text(), QStringLiteral("12"));
  d->widthSpin->upButton()->click();  // 100 is the top
  EXPECT_EQ(d->widthEdit->text(), QStringLiteral("100"));

  // A cancelled colour prompt leaves both the colour and its include box untouched. A chosen
  // colour is shown unquoted as RRGGBB and ticks the include box.
  f.tp.prompter().answer(test::Cancel{});
  d->selectColorButton->click();
  EXPECT_EQ(d->colorLabel->text(), QStringLiteral("\"C0C0C0\""));
  EXPECT_FALSE(d->includeCheckBoxes[MqBgColor]->isChecked());
  f.tp.prompter().answer(uint32_t(0x8000FF));  // red 255, green 0, blue 128
  d->selectColorButton->click();
  EXPECT_EQ(d->colorLabel->text(), QStringLiteral("FF0080"));
  EXPECT_TRUE(d->includeCheckBoxes[MqBgColor]->isChecked());
  d->directionRadioButtons[1]->click();
  d->alignRadioButtons[1]->click();
  d->behaviorRadioButtons[2]->click();
  d->closeButton->click();

  // Reopening restores the loop, height, radio choices and colour. In the start tag, behaviour
  // button 2 gives Alternate, direction 1 gives RIGHT and align 1 gives Middle, in the fixed order
  // BEHAVIOR LOOP DIRECTION HEIGHT BGCOLOR ALIGN.
  d = f.open();
  EXPECT_FALSE(d->infiniteLoopCheckBox->isChecked());
  EXPECT_EQ(d->loopEdit->text(), QStringLiteral("-1"));
  EXPECT_EQ(d->heightEdit->text(), QStringLiteral("12"));
  EXPECT_TRUE(d->directionRadioButtons[1]->isChecked());
  EXPECT_TRUE(d->alignRadioButtons[1]->isChecked());
  EXPECT_TRUE(d->behaviorRadioButtons[2]->isChecked());
  EXPECT_EQ(d->colorLabel->text(), QStringLiteral("FF0080"));
  EXPECT_EQ(d->sGetMarqueeStartTag(),
            QStringLiteral("<MARQUEE BEHAVIOR=Alternate LOOP=-1 DIRECTION=RIGHT HEIGHT=12% BGCOLOR=FF0080 "
                           "ALIGN=Middle>"));
}

}  // namespace
}  // namespace vt
