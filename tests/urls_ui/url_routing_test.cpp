// The URL commands reached through the real main window and edit windows.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/tool_bars.h"
#include "editor/documents.h"
#include "editor/editor_state.h"
#include "editor_fixture.h"
#include "urls/url_assistant_window.h"
#include "urls/url_link_dialog.h"

namespace vt {
namespace {

using test::EditorFixture;
frmZideEditor* Page(EditorFixture& f, const QString& text, int selStart, int selEnd) {
  f.program().Options.InsertStartTemplate = false;
  frmZideEditor* w = NewDocument(f.program(), &f.window());
  w->text1()->setTextAll(text);
  w->text1()->setSelection(selStart, selEnd);
  return w;
}

TEST(URLRouting, FormattedLinkAndCreateURLLinkWorkOnTheActiveWindow) {
  EditorFixture f;
  frmZideEditor* w = Page(f, QStringLiteral("go x.html,Home now"), 3, 14);
  ASSERT_TRUE(f.run(QStringLiteral("mnuFormattedLink")));
  EXPECT_EQ(w->text1()->TextAll(), QStringLiteral("go <a href=\"x.html\">Home</a> now"));

  w->text1()->setSelection(0, 2);
  f.prompter().onModal<frmURLEntry>([](frmURLEntry& d) {
    d.txtURL->setText(QStringLiteral("there.html"));
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
  });
  ASSERT_TRUE(f.run(QStringLiteral("mnuCreateURLLink")));
  EXPECT_TRUE(w->text1()->TextAll().startsWith(QStringLiteral("<A HREF=\"there.html\">go</A> ")));
}

TEST(URLRouting, TheLinkButtonWrapsTheSelectionAndCanBeRepeated) {
  EditorFixture f;
  frmZideEditor* w = Page(f, QStringLiteral("one two"), 0, 3);
  CommandButton* button = f.window().toolButton(QStringLiteral("cmdLink"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  f.prompter().onModal<frmURLEntry>([](frmURLEntry& d) {
    d.txtURL->setText(QStringLiteral("a.html"));
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
  });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(w->text1()->TextAll(), QStringLiteral("<A HREF=\"a.html\">one</A> two"));
  EXPECT_EQ(editorState(f.program()).LastCommand.code, 2);
}

TEST(URLRouting, AutoconvertOpensANewWindowWithTheLinks) {
  EditorFixture f;
  const QString path = f.home().writeFile(QStringLiteral("list.url"), "a.html,A\r\n");
  f.prompter().answer(path);
  ASSERT_TRUE(f.run(QStringLiteral("mnucmdConverttHTML")));
  ASSERT_NE(f.active(), nullptr);
  EXPECT_EQ(f.control()->TextAll(), QStringLiteral("<a href=\"a.html\">A</a><P>\r\n"));
}

TEST(URLRouting, F2ShowsAndHidesTheURLAssistant) {
  EditorFixture f;
  Page(f, QString(), 0, 0);
  ASSERT_TRUE(f.run(QStringLiteral("mnuURLAssistant")));
  frmListBox* box = f.program().state<URLAssistantState>().window;
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  ASSERT_TRUE(f.run(QStringLiteral("mnuURLAssistant")));
  EXPECT_FALSE(box->isVisible());
}

}  // namespace
}  // namespace vt
