// The URL Assistant window, its preview and URL search, and the conversion of
// a URL file into a page.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "support/test_home.h"
#include "urls/url_assistant_window.h"
#include "urls/url_commands.h"
#include "urls/url_files.h"
#include "urls/url_search_dialog.h"
#include "urls_ui/url_fake_host.h"

namespace vt {
namespace {

// Builds a QStringList from UTF-8 literals, which keeps the expected lists short.
QStringList L(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* s : items) out << QString::fromUtf8(s);
  return out;
}

// tp and host are declared before window, so both are constructed before the window that is built
// from them.
struct Fixture {
  test::TestProgram tp;
  test::UrlFakeHost host;
  LinkListWindow window{tp.program(), host};
  // The document "[]" has the caret between the brackets (1,1), so inserted text lands inside them
  // and inserted() strips them off again.
  Fixture() { host.setDocument(QStringLiteral("[]"), 1, 1); }
  void load(const QStringList& lines) { window.lists().load(lines, true); }
  // Looks the menu action up by its caption and triggers it, as a menu click would.
  void choose(const char* caption) { window.action(QString::fromUtf8(caption))->trigger(); }
  // The first row replaces the selection (add false) and later rows are added to it, so {2, 0}
  // selects rows 2 and 0.
  void selectRows(std::initializer_list<int> rows) {
    bool add = false;
    for (int r : rows) {
      window.selectRow(r, add);
      add = true;
    }
  }
  // The document without its brackets.
  QString inserted() const { return host.text.mid(1, host.text.size() - 2); }
};

// menu is the newline choice to turn on; nullptr means the default is switched off, leaving none
// on.
struct NewlineCase {
  const char* menu;  // the newline choice that is on (nullptr: the default turned off)
  const char* expected;
};

// Rows 2 and 0 are selected in that order, yet the expected text starts with the row-0 link, so
// transfer follows list order. "b" has no description and is shown with its url. Each link is
// followed by the chosen separator.
TEST(URLAssistant, TransferFollowsTheNewlineChoice) {
  const NewlineCase cases[] = {
      {"Insert <BR> tag with newline", "<a href=\"x.html\">Home</a><BR>\r\n<a href=\"b\">b</a><BR>\r\n"},
      {"Insert <P> tag with newline", "<a href=\"x.html\">Home</a><P>\r\n<a href=\"b\">b</a><P>\r\n"},
      {"Add newline only", "<a href=\"x.html\">Home</a>\r\n<a href=\"b\">b</a>\r\n"},
      {"Do not add newline", "<a href=\"x.html\">Home</a><a href=\"b\">b</a>"},
      {nullptr, "<a href=\"x.html\">Home</a><a href=\"b\">b</a>"},
  };
  for (const NewlineCase& c : cases) {
    Fixture f;
    f.load(L({"x.html,Home", "a,A", "b"}));
    // The BR choice is on at start, so choosing it again turns it off. Otherwise a choice is
    // triggered only when it is not already on, because triggering a checked choice turns it off.
    if (!c.menu)
      f.choose("Insert <BR> tag with newline");  // the default turned off: none is on
    else if (!f.window.action(QString::fromUtf8(c.menu))->isChecked())
      f.choose(c.menu);
    f.selectRows({2, 0});
    // Remove is not chosen, so all 3 rows remain after the transfer.
    QTest::mouseClick(f.window.transferButton, Qt::LeftButton);
    EXPECT_EQ(f.inserted().toStdString(), std::string(c.expected)) << (c.menu ? c.menu : "none");
    // The transfer makes one tagged insertion while painting is switched off.
    EXPECT_EQ(f.host.calls, QStringList{QStringLiteral("InsertTaggedText painting off")});
    EXPECT_EQ(f.window.lists().rowCount(), 3);
  }
}

// The newline choices are exclusive. Choosing the checked one again sets the option to NotChecked
// instead of restoring another choice.
TEST(URLAssistant, NewlineChoicesTurnEachOtherOff) {
  Fixture f;
  auto on = [&](const char* name) { return f.window.action(QString::fromUtf8(name))->isChecked(); };
  EXPECT_TRUE(on("Insert <BR> tag with newline"));
  f.choose("Add newline only");
  EXPECT_TRUE(on("Add newline only"));
  EXPECT_FALSE(on("Insert <BR> tag with newline"));
  EXPECT_EQ(f.window.options().newline, URLNewline::NewlineOnly);
  f.choose("Add newline only");
  EXPECT_EQ(f.window.options().newline, URLNewline::NotChecked);
}

// With remove on, urls only, no newline and HTML off, rows 0, 2 and 4 of a..e insert "ace" and
// leave "b" and "d". The count label has the form " 2  ".
TEST(URLAssistant, TransferWithRemoveTakesOutExactlyTheSelectedItems) {
  Fixture f;
  f.load(L({"a", "b", "c", "d", "e"}));
  f.choose("Remove from list");
  f.choose("Transfer URL only");
  f.choose("Do not add newline");
  // The HTML conversion is on by default, so this choice turns it off and the output is plain
  // text.
  f.choose("Convert to HTML");  // off: plain text
  f.selectRows({0, 2, 4});
  f.window.transfer();
  EXPECT_EQ(f.inserted(), QStringLiteral("ace"));
  EXPECT_EQ(f.window.lists().holdList(), L({"b", "d"}));
  EXPECT_EQ(f.window.countLabel->text(), QStringLiteral(" 2  "));
  // Restore brings back everything loaded.
  QTest::mouseClick(f.window.restoreButton, Qt::LeftButton);
  EXPECT_EQ(f.window.lists().holdList(), L({"a", "b", "c", "d", "e"}));
}

// With "User selected text as comment", the editor's selection "Click" becomes the text of every
// link, and the result replaces that selection.
TEST(URLAssistant, UserSelectedTextBecomesTheDescriptionOfEveryItem) {
  Fixture f;
  f.load(L({"x.html,Home", "y.html"}));
  f.host.select(QStringLiteral("see Click"), QStringLiteral("Click"));
  f.choose("User selected text as comment");
  f.window.selectAll();
  f.window.transfer();
  EXPECT_EQ(f.host.text, QStringLiteral("see <a href=\"x.html\">Click</a><a href=\"y.html\">Click</a>"));
}

TEST(URLAssistant, StatusTextsOfTheButtons) {
  Fixture f;
  const struct {
    QWidget* widget;
    const char* text;
  } cases[] = {
      {f.window.previewCheckBox, "If checked, then before transfer, preview text to be transferred"},
      {f.window.hideButton, "Close URL Assistant"},
      {f.window.restoreButton, "Restore all links to list box, including deleted links"},
      {f.window.selectAllButton, "Select all items in list"},
      {f.window.transferButton, "Transfer selected link(s) to edit window"},
      {f.window.deleteButton, "Delete selected items from list"},
  };
  for (const auto& c : cases) {
    // Sending an Enter event directly reaches the hover status handling without moving the mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(c.widget, &enter);
    EXPECT_EQ(f.host.status, QString::fromUtf8(c.text));
  }
  // Opening a menu empties the status panel.
  auto* view = qobject_cast<QMenu*>(f.window.action(QStringLiteral("URLs"))->parent());
  ASSERT_NE(view, nullptr);
  Q_EMIT view->aboutToShow();
  EXPECT_EQ(f.host.status, QString());
}

// 2000 items keep the transfer running long enough for the queued Esc to arrive while it processes
// events. An interrupted transfer inserts nothing, shows no message and leaves interruptFlag
// cleared.
TEST(URLAssistant, EscDuringATransferInsertsNothing) {
  Fixture f;
  QStringList many;
  for (int i = 0; i < 2000; ++i) many << QStringLiteral("u%1.html").arg(i);
  f.load(many);
  f.window.selectAll();
  QTimer::singleShot(0, &f.window, [&f] { QTest::keyClick(&f.window, Qt::Key_Escape); });
  f.window.transfer();
  EXPECT_EQ(f.host.text, QStringLiteral("[]"));
  EXPECT_EQ(f.tp.prompter().count(), 0);
  EXPECT_FALSE(f.tp->interruptFlag);
  // Esc outside a transfer leaves no flag behind.
  QTest::keyClick(&f.window, Qt::Key_Escape);
  EXPECT_FALSE(f.tp->interruptFlag);
  f.window.transfer();
  EXPECT_TRUE(f.inserted().startsWith(QStringLiteral("<a href=\"u0.html\">u0.html</a><BR>")));
}

// An empty list and an unselected list each give the "Nothing selected for transfer" message.
// Without an edit window no message is shown and nothing is inserted.
TEST(URLAssistant, NothingToTransfer) {
  Fixture f;
  f.window.transfer();  // empty list
  ASSERT_EQ(f.tp.prompter().count(), 1);
  EXPECT_EQ(f.tp.prompter().last().text, QStringLiteral("Nothing selected for transfer"));
  f.load(L({"a"}));
  f.window.transfer();  // nothing selected
  EXPECT_EQ(f.tp.prompter().count(), 2);
  EXPECT_EQ(f.host.text, QStringLiteral("[]"));
  f.host.windowActive = false;  // without an edit window nothing happens
  f.window.selectAll();
  f.window.transfer();
  EXPECT_EQ(f.tp.prompter().count(), 2);
  EXPECT_EQ(f.host.text, QStringLiteral("[]"));
}

// The preview shows the text with "\n" line ends. The edited text is inserted with "\r\n", and
// only the transferred row is removed.
TEST(URLAssistant, PreviewShowsTheTextAndTransfersItAsEdited) {
  Fixture f;
  f.load(L({"x.html,Home", "y.html,Why"}));
  f.window.previewCheckBox->setChecked(true);
  f.choose("Remove from list");
  f.selectRows({1});
  QString shown;
  f.tp.prompter().onModal<ShowTextDialog>([&shown](ShowTextDialog& d) {
    shown = d.showEdit->toPlainText();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Text to be copied"));
    d.showEdit->setPlainText(QStringLiteral("edited\nline"));
    QTest::mouseClick(d.transferButton, Qt::LeftButton);
  });
  f.window.transfer();
  // The preview uses "\n" here, where the same output without preview ends in "<BR>\r\n" as in the
  // newline test.
  EXPECT_EQ(shown, QStringLiteral("<a href=\"y.html\">Why</a><BR>\n"));
  EXPECT_EQ(f.inserted(), QStringLiteral("edited\r\nline"));
  EXPECT_EQ(f.window.lists().holdList(), L({"x.html,Home"}));

  // Enter in the text transfers it; Ctrl+Enter starts a new line.
  f.selectRows({0});
  f.tp.prompter().onModal<ShowTextDialog>([](ShowTextDialog& d) {
    d.showEdit->setPlainText(QStringLiteral("A"));
    d.showEdit->moveCursor(QTextCursor::End);
    // Ctrl+Return adds a line break in the preview box, and a plain Return transfers the text.
    QTest::keyClick(d.showEdit, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(d.showEdit, QStringLiteral("B"));
    QTest::keyClick(d.showEdit, Qt::Key_Return);
  });
  f.window.transfer();
  EXPECT_EQ(f.inserted(), QStringLiteral("edited\r\nlineA\r\nB"));
  // Remove is still on, so the last row goes too. restore() refills the list for the cancel check
  // that follows.
  EXPECT_EQ(f.window.lists().rowCount(), 0);
  f.window.restore();

  // Cancel inserts nothing and keeps the items.
  f.selectRows({0});
  f.tp.prompter().onModal<ShowTextDialog>([](ShowTextDialog& d) { QTest::mouseClick(d.cancelButton, Qt::LeftButton); });
  f.window.transfer();
  EXPECT_EQ(f.inserted(), QStringLiteral("edited\r\nlineA\r\nB"));
  // Cancel keeps both rows even though remove is on.
  EXPECT_EQ(f.window.lists().rowCount(), 2);
}

// With an empty list, Delete, Restore and Search are disabled, and Clear only reports that there
// is nothing to clear.
TEST(URLAssistant, DeleteClearAndRestoreWithTheirStates) {
  Fixture f;
  EXPECT_FALSE(f.window.deleteButton->isEnabled());
  EXPECT_FALSE(f.window.restoreButton->isEnabled());
  EXPECT_FALSE(f.window.action(QStringLiteral("Search..."))->isEnabled());
  f.window.clearListNow();
  EXPECT_EQ(f.tp.prompter().last().text, QStringLiteral("List is empty. Nothing to clear."));
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("URL Assistant"));

  f.load(L({"a", "b", "c", "d"}));
  EXPECT_EQ(f.window.countLabel->text(), QStringLiteral(" 4  "));
  EXPECT_TRUE(f.window.deleteButton->isEnabled());
  EXPECT_TRUE(f.window.restoreButton->isEnabled());
  f.selectRows({1, 3});
  QTest::mouseClick(f.window.deleteButton, Qt::LeftButton);
  EXPECT_EQ(f.window.lists().holdList(), L({"a", "c"}));

  // Cancel at the OK/Cancel question keeps the rows. OK clears them and disables Transfer, while
  // Restore stays enabled and brings back all four, including the deleted "b" and "d".
  f.tp.prompter().answer(MsgResult::Cancel);
  f.window.clearListNow();
  EXPECT_EQ(f.tp.prompter().last().text, QStringLiteral("Clear all links from the list box?"));
  EXPECT_EQ(f.tp.prompter().last().buttons, MsgButtons::OKCancel);
  EXPECT_EQ(f.window.lists().rowCount(), 2);
  f.tp.prompter().answer(MsgResult::OK);
  f.window.clearListNow();
  EXPECT_EQ(f.window.lists().rowCount(), 0);
  EXPECT_EQ(f.window.countLabel->text(), QStringLiteral(" 0  "));
  EXPECT_FALSE(f.window.transferButton->isEnabled());
  EXPECT_TRUE(f.window.restoreButton->isEnabled());
  f.window.restore();
  EXPECT_EQ(f.window.lists().holdList(), L({"a", "b", "c", "d"}));
}

TEST(URLAssistant, OpenExtractAndSaveFiles) {
  Fixture f;
  // The blank line is skipped and the final bare "\n" ending is accepted, giving two rows. The
  // title becomes the path followed by ": URL File".
  const QString url = f.tp.home().writeFile(QStringLiteral("a.url"), "u1,d1\r\n\r\nu2\n");
  f.tp.prompter().answer(url);
  f.choose("Open Veltrane URL file...");
  EXPECT_EQ(f.tp.prompter().last().file.title, QStringLiteral("Select URL File"));
  EXPECT_EQ(f.window.lists().holdList(), L({"u1,d1", "u2"}));
  EXPECT_EQ(f.window.windowTitle(), url + QStringLiteral(": URL File"));

  const QString html = f.tp.home().writeFile(QStringLiteral("p.html"), "<a href=\"x.html\">X</a>");
  // Turns on appending, so the extracted link is added after the loaded rows instead of replacing
  // them.
  f.choose("Append file URLs to list");
  f.tp.prompter().answer(html);
  // Extraction turns each anchor into a "href,text" row, here "x.html,X". It also sets
  // dialogDirectory to the file's folder and reports the count in the status text.
  f.choose("Extract URL links from HTML file...");
  EXPECT_EQ(f.tp.prompter().last().file.title, QStringLiteral("Select HTML File"));
  EXPECT_EQ(f.window.lists().holdList(), L({"u1,d1", "u2", "x.html,X"}));
  EXPECT_EQ(f.window.windowTitle(), html + QStringLiteral(": Extract URLS"));
  EXPECT_EQ(f.tp->dialogDirectory, f.tp.home().dir());
  EXPECT_EQ(f.host.status, QStringLiteral("Total Links extracted: 1"));

  // A file that cannot be read is reported and the lists stay.
  f.choose("Clear list before loading file URLs");
  f.tp.prompter().answer(f.tp.home().path(QStringLiteral("missing.url")));
  f.choose("Open Veltrane URL file...");
  EXPECT_TRUE(f.tp.prompter().last().text.startsWith(QStringLiteral("Error: ")));
  EXPECT_EQ(f.window.lists().rowCount(), 3);
  // The prompter is emptied so the count shows that extractFrom produced exactly one message.
  f.tp.prompter().clear();
  f.window.extractFrom(f.tp.home().path(QStringLiteral("missing.html")));
  ASSERT_EQ(f.tp.prompter().count(), 1);
  EXPECT_TRUE(f.tp.prompter().last().text.startsWith(QStringLiteral("Error: ")));
  EXPECT_EQ(f.window.lists().rowCount(), 3);

  f.tp.prompter().answer(f.tp.home().path(QStringLiteral("out.url")));
  f.window.saveURLFile();
  EXPECT_EQ(f.tp.prompter().last().file.title, QStringLiteral("Save URL List"));
  // Each row is written with "\r\n", and the file ends with one more empty "\r\n" line.
  EXPECT_EQ(f.tp.home().readFile(QStringLiteral("out.url")), QByteArray("u1,d1\r\nu2\r\nx.html,X\r\n\r\n"));

  // After clearHold, saving only reports the empty list and writes nothing.
  f.window.lists().clearHold();
  f.window.saveURLFile();
  EXPECT_EQ(f.tp.prompter().last().text, QStringLiteral("List is empty. There is nothing to save."));
}

// URL search -----------------------------------------------------------------

const QStringList Lines = L({"index.html,Home page", "a.gif,Picture of b", "b.htm,About", "news.html,A and B"});

// The second search text is always "b". and_ picks AND or OR, and notContaining2 picks the mode
// for text 2.
struct DialogSearch {
  const char* name;
  const char* text1;
  bool and_;
  bool notContaining2;
  const char* message;
  QStringList displayed;
};

// The default ignore-case is on. "a" AND containing "b" matches every line except "index.html,Home
// page", which has an a but no b, so 3 are found. OR lists the text-1 matches first: "news"
// matches news.html, then a.gif and b.htm are added for "b".
TEST(URLSearchDialog, AndOrWithContainingAndNotContaining) {
  // Text 2 is "b" in every case.
  const DialogSearch cases[] = {
      {"and containing", "a", true, false, "Found 3 items.",
       L({"a.gif,Picture of b", "b.htm,About", "news.html,A and B"})},
      {"and not containing", "a", true, true, "Found 1 items.", L({"index.html,Home page"})},
      {"or containing", "news", false, false, "Found 3 items.",
       L({"news.html,A and B", "a.gif,Picture of b", "b.htm,About"})},
      {"or not containing", "news", false, true, "Found 2 items.", L({"news.html,A and B", "index.html,Home page"})},
  };
  for (const DialogSearch& c : cases) {
    test::TestProgram tp;
    URLSearchDialog d(tp.program(), Lines);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("URL Search"));
    EXPECT_TRUE(d.searchRadioButtons[2]->isChecked());
    EXPECT_TRUE(d.ignoreRadioButton->isChecked());
    d.searchEdits[0]->setText(QString::fromUtf8(c.text1));
    (c.and_ ? d.andRadioButton : d.orRadioButton)->setChecked(true);
    d.searchEdits[1]->setText(QStringLiteral("b"));
    (c.notContaining2 ? d.notContainingRadioButtons[1] : d.containingRadioButtons[1])->setChecked(true);
    QTest::mouseClick(d.searchButton, Qt::LeftButton);
    EXPECT_EQ(tp.prompter().last().text, QString::fromUtf8(c.message)) << c.name;
    EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Veltrane Pro"));
    EXPECT_EQ(d.displayed(), c.displayed) << c.name;
    // The view shows urls only; Restore brings the starting list back.
    d.viewRadioButtons[0]->setChecked(true);
    // View button 0 shows urls only, so the first row equals the url part that splitURLLine gives
    // for the first expected line.
    EXPECT_EQ(d.displayed().first(), splitURLLine(c.displayed.first()).url);
    QTest::mouseClick(d.restoreButton, Qt::LeftButton);
    EXPECT_EQ(d.displayed().size(), Lines.size());
  }
}

