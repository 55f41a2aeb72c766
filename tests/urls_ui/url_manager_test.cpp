// The URL Manager: entering, editing and deleting entries, loading, extracting,
// saving, and the questions before changes are lost.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTest>

#include "support/test_home.h"
#include "urls/url_manager_dialog.h"

namespace vt {
namespace {

// Reads a list view's rows, relying on the dialog giving each list a QStringListModel.
QStringList shown(QListView* list) {
  return static_cast<QStringListModel*>(list->model())->stringList();
}

// Types a url and a comment and clicks OK, the path a user takes in new-entry mode.
void enter(URLManagerDialog& d, const QString& url, const QString& comment) {
  d.urlEdit->setText(url);
  d.commentEdit->setText(comment);
  QTest::mouseClick(d.okButton, Qt::LeftButton);
}

// A fresh dialog has the caption "[New File]", is in new-entry mode with clear-lists loading, has
// Delete and Cancel disabled, and is unmodified.
TEST(URLManager, StartsEmptyInNewEntryMode) {
  test::TestProgram tp;
  URLManagerDialog d(tp.program());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("URL Manager - [New File]"));
  EXPECT_EQ(d.mode(), URLManagerDialog::Mode::NewEntry);
  EXPECT_TRUE(d.clearListsRadioButton->isChecked());
  EXPECT_FALSE(d.deleteButton->isEnabled());
  EXPECT_FALSE(d.cancelButton->isEnabled());
  EXPECT_FALSE(d.data().modified);
}

// A url of spaces is refused even with a comment. Accepted entries keep their spaces (" u1.html",
// "First "). Each entry becomes current, empties the url box and enables Cancel.
TEST(URLManager, EntriesAreAcceptedEditedAndDeleted) {
  test::TestProgram tp;
  URLManagerDialog d(tp.program());
  enter(d, QStringLiteral("   "), QStringLiteral("no url"));
  EXPECT_TRUE(d.data().isEmpty());
  enter(d, QStringLiteral(" u1.html"), QStringLiteral("First "));
  enter(d, QStringLiteral("u2.html"), QString());
  EXPECT_EQ(shown(d.urlsList), (QStringList{" u1.html", "u2.html"}));
  EXPECT_EQ(shown(d.commentsList), (QStringList{"First ", ""}));
  EXPECT_TRUE(d.data().modified);
  EXPECT_EQ(d.currentIndex(), 1);
  EXPECT_TRUE(d.urlEdit->text().isEmpty());
  EXPECT_TRUE(d.cancelButton->isEnabled());

  // In new-entry mode, Cancel switches to edit mode: Modify replaces OK and the url box shows the
  // current entry.
  QTest::mouseClick(d.cancelButton, Qt::LeftButton);  // Go To Edit Mode
  ASSERT_EQ(d.mode(), URLManagerDialog::Mode::Edit);
  EXPECT_FALSE(d.modifyButton->isHidden());
  EXPECT_TRUE(d.okButton->isHidden());
  EXPECT_EQ(d.urlEdit->text(), QStringLiteral("u2.html"));
  // Choosing in the description list selects the same row in the url list.
  d.commentsList->setCurrentIndex(d.commentsList->model()->index(0, 0));
  EXPECT_EQ(d.currentIndex(), 0);
  EXPECT_EQ(d.urlEdit->text(), QStringLiteral(" u1.html"));
  EXPECT_EQ(d.commentEdit->text(), QStringLiteral("First "));

  d.urlEdit->setText(QStringLiteral("one.html"));
  QTest::mouseClick(d.modifyButton, Qt::LeftButton);
  EXPECT_EQ(shown(d.urlsList), (QStringList{"one.html", "u2.html"}));
  // Modify with a blank url leaves the list unchanged.
  d.urlEdit->setText(QStringLiteral("  "));
  QTest::mouseClick(d.modifyButton, Qt::LeftButton);
  EXPECT_EQ(shown(d.urlsList), (QStringList{"one.html", "u2.html"}));

  // Deleting the last row makes row 0 current. Deleting the only row empties the data and returns
  // to new-entry mode with the boxes cleared.
  d.selectIndex(1);
  QTest::mouseClick(d.deleteButton, Qt::LeftButton);
  EXPECT_EQ(shown(d.urlsList), QStringList{"one.html"});
  EXPECT_EQ(d.currentIndex(), 0);
  QTest::mouseClick(d.deleteButton, Qt::LeftButton);
  EXPECT_TRUE(d.data().isEmpty());
  EXPECT_EQ(d.mode(), URLManagerDialog::Mode::NewEntry);
  EXPECT_TRUE(d.urlEdit->text().isEmpty());
}

// The window must be active for the focus checks and key handling below.
TEST(URLManager, KeysOfTheTextBoxes) {
  test::TestProgram tp;
  URLManagerDialog d(tp.program());
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  // Enter never reaches a box; in new-entry mode it accepts the entry.
  d.urlEdit->setFocus();
  QTest::keyClicks(d.urlEdit, QStringLiteral("a.html"));
  QTest::keyClick(d.urlEdit, Qt::Key_Tab);
  EXPECT_TRUE(d.commentEdit->hasFocus());
  QTest::keyClicks(d.commentEdit, QStringLiteral("A page"));
  // Return in the comment box accepts the entry and sends focus back to an empty url box, ready
  // for the next entry.
  QTest::keyClick(d.commentEdit, Qt::Key_Return);
  EXPECT_EQ(shown(d.urlsList), QStringList{"a.html"});
  EXPECT_EQ(shown(d.commentsList), QStringList{"A page"});
  EXPECT_TRUE(d.urlEdit->hasFocus());
  EXPECT_TRUE(d.urlEdit->text().isEmpty());
  // Esc is "Go To Edit Mode"; there Enter does nothing.
  QTest::keyClick(d.urlEdit, Qt::Key_Escape);
  EXPECT_EQ(d.mode(), URLManagerDialog::Mode::Edit);
  EXPECT_TRUE(d.isVisible());
  QTest::keyClick(d.urlEdit, Qt::Key_Return);
  EXPECT_EQ(d.data().count(), 1);
  // Ctrl+A in a box selects its text and opens nothing; Ctrl+O is the
  // menu's "Open Veltrane URL File...".
  d.urlEdit->setFocus();
  d.urlEdit->setText(QStringLiteral("b.html"));
  d.urlEdit->setCursorPosition(0);
  // Ctrl+A selects the box's text, and a prompter count of 0 shows that no dialog opened.
  QTest::keyClick(d.urlEdit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(d.urlEdit->selectedText(), QStringLiteral("b.html"));
  EXPECT_EQ(tp.prompter().count(), 0);
  // The typed "b.html" counts as unsaved, so Ctrl+O first asks whether to save it (answered No)
  // and then shows the file prompt. That makes 2 prompts.
  tp.prompter().answer(MsgResult::No);  // the unsaved entry
  QTest::keyClick(d.urlEdit, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(tp.prompter().count(), 2);
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Select Veltrane URL File"));
  tp.prompter().answer(MsgResult::No);
  QTest::keyClick(d.commentEdit, Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Select HTML File"));
  d.hide();
}

// Save does nothing on an empty list. With no file yet it works as Save As. Each entry is written
// as "url,comment\r\n" (an empty comment gives "u3,"), followed by one blank "\r\n". The saved
// path becomes the caption and clears modified.
TEST(URLManager, SaveWritesTheListsAndConfirmsAKnownFile) {
  test::TestProgram tp;
  URLManagerDialog d(tp.program());
  const QString path = tp.home().path(QStringLiteral("links.url"));
  d.save();  // empty: nothing
  EXPECT_EQ(tp.prompter().count(), 0);
  enter(d, QStringLiteral("u1"), QStringLiteral("d1"));
  enter(d, QStringLiteral("u2"), QStringLiteral("d2"));
  tp.prompter().answer(path);
  d.save();  // no file yet: Save as
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Enter Name For Saved URL File"));
  EXPECT_EQ(tp.prompter().last().file.filter, QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*"));
  EXPECT_EQ(tp.home().readFile(QStringLiteral("links.url")), QByteArray("u1,d1\r\nu2,d2\r\n\r\n"));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("URL Manager - [") + path + QStringLiteral("]"));
  EXPECT_FALSE(d.data().modified);

  enter(d, QStringLiteral("u3"), QString());
  // For a known file, save asks for confirmation first. Cancel writes nothing and leaves modified
  // set.
  tp.prompter().answer(MsgResult::Cancel);
  d.save();
  EXPECT_EQ(tp.prompter().last().text, QStringLiteral("Please confirm save of Veltrane URL file as ") + path + "?");
  EXPECT_EQ(tp.prompter().last().title, QStringLiteral("VELTRANE - ") + path);
  EXPECT_TRUE(d.data().modified);
  tp.prompter().answer(MsgResult::OK);
  d.save();
  EXPECT_EQ(tp.home().readFile(QStringLiteral("links.url")), QByteArray("u1,d1\r\nu2,d2\r\nu3,\r\n\r\n"));

  // A name typed without a suffix is saved with ".url"; one with a suffix as typed.
  tp.prompter().answer(tp.home().path(QStringLiteral("bare")));
  d.saveAs();
  EXPECT_EQ(tp.prompter().last().file.defaultSuffix, QStringLiteral("url"));
  EXPECT_FALSE(QFileInfo::exists(tp.home().path(QStringLiteral("bare"))));
  EXPECT_EQ(tp.home().readFile(QStringLiteral("bare.url")), QByteArray("u1,d1\r\nu2,d2\r\nu3,\r\n\r\n"));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("URL Manager - [") + tp.home().path(QStringLiteral("bare.url")) + "]");
  tp.prompter().answer(tp.home().path(QStringLiteral("links.txt")));
  d.saveAs();
  EXPECT_TRUE(QFileInfo::exists(tp.home().path(QStringLiteral("links.txt"))));
}

TEST(URLManager, OpenReadsTheFileAndAsksBeforeDroppingEdits) {
  test::TestProgram tp;
  // The url " index.html " is trimmed on both sides, but the comment keeps its leading space ("
  // Home page"). "page.html" has no comma, so its url is its comment. In "u," the empty comment
  // also becomes the url. The blank line adds nothing.
  const QString path = tp.home().writeFile(QStringLiteral("in.url"),
                                           " index.html , Home page \r\npage.html\r\nu,\r\n\r\n");
  URLManagerDialog d(tp.program());
  enter(d, QStringLiteral("typed.html"), QStringLiteral("unsaved"));

  // Cancel at the question: nothing is opened.
  tp.prompter().answer(MsgResult::Cancel);
  // With unsaved changes, open asks Yes/No/Cancel. Cancel stops before the file prompt, so only 1
  // prompt is shown and the typed entry stays.
  d.openURLFile();
  ASSERT_EQ(tp.prompter().count(), 1);
  EXPECT_EQ(tp.prompter().last().text, QStringLiteral("Data has changed.  Do you want to save your file?"));
  EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Veltrane Pro - URL Manager"));
  EXPECT_EQ(tp.prompter().last().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(shown(d.urlsList), QStringList{"typed.html"});

  // No: the edits go, the file is read.
  tp.prompter().answer(MsgResult::No);
  tp.prompter().answer(path);
  d.openURLFile();
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Select Veltrane URL File"));
  EXPECT_EQ(tp.prompter().last().file.filter,
            QStringLiteral("URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|All files (*.*)|*.*"));
  EXPECT_EQ(shown(d.urlsList), (QStringList{"index.html", "page.html", "u"}));
  EXPECT_EQ(shown(d.commentsList), (QStringList{" Home page", "page.html", "u"}));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("URL Manager - [") + path + "]");
  EXPECT_FALSE(d.data().modified);
  EXPECT_EQ(d.mode(), URLManagerDialog::Mode::Edit);
  EXPECT_EQ(d.currentIndex(), 0);
  // Opening sets dialogDirectory to the file's folder, selects row 0 and switches to edit mode.
  EXPECT_EQ(tp->dialogDirectory, tp.home().dir());

  // Append mode keeps the lists, the file and the caption, and marks a change.
  d.appendRadioButton->setChecked(true);
  const QString more = tp.home().writeFile(QStringLiteral("more.url"), "extra.html,Extra\r\n");
  tp.prompter().answer(more);
  d.openURLFile();
  EXPECT_EQ(shown(d.urlsList), (QStringList{"index.html", "page.html", "u", "extra.html"}));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("URL Manager - [") + path + "]");
  EXPECT_TRUE(d.data().modified);

  // A file without entries leaves everything as it was.
  const QString empty = tp.home().writeFile(QStringLiteral("empty.url"), "");
  tp.prompter().answer(empty);
  d.openURLFile();
  EXPECT_EQ(tp.prompter().last().text, QStringLiteral("No URLs found in file, ") + empty + ".");
  EXPECT_EQ(tp.prompter().last().title, QStringLiteral("VELTRANE"));
  EXPECT_EQ(d.data().count(), 4);
}

TEST(URLManager, ExtractTakesTheLinksOfAnHTMLFile) {
  test::TestProgram tp;
  // The link text spans a CRLF, "Home\r\npage", and comes out joined as "Homepage". The unquoted
  // href y.html has empty text and takes its url as the comment.
  const QString html = tp.home().writeFile(
      QStringLiteral("page.html"), "<a href=\"x.html\">Home\r\npage</a> <A HREF=y.html></A>");
  URLManagerDialog d(tp.program());
  tp.prompter().answer(html);
  d.extractFromHTMLFile();
  EXPECT_EQ(tp.prompter().shown().first().file.title, QStringLiteral("Select HTML File"));
  EXPECT_EQ(shown(d.urlsList), (QStringList{"x.html", "y.html"}));
  EXPECT_EQ(shown(d.commentsList), (QStringList{"Homepage", "y.html"}));
  // Extraction leaves the caption at "[New File]" because nothing was saved, marks the data
  // modified and switches to edit mode.
  EXPECT_EQ(d.windowTitle(), QStringLiteral("URL Manager - [New File]"));
  EXPECT_TRUE(d.data().modified);
  EXPECT_EQ(d.mode(), URLManagerDialog::Mode::Edit);
}

TEST(URLManager, CloseAsksToSaveAndAFailedSaveKeepsTheDialogOpen) {
  test::TestProgram tp;
  const QString dir = tp.home().path(QStringLiteral("locked/"));
  ASSERT_TRUE(QDir().mkpath(dir));
  const QString path = tp.home().writeFile(QStringLiteral("locked/list.url"), "old,file\r\n\r\n");
  URLManagerDialog d(tp.program());
  tp.prompter().answer(path);
  d.openURLFile();
  // addNewURL switches back to new-entry mode, so enter adds a row after the loaded one.
  d.addNewURL();
  enter(d, QStringLiteral("new.html"), QStringLiteral("New"));
  d.show();

  tp.prompter().answer(MsgResult::Cancel);
  // Cancel at the close question keeps the dialog open.
  EXPECT_FALSE(d.close());
  EXPECT_TRUE(d.isVisible());

  test::ReadOnlyDirectory locked(dir);
  // Skips rather than fails where the directory cannot be made read-only.
  if (!locked.ok()) GTEST_SKIP() << "cannot make a directory read-only here";
  tp.prompter().clear();
  // Yes to saving, then OK to the confirmation. The write into the read-only folder fails with an
  // "Error: " message, so there are 3 prompts, the file keeps its old content, the data stays
  // modified and close is refused.
  tp.prompter().answer(MsgResult::Yes);
  tp.prompter().answer(MsgResult::OK);
  EXPECT_FALSE(d.close());
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(tp.prompter().count(), 3);
  EXPECT_EQ(tp.prompter().shown()[1].text, QStringLiteral("Please confirm save of Veltrane URL file as ") + path + "?");
  EXPECT_TRUE(tp.prompter().shown()[2].text.startsWith(QStringLiteral("Error: ")));
  EXPECT_EQ(tp.home().readFile(QStringLiteral("locked/list.url")), QByteArray("old,file\r\n\r\n"));
  EXPECT_TRUE(d.data().modified);

  // No closes without saving.
  tp.prompter().answer(MsgResult::No);
  EXPECT_TRUE(d.close());
}

TEST(URLManager, CloseWithoutAFileAsksForANameAndNewClearsAfterItsQuestion) {
  test::TestProgram tp;
  URLManagerDialog d(tp.program());
  enter(d, QStringLiteral("a"), QStringLiteral("b"));
  // newList asks before clearing. OK empties both lists and resets modified.
  tp.prompter().answer(MsgResult::OK);  // New's question
  d.newList();
  EXPECT_EQ(tp.prompter().last().text,
            QStringLiteral("This will clear all text from the list boxes.  Do you want to continue?"));
  EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Veltrane Pro - URL Manager"));
  EXPECT_TRUE(d.data().isEmpty());
  EXPECT_FALSE(d.data().modified);

  enter(d, QStringLiteral("a"), QStringLiteral("b"));
  d.show();
  tp.prompter().answer(MsgResult::Yes);
  // Close with no file yet asks for a name. Cancelling that prompt refuses the close, and a second
  // try that gives a name saves "a,b\r\n\r\n" and closes.
  tp.prompter().answer(test::Cancel{});  // no name chosen
  EXPECT_FALSE(d.close());
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Enter Name For Saved Veltrane URL File"));
  tp.prompter().answer(MsgResult::Yes);
  tp.prompter().answer(tp.home().path(QStringLiteral("saved.url")));
  EXPECT_TRUE(d.close());
  EXPECT_EQ(tp.home().readFile(QStringLiteral("saved.url")), QByteArray("a,b\r\n\r\n"));
}

// runURLManager runs the dialog modally. Once a file has been opened, closing asks whether to use
// its urls: Yes hands back the path and No an empty string, but a value is returned either way.
TEST(URLManager, HandsTheFileOverToThePageCreator) {
  for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
    test::TestProgram tp;
    const QString path = tp.home().writeFile(QStringLiteral("in.url"), "a,b\r\n");
    tp.prompter().onModal<URLManagerDialog>([](URLManagerDialog& d) {
      d.openURLFile();
      d.close();
    });
    tp.prompter().answer(path);
    tp.prompter().answer(answer);
    const std::optional<QString> handed = runURLManager(tp.program(), nullptr, true);
    EXPECT_EQ(tp.prompter().last().text,
              QStringLiteral("Do you want to use URLs in file \"") + path +
                  QStringLiteral("\" in your automatically created URL page?"));
    EXPECT_EQ(tp.prompter().last().title, QStringLiteral("VELTRANE - AUTO CREATE MODULE"));
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(*handed, answer == MsgResult::Yes ? path : QString());
  }
  // Without a file nothing is asked or handed over.
  test::TestProgram tp;
  // Closing without having opened a file returns no value, and the only prompt recorded is the
  // dialog itself.
  tp.prompter().onModal<URLManagerDialog>([](URLManagerDialog& d) { d.close(); });
  EXPECT_FALSE(runURLManager(tp.program(), nullptr, true).has_value());
  ASSERT_EQ(tp.prompter().count(), 1);
  EXPECT_EQ(tp.prompter().last().kind, test::Shown::Dialog);
}

}  // namespace
}  // namespace vt
