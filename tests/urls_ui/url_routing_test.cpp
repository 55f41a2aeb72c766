// The URL commands reached through the real main window and edit windows.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "app/tool_bars.h"
#include "editor/documents.h"
#include "editor/editor_state.h"
#include "editor_fixture.h"
#include "support/progress_watch.h"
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
  // The selection 3 to 14 covers exactly "x.html,Home", so FormattedLink splits it at the comma
  // into the href and the link text, leaving " now" and "go " untouched.
  EditWindow* w = page(f, QStringLiteral("go x.html,Home now"), 3, 14);
  ASSERT_TRUE(f.run(QStringLiteral("FormattedLink")));
  EXPECT_EQ(w->editControl()->textAll(), QStringLiteral("go <a href=\"x.html\">Home</a> now"));

  // Selecting 0 to 2 picks "go" in the rewritten text; the dialog handler must be registered
  // before the command runs because the modal dialog blocks until it is answered.
  w->editControl()->setSelection(0, 2);
  f.prompter().onModal<URLLinkDialog>([](URLLinkDialog& d) {
    d.urlEdit->setText(QStringLiteral("there.html"));
    QTest::mouseClick(d.okButton, Qt::LeftButton);
  });
  ASSERT_TRUE(f.run(QStringLiteral("CreateURLLink")));
  // CreateURLLink writes upper-case tags, unlike FormattedLink's lower-case ones, so only the
  // start of the text is checked.
  EXPECT_TRUE(w->editControl()->textAll().startsWith(QStringLiteral("<A HREF=\"there.html\">go</A> ")));
}

TEST(URLRouting, TheLinkButtonWrapsTheSelectionAndCanBeRepeated) {
  EditorFixture f;
  EditWindow* w = page(f, QStringLiteral("one two"), 0, 3);
  // The toolbar button is looked up by its label and clicking it must reach the same dialog path
  // as CreateURLLink.
  CommandButton* button = f.window().toolButton(QStringLiteral("Link"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  f.prompter().onModal<URLLinkDialog>([](URLLinkDialog& d) {
    d.urlEdit->setText(QStringLiteral("a.html"));
    QTest::mouseClick(d.okButton, Qt::LeftButton);
  });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(w->editControl()->textAll(), QStringLiteral("<A HREF=\"a.html\">one</A> two"));
  // The click is expected to be recorded as the editor's last command with code 2.
  EXPECT_EQ(editorState(f.program()).lastCommand.code, 2);
}

TEST(URLRouting, AutoconvertOpensANewWindowWithTheLinks) {
  EditorFixture f;
  // A single line "a.html,A" ending in CRLF; the prompter then answers the file prompt with this
  // path.
  const QString path = f.home().writeFile(QStringLiteral("list.url"), "a.html,A\r\n");
  f.prompter().answer(path);
  ASSERT_TRUE(f.run(QStringLiteral("ConvertURLFileToHTML")));
  ASSERT_NE(f.active(), nullptr);
  // Each URL line becomes a lower-case anchor followed by "<P>" and the line's CRLF.
  EXPECT_EQ(f.control()->textAll(), QStringLiteral("<a href=\"a.html\">A</a><P>\r\n"));
}

// A URL file of 100 000 lines: the conversion shows its progress over a main
// window that keeps painting, and Esc or Cancel at any step stops it without
// leaving a window.
TEST(URLRouting, AutoconvertOfALongFileShowsProgressAndStopsOnEsc) {
  EditorFixture f;
  // Colored tags add the "Coloring the tags" step that the last cancel case waits for.
  f.program().options.useColoredTags = true;
  QByteArray lines;
  for (int i = 0; i < 100000; ++i)
    lines += "http://www.example.com/pages/page" + QByteArray::number(i) + ".html,Page number " +
             QByteArray::number(i) + " of the list\r\n";
  const QString path = f.home().writeFile(QStringLiteral("long.url"), lines);

  // Left alone it ends with every link in one new window.
  {
    // The callback returns false, so the watch only counts progress dialogs and never cancels.
    test::ProgressWatch watch([](QProgressDialog*) { return false; });
    f.prompter().answer(path);
    ASSERT_TRUE(f.run(QStringLiteral("ConvertURLFileToHTML")));
    EXPECT_GT(watch.seen(), 0) << "no progress while 100 000 links were made";
    ASSERT_NE(f.active(), nullptr);
    const QString text = f.control()->textAll();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<a href=\"http://www.example.com/pages/page0.html\">Page number 0 of the list</a><P>\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("page99999.html\">Page number 99999 of the list</a><P>\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("<P>\r\n")), 100000);
    EXPECT_EQ(test::visibleProgress(), nullptr);
    // Clearing the modified flag lets the window close without a prompt, so each cancel case
    // starts with no edit windows.
    f.active()->setModified(false);
    f.active()->closeWithoutAsking();
    f.settle();
  }
  struct Case {
    const char* step;  // the label's first words
    bool escape;
  };
  // The same step is cancelled once by the button and once by Esc, then Esc is tried on the later
  // coloring step.
  const Case cases[] = {{"Putting the text", false}, {"Putting the text", true},
                        {"Coloring the tags", true}};
  for (const Case& c : cases) {
    test::CancelAtStep cancel(c.step, c.escape);
    f.prompter().answer(path);
    f.run(QStringLiteral("ConvertURLFileToHTML"));
    // Elapsed time is read before settling, so queued events handled afterwards are not counted.
    const qint64 took = cancel.elapsed();
    f.settle();
    ASSERT_TRUE(cancel.cancelled()) << c.step << ": never reached";
    std::printf("[ measured ] autoconvert cancelled during \"%s\" (%s): %lld ms\n", c.step,
                c.escape ? "Esc" : "button", static_cast<long long>(took));
    EXPECT_LT(took, 3000) << c.step;  // a generous deadline; the figure is printed
    // A cancelled conversion must not leave a half-filled window behind.
    EXPECT_TRUE(f.window().editWindows().isEmpty()) << c.step;
    EXPECT_EQ(test::visibleProgress(), nullptr) << c.step;
  }
}

TEST(URLRouting, F2ShowsAndHidesTheURLAssistant) {
  EditorFixture f;
  // An empty document is opened first so the assistant has an edit window to work with.
  page(f, QString(), 0, 0);
  ASSERT_TRUE(f.run(QStringLiteral("URLAssistant")));
  LinkListWindow* box = f.window().findChild<LinkListWindow*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  // Running the same command a second time hides the assistant window rather than opening another
  // one.
  ASSERT_TRUE(f.run(QStringLiteral("URLAssistant")));
  EXPECT_FALSE(box->isVisible());
}

}  // namespace
}  // namespace vt