TEST(URLSearchDialog, MissingTextsAreReportedAndTheDisplayRebuilt) {
  test::TestProgram tp;
  URLSearchDialog d(tp.program(), Lines);
  // In this mode "gif" matches only the a.gif line.
  d.searchRadioButtons[0]->setChecked(true);
  d.searchEdits[0]->setText(QStringLiteral("gif"));
  d.search();
  EXPECT_EQ(d.displayed(), L({"a.gif,Picture of b"}));
  // Text 1 made only of spaces counts as missing. The question is shown and the display is rebuilt
  // to the full list.
  d.searchEdits[0]->setText(QStringLiteral("  "));
  d.search();
  EXPECT_EQ(tp.prompter().last().text, QStringLiteral("No text in \"SEARCH TEXT 1\""));
  EXPECT_EQ(tp.prompter().last().icon, MsgIcon::Question);
  EXPECT_EQ(d.displayed(), Lines);
  d.searchEdits[0]->setText(QStringLiteral("htm"));
  // With OR and an empty text 2, the missing text is reported, but the search still runs on "htm"
  // and shows the three lines that contain it.
  d.orRadioButton->setChecked(true);
  d.search();
  EXPECT_EQ(tp.prompter().last().text, QStringLiteral("No text in \"SEARCH TEXT 2\""));
  EXPECT_EQ(d.displayed(), L({"index.html,Home page", "b.htm,About", "news.html,A and B"}));
}

