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

// The visible top-level window of that kind, or null.
template <class Window>
Window* shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<Window*>(w); window && window->isVisible()) return window;
  return nullptr;
}

struct Menus : ::testing::Test {
  test::EditorFixture f;
  void SetUp() override {
    newDocument(f.program(), &f.window());
    f.settle();
    ASSERT_TRUE(f.control());
    setText(QString());  // without the start template
  }
  QString text() { return f.control()->textAll(); }
  void setText(const QString& t) {
    f.control()->setTextAll(t);
    f.control()->setCaretOffset(int(t.size()));
  }
  // Presses the key where the user would: in the edit control of the active window.
  void key(Qt::Key k, Qt::KeyboardModifiers m) {
    QApplication::setActiveWindow(&f.window());
    f.control()->focusText();
    QTest::keyClick(QApplication::focusWidget(), k, m);
    f.settle();
  }
};

TEST_F(Menus, BackgroundAssistantFromMenuAndF5) {
  ASSERT_TRUE(f.run("BackgroundAssistant"));
  ColorAssistantDialog* d = shown<ColorAssistantDialog>();
  ASSERT_TRUE(d && d->isVisible());
  d->applyButton->click();
  EXPECT_EQ(text().toStdString(),
            R"(<BODY BGCOLOR="#C0C0C0" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000">)");
  setText(QString());
  key(Qt::Key_F5, Qt::NoModifier);
  d = shown<ColorAssistantDialog>();
  ASSERT_TRUE(d && d->isVisible() && !d->unloaded());
  d->closeButton->click();
  EXPECT_EQ(text(), QString());
}

// A page with a BODY start tag gets it replaced wherever the caret is, in one
// step that one Undo takes back; the rest of the page stays byte for byte.
TEST_F(Menus, BackgroundAssistantReplacesTheBodyStartTag) {
  const QString page = QStringLiteral("<HTML>\r\n<HEAD><TITLE>t</TITLE></HEAD>\r\n"
                                      "<BODY BGCOLOR=\"#FFFFFF\">\r\n<P>text</P>\r\n</BODY>\r\n</HTML>\r\n");
  setText(page);
  f.control()->setCaretOffset(int(page.indexOf("text")));
  ASSERT_TRUE(f.run("BackgroundAssistant"));
  ColorAssistantDialog* d = shown<ColorAssistantDialog>();
  ASSERT_TRUE(d);
  d->applyButton->click();
  const QString body =
      QStringLiteral(R"(<BODY BGCOLOR="#C0C0C0" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000">)");
  EXPECT_EQ(text().toStdString(),
            QString(page).replace(QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">"), body).toStdString());
  EXPECT_EQ(text().count(QStringLiteral("<BODY"), Qt::CaseInsensitive), 1);
  f.control()->action(EditAction::Undo);
  EXPECT_EQ(text().toStdString(), page.toStdString());

  // Without a BODY start tag the tag goes at the caret, as before.
  setText(QStringLiteral("<P>x</P>"));
  ASSERT_TRUE(f.run("BackgroundAssistant"));
  d = shown<ColorAssistantDialog>();
  ASSERT_TRUE(d);
  d->applyButton->click();
  EXPECT_EQ(text().toStdString(), "<P>x</P>" + body.toStdString());
}

TEST_F(Menus, MarqueeDialogAndCtrlF7WithoutIt) {
  setText(QStringLiteral("news"));
  f.control()->setSelStartOffset(0);
  f.control()->setSelEndOffset(4);
  ASSERT_TRUE(f.run("MarqueeAttributes"));
  MarqueeDialog* d = shown<MarqueeDialog>();
  ASSERT_TRUE(d && d->isVisible());
  d->includeCheckBoxes[MqBehavior]->setChecked(true);
  d->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("<MARQUEE BEHAVIOR=Scroll>news</MARQUEE>"));

  setText(QString());
  key(Qt::Key_F7, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("<MARQUEE BEHAVIOR=Scroll></MARQUEE>"));
  EXPECT_EQ(f.control()->caretOffset(), 25);
  setText(QString());
  key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  d = shown<MarqueeDialog>();
  ASSERT_TRUE(d && d->isVisible());
  d->closeButton->click();
}

