// The background, marquee, font, rule and object commands in the real main
// window: each dialog opened from its menu entry and from its key, applied,
// and the document read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/command_table.h"
#include "assistants/color/color_dialog.h"
#include "assistants/fonts/font_dialogs.h"
#include "assistants/marquee/marquee_dialog.h"
#include "assistants/objects/object_dialogs.h"
#include "editor/documents.h"
#include "editor/insertion.h"
#include "editor_fixture.h"

namespace vt {
namespace {

struct Menus : ::testing::Test {
  test::EditorFixture f;
  void SetUp() override {
    NewDocument(f.program(), &f.window());
    f.settle();
    ASSERT_TRUE(f.control());
    setText(QString());  // without the start template
  }
  QString text() { return f.control()->TextAll(); }
  void setText(const QString& t) {
    f.control()->setTextAll(t);
    f.control()->setCaretOffset(int(t.size()));
  }
  // Presses the key where the user would: in the edit control of the active window.
  void key(Qt::Key k, Qt::KeyboardModifiers m) {
    QApplication::setActiveWindow(&f.window());
    f.control()->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), k, m);
    f.settle();
  }
};

TEST_F(Menus, BackgroundAssistantFromMenuAndF5) {
  ASSERT_TRUE(f.run("mnuBackgroundAssistant"));
  frmColorSelect* d = f.program().state<ColorSelectState>().dialog;
  ASSERT_TRUE(d && d->isVisible());
  d->cmdApply->click();
  EXPECT_EQ(text().toStdString(),
            R"(<BODY BGCOLOR="#C0C0C0" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000">)");
  setText(QString());
  key(Qt::Key_F5, Qt::NoModifier);
  d = f.program().state<ColorSelectState>().dialog;
  ASSERT_TRUE(d && d->isVisible() && !d->unloaded());
  d->cmdClose->click();
  EXPECT_EQ(text(), QString());
}

TEST_F(Menus, MarqueeDialogAndCtrlF7WithoutIt) {
  setText(QStringLiteral("news"));
  f.control()->setSelStartOffset(0);
  f.control()->setSelEndOffset(4);
  ASSERT_TRUE(f.run("mnuMarqueeAttributes"));
  frmMarquee* d = f.program().state<MarqueeState>().dialog;
  ASSERT_TRUE(d && d->isVisible());
  d->chkInclude[MqBehavior]->setChecked(true);
  d->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("<MARQUEE BEHAVIOR=Scroll>news</MARQUEE>"));

  setText(QString());
  key(Qt::Key_F7, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("<MARQUEE BEHAVIOR=Scroll></MARQUEE>"));
  EXPECT_EQ(f.control()->CaretOffset(), 25);
  setText(QString());
  key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  d = f.program().state<MarqueeState>().dialog;
  ASSERT_TRUE(d && d->isVisible());
  d->cmdClose->click();
}

TEST_F(Menus, FontsBaseFontAndRules) {
  f.program().PrinterFonts = QStringList{QStringLiteral("Arial")};
  ASSERT_TRUE(f.run("mnuFontAttributes"));
  frmFonts* fonts = FontsStateOf(f.program()).fontDialog;
  ASSERT_TRUE(fonts && fonts->isVisible());
  fonts->chkIncludeSize->setChecked(true);
  fonts->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("<FONT SIZE=\"3\"></FONT>"));
  setText(QString());
  key(Qt::Key_F8, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("<FONT SIZE=\"3\"></FONT>"));

  // Base font inside a line starts a new one; at column 1 it does not.
  setText(QStringLiteral("abc"));
  ASSERT_TRUE(f.run("mnuBaseFont"));
  frmBaseFont* base = FontsStateOf(f.program()).baseFontDialog;
  ASSERT_TRUE(base && base->isVisible());
  base->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("abc\r\n<BASEFONT SIZE=3>\r\n"));
  key(Qt::Key_F8, Qt::ShiftModifier);
  base = FontsStateOf(f.program()).baseFontDialog;
  ASSERT_TRUE(base && base->isVisible());
  base->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("abc\r\n<BASEFONT SIZE=3>\r\n<BASEFONT SIZE=3>\r\n"));

  setText(QString());
  key(Qt::Key_L, Qt::ControlModifier);
  frmHrule* rule = FontsStateOf(f.program()).ruleDialog;
  ASSERT_TRUE(rule && rule->isVisible());
  rule->chkNoShade->setChecked(true);
  rule->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("<HR NOSHADE>\r\n"));
  // The palette's <HR>: left inserts the remembered rule, right opens the dialog.
  ASSERT_TRUE(f.run("cmdTag(0)"));
  EXPECT_EQ(text(), QStringLiteral("<HR NOSHADE>\r\n<HR NOSHADE>\r\n"));
  ASSERT_TRUE(f.window().commands().run(QStringLiteral("cmdTag(0)"), Qt::RightButton, Trigger::Button));
  rule = FontsStateOf(f.program()).ruleDialog;
  ASSERT_TRUE(rule && rule->isVisible());
  EXPECT_FALSE(rule->isModal());
  rule->cmdClose->click();
}

TEST_F(Menus, ObjectsMenu) {
  ASSERT_TRUE(f.run("mnuObjectScript"));
  frmScriptTag* script = ObjectsStateOf(f.program()).scriptDialog;
  ASSERT_TRUE(script && script->isVisible());
  script->chkIncludeComments->setChecked(false);
  script->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("<SCRIPT LANGUAGE=VBSCRIPT>\r\n\r\n</SCRIPT>\r\n"));
  EXPECT_EQ(f.control()->CaretOffset(), 28);

  setText(QString());
  ASSERT_TRUE(f.run("mnuObjectActiveX"));
  frmObjects* object = ObjectsStateOf(f.program()).objectDialog;
  ASSERT_TRUE(object && object->isVisible());
  object->txtID->setText(QStringLiteral("clock1"));
  object->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("<OBJECT\r\n    ID=\"clock1\"\r\n>\r\n</OBJECT>\r\n"));

  setText(QString());
  ASSERT_TRUE(f.run("mnuObjectApplet"));
  frmAppletTag* applet = ObjectsStateOf(f.program()).appletDialog;
  ASSERT_TRUE(applet && applet->isVisible());
  applet->txtCode->setText(QStringLiteral("A.class"));
  applet->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("<APPLET\r\n    CODE=\"A.class\"\r\n>\r\n</APPLET>\r\n"));

  setText(QString());
  ASSERT_TRUE(f.run("mnuObjectEmbed"));
  frmEmbed* embed = ObjectsStateOf(f.program()).embedDialog;
  ASSERT_TRUE(embed && embed->isVisible());
  embed->txtSrcURL->setText(QStringLiteral("a.mid"));
  embed->cmdApply->click();
  EXPECT_EQ(text(), QStringLiteral("<EMBED\r\n    SRC=\"a.mid\"\r\n>\r\n"));
}

}  // namespace
}  // namespace vt