// Cancel leaves the assistant's list as it was. Accept replaces it with the dialog's result, here
// empty after "No matching items found.". The window stays visible in both cases.
TEST(URLSearchDialog, AcceptReplacesTheAssistantsListAndCancelKeepsIt) {
  Fixture f;
  f.load(Lines);
  f.window.show();
  f.tp.prompter().onModal<URLSearchDialog>([](URLSearchDialog& d) {
    d.searchEdits[0]->setText(QStringLiteral("zzz"));
    d.search();
    QTest::mouseClick(d.cancelButton, Qt::LeftButton);
  });
  f.window.search();
  EXPECT_EQ(f.window.lists().holdList(), Lines);
  EXPECT_TRUE(f.window.isVisible());
  f.tp.prompter().onModal<URLSearchDialog>([](URLSearchDialog& d) {
    d.searchEdits[0]->setText(QStringLiteral("zzz"));
    d.search();
    QTest::mouseClick(d.acceptButton, Qt::LeftButton);
  });
  f.window.search();
  EXPECT_EQ(f.tp.prompter().last().text, QStringLiteral("No matching items found."));
  EXPECT_EQ(f.window.lists().rowCount(), 0);
  EXPECT_EQ(f.window.countLabel->text(), QStringLiteral(" 0  "));
  EXPECT_TRUE(f.window.isVisible());
}

