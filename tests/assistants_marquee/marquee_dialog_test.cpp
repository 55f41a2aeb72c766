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
#include "assistants/marquee/marquee_dialog.h"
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
  Program& program() { return tp.program(); }
  frmMarquee* open() {
    ShowMarqueeDialog(program(), host);
    return tp->state<MarqueeState>().dialog;
  }
};

TEST(MarqueeDialog, DesignedStateIncludesNothing) {
  Fixture f;
  frmMarquee* d = f.open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Marquee"));
  EXPECT_TRUE(d->isModal());
  EXPECT_TRUE(d->chkInfiniteLoop->isChecked());
  EXPECT_FALSE(d->txtLoop->isEnabled());
  EXPECT_EQ(d->lblColor->text(), QStringLiteral("\"C0C0C0\""));
  for (QCheckBox* c : d->chkInclude) EXPECT_FALSE(c->isChecked());
  // Nothing included, nothing selected: the caret between the tags.
  f.host.setDocument(QStringLiteral("ab"), 1, 1);
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host), QStringLiteral("a<MARQUEE>|</MARQUEE>b"));
  EXPECT_TRUE(Gone(f.tp->state<MarqueeState>().dialog));
}

TEST(MarqueeDialog, ExampleThenTheShortcutWithTheMemory) {
  Fixture f;
  frmMarquee* d = f.open();
  d->optBehavior[0]->click();
  d->chkInfiniteLoop->setChecked(false);
  d->chkInfiniteLoop->setChecked(true);
  QTest::keyClicks(d->txtWidth, QStringLiteral("0"));
  d->txtWidth->setText(QStringLiteral("100"));
  EXPECT_TRUE(d->chkInclude[MqWidth]->isChecked());
  d->chkInclude[MqBgColor]->setChecked(true);
  f.host.setDocument(QStringLiteral("news"), 0, 4);
  d->cmdApply->click();
  EXPECT_EQ(Doc(f.host),
            QStringLiteral("<MARQUEE BEHAVIOR=Scroll LOOP=INFINITE WIDTH=100% BGCOLOR=\"C0C0C0\">news</MARQUEE>|"));

  f.tp->Options.LowerCaseFlag = true;
  f.host.setDocument(QStringLiteral("news"), 0, 4);
  ApplyMarqueeTags(f.program(), f.host);
  EXPECT_EQ(Doc(f.host),
            QStringLiteral("<marquee behavior=scroll loop=infinite width=100% bgcolor=\"c0c0c0\">news</marquee>|"));
  frmMarquee* hidden = f.tp->state<MarqueeState>().dialog;
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_TRUE(hidden->chkInclude[MqWidth]->isChecked());
}

TEST(MarqueeDialog, SpinsHeightRuleColourAndMemory) {
  Fixture f;
  frmMarquee* d = f.open();
  d->chkInfiniteLoop->setChecked(false);
  EXPECT_TRUE(d->txtLoop->isEnabled());
  d->txtLoop->setText(QStringLiteral("0"));
  QSignalSpy beeps(d->spnLoop, &SpinButton::beeped);
  d->spnLoop->downButton()->click();
  EXPECT_EQ(d->txtLoop->text(), QStringLiteral("-1"));
  d->spnLoop->downButton()->click();
  EXPECT_EQ(beeps.count(), 1);
  EXPECT_EQ(d->txtLoop->text(), QStringLiteral("-1"));

  d->txtHeight->setFocus();
  d->txtHeight->setText(QStringLiteral("250"));
  Q_EMIT d->txtHeight->editingFinished();
  EXPECT_EQ(d->txtHeight->text(), QStringLiteral("100"));
  d->txtHeight->setText(QStringLiteral("12.7"));
  Q_EMIT d->txtHeight->editingFinished();
  EXPECT_EQ(d->txtHeight->text(), QStringLiteral("12"));
  d->spnWidth->upButton()->click();  // 100 is the top
  EXPECT_EQ(d->txtWidth->text(), QStringLiteral("100"));

  f.tp.prompter().answer(test::Cancel{});
  d->cmdSelectColor->click();
  EXPECT_EQ(d->lblColor->text(), QStringLiteral("\"C0C0C0\""));
  EXPECT_FALSE(d->chkInclude[MqBgColor]->isChecked());
  f.tp.prompter().answer(uint32_t(0x8000FF));  // red 255, green 0, blue 128
  d->cmdSelectColor->click();
  EXPECT_EQ(d->lblColor->text(), QStringLiteral("FF0080"));
  EXPECT_TRUE(d->chkInclude[MqBgColor]->isChecked());
  d->optDirection[1]->click();
  d->optAlign[1]->click();
  d->optBehavior[2]->click();
  d->cmdClose->click();

  d = f.open();
  EXPECT_FALSE(d->chkInfiniteLoop->isChecked());
  EXPECT_EQ(d->txtLoop->text(), QStringLiteral("-1"));
  EXPECT_EQ(d->txtHeight->text(), QStringLiteral("12"));
  EXPECT_TRUE(d->optDirection[1]->isChecked());
  EXPECT_TRUE(d->optAlign[1]->isChecked());
  EXPECT_TRUE(d->optBehavior[2]->isChecked());
  EXPECT_EQ(d->lblColor->text(), QStringLiteral("FF0080"));
  EXPECT_EQ(d->sGetMarqueeStartTag(),
            QStringLiteral("<MARQUEE BEHAVIOR=Alternate LOOP=-1 DIRECTION=RIGHT HEIGHT=12% BGCOLOR=FF0080 "
                           "ALIGN=Middle>"));
}

}  // namespace
}  // namespace vt