TEST_F(Menus, FontsBaseFontAndRules) {
  f.program().printerFonts = QStringList{QStringLiteral("Arial")};
  ASSERT_TRUE(f.run("FontAttributes"));
  FontTagDialog* fonts = shown<FontTagDialog>();
  ASSERT_TRUE(fonts && fonts->isVisible());
  fonts->includeSizeCheckBox->setChecked(true);
  fonts->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("<FONT SIZE=\"3\"></FONT>"));
  setText(QString());
  key(Qt::Key_F8, Qt::ControlModifier);
  EXPECT_EQ(text(), QStringLiteral("<FONT SIZE=\"3\"></FONT>"));

  // Base font inside a line starts a new one; at column 1 it does not.
  setText(QStringLiteral("abc"));
  ASSERT_TRUE(f.run("BaseFont"));
  BaseFontDialog* base = shown<BaseFontDialog>();
  ASSERT_TRUE(base && base->isVisible());
  base->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("abc\r\n<BASEFONT SIZE=3>\r\n"));
  key(Qt::Key_F8, Qt::ShiftModifier);
  base = shown<BaseFontDialog>();
  ASSERT_TRUE(base && base->isVisible());
  base->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("abc\r\n<BASEFONT SIZE=3>\r\n<BASEFONT SIZE=3>\r\n"));

  setText(QString());
  key(Qt::Key_L, Qt::ControlModifier);
  HorizontalRuleDialog* rule = shown<HorizontalRuleDialog>();
  ASSERT_TRUE(rule && rule->isVisible());
  rule->noShadeCheckBox->setChecked(true);
  rule->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("<HR NOSHADE>\r\n"));
  // The palette's <HR>: left inserts the remembered rule, right opens the dialog.
  ASSERT_TRUE(f.run("TagPaletteButton(0)"));
  EXPECT_EQ(text(), QStringLiteral("<HR NOSHADE>\r\n<HR NOSHADE>\r\n"));
  ASSERT_TRUE(f.window().commands().run(QStringLiteral("TagPaletteButton(0)"), Qt::RightButton, Trigger::Button));
  rule = shown<HorizontalRuleDialog>();
  ASSERT_TRUE(rule && rule->isVisible());
  EXPECT_FALSE(rule->isModal());
  rule->closeButton->click();
}

TEST_F(Menus, ObjectsMenu) {
  ASSERT_TRUE(f.run("ObjectScript"));
  ScriptDialog* script = shown<ScriptDialog>();
  ASSERT_TRUE(script && script->isVisible());
  script->includeCommentsCheckBox->setChecked(false);
  script->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("<SCRIPT LANGUAGE=JSCRIPT>\r\n\r\n</SCRIPT>\r\n"));
  EXPECT_EQ(f.control()->caretOffset(), 27);  // on the empty line

  setText(QString());
  ASSERT_TRUE(f.run("ObjectActiveX"));
  ObjectDialog* object = shown<ObjectDialog>();
  ASSERT_TRUE(object && object->isVisible());
  object->idEdit->setText(QStringLiteral("clock1"));
  object->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("<OBJECT\r\n    ID=\"clock1\"\r\n>\r\n</OBJECT>\r\n"));

  setText(QString());
  ASSERT_TRUE(f.run("ObjectApplet"));
  AppletDialog* applet = shown<AppletDialog>();
  ASSERT_TRUE(applet && applet->isVisible());
  applet->codeEdit->setText(QStringLiteral("A.class"));
  applet->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("<APPLET\r\n    CODE=\"A.class\"\r\n>\r\n</APPLET>\r\n"));

  setText(QString());
  ASSERT_TRUE(f.run("ObjectEmbed"));
  EmbedDialog* embed = shown<EmbedDialog>();
  ASSERT_TRUE(embed && embed->isVisible());
  embed->srcURLEdit->setText(QStringLiteral("a.mid"));
  embed->applyButton->click();
  EXPECT_EQ(text(), QStringLiteral("<EMBED\r\n    SRC=\"a.mid\"\r\n>\r\n"));
}

}  // namespace
}  // namespace vt