// The first toggle creates the window in the QPointer slot. Closing only hides it, and later
// toggles reuse the same window with its rows, registering it as a tool window once. The window
// outlives close, so the test deletes it.
TEST(URLAssistantWindow, ToggledAndKeptForTheRun) {
  test::TestProgram tp;
  test::UrlFakeHost host;
  QPointer<LinkListWindow> slot;
  toggleURLAssistant(slot, tp.program(), host);
  LinkListWindow* w = urlAssistant(slot, tp.program(), host);
  EXPECT_TRUE(w->isVisible());
  w->lists().load(L({"kept"}), true);
  w->close();
  EXPECT_FALSE(w->isVisible());
  toggleURLAssistant(slot, tp.program(), host);
  EXPECT_EQ(urlAssistant(slot, tp.program(), host), w);
  EXPECT_EQ(w->lists().holdList(), L({"kept"}));
  toggleURLAssistant(slot, tp.program(), host);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(host.toolWindows.size(), 1);

  // The hidden extraction entry fills and shows the window.
  const QString html = tp.home().writeFile(QStringLiteral("p.html"), "<a href=\"x.html\">X</a>");
  tp.prompter().answer(html);
  // The extraction command asks for a file, loads its links into the same window and shows it.
  extractLinksFromFileCommand(slot, tp.program(), host);
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Extract links from file"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->lists().holdList(), L({"x.html,X"}));
  delete w;
}

