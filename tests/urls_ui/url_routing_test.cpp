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
EditWindow* page(EditorFixture& f, const QString& text, int selStart, int selEnd) {
  f.program().options.insertStartTemplate = false;
  EditWindow* w = newDocument(f.program(), &f.window());
  w->editControl()->setTextAll(text);
  w->editControl()->setSelection(selStart, selEnd);
  return w;
}

TEST(URLRouting, FormattedLinkAndCreateURLLinkWorkOnTheActiveWindow) {
  EditorFixture f;
  EditWindow* w = page(f, QStringLiteral("go x.html,Home now"), 3, 14);
  ASSERT_TRUE(f.run(QStringLiteral("FormattedLink")));
  EXPECT_EQ(w->editControl()->textAll(), QStringLiteral("go <a href=\"x.html\">Home</a> now"));

  w->editControl()->setSelection(0, 2);
  f.prompter().onModal<URLLinkDialog>([](URLLinkDialog& d) {
    d.urlEdit->setText(QStringLiteral("there.html"));
    QTest::mouseClick(d.okButton, Qt::LeftButton);
  });
  ASSERT_TRUE(f.run(QStringLiteral("CreateURLLink")));
  EXPECT_TRUE(w->editControl()->textAll().startsWith(QStringLiteral("<A HREF=\"there.html\">go</A> ")));
}

TEST(URLRouting, TheLinkButtonWrapsTheSelectionAndCanBeRepeated) {
  EditorFixture f;
  EditWindow* w = page(f, QStringLiteral("one two"), 0, 3);
  CommandButton* button = f.window().toolButton(QStringLiteral("Link"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  f.prompter().onModal<URLLinkDialog>([](URLLinkDialog& d) {
    d.urlEdit->setText(QStringLiteral("a.html"));
    QTest::mouseClick(d.okButton, Qt::LeftButton);
  });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(w->editControl()->textAll(), QStringLiteral("<A HREF=\"a.html\">one</A> two"));
  EXPECT_EQ(editorState(f.program()).lastCommand.code, 2);
}

TEST(URLRouting, AutoconvertOpensANewWindowWithTheLinks) {
  EditorFixture f;
  const QString path = f.home().writeFile(QStringLiteral("list.url"), "a.html,A\r\n");
  f.prompter().answer(path);
  ASSERT_TRUE(f.run(QStringLiteral("ConvertURLFileToHTML")));
  ASSERT_NE(f.active(), nullptr);
  EXPECT_EQ(f.control()->textAll(), QStringLiteral("<a href=\"a.html\">A</a><P>\r\n"));
}

TEST(URLRouting, F2ShowsAndHidesTheURLAssistant) {
  EditorFixture f;
  page(f, QString(), 0, 0);
  ASSERT_TRUE(f.run(QStringLiteral("URLAssistant")));
  LinkListWindow* box = f.window().findChild<LinkListWindow*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  ASSERT_TRUE(f.run(QStringLiteral("URLAssistant")));
  EXPECT_FALSE(box->isVisible());
}

}  // namespace
}  // namespace vt