// The URL file is turned into links separated by "<P>\r\n" and handed to the open callback, and
// the call returns true. A file of blank lines gives a warning, does not call open, and returns
// false. So does a cancelled prompt.
TEST(ConvertURLFile, OpensALinkPageOrWarns) {
  test::TestProgram tp;
  QString opened;
  auto open = [&opened](const QString& text, WorkProgress&) {
    opened = text;
    return true;
  };
  const QString good = tp.home().writeFile(QStringLiteral("g.url"), "a.html,A\r\nb.html\r\n\r\n");
  tp.prompter().answer(good);
  EXPECT_TRUE(convertURLFileToHTML(tp.program(), open));
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Select Veltrane URL File"));
  EXPECT_EQ(opened, QStringLiteral("<a href=\"a.html\">A</a><P>\r\n<a href=\"b.html\">b.html</a><P>\r\n"));

  opened.clear();
  const QString blank = tp.home().writeFile(QStringLiteral("e.url"), "\r\n\r\n");
  tp.prompter().answer(blank);
  EXPECT_FALSE(convertURLFileToHTML(tp.program(), open));
  EXPECT_EQ(tp.prompter().last().text, blank + QStringLiteral(" could not be converted to HTML."));
  EXPECT_EQ(tp.prompter().last().title, QStringLiteral("VELTRANE"));
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_FALSE(convertURLFileToHTML(tp.program(), open));  // cancelled
}

}  // namespace
}  // namespace vt
