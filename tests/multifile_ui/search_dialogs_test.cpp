// Find Text and Find File: their messages, results and the opening of found files.
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <QPointer>

#include "editor_fixture.h"
#include "filters/multifile/path_browser.h"
#include "filters/multifile/search_dialogs.h"
#include "multifile/multifile_fixture.h"

namespace vt {
namespace {

using test::EditorFixture;
using test::ScratchTree;

// Returns the item texts in list order.
QStringList items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The dialogs as the feature opens them, one of each kind at a time.
TextSearchDialog* showFindText(EditorFixture& f) {
  // The static slot outlives a single test, so every test in this file opens Find Text into the
  // same QPointer. Each test closes its dialog at the end.
  static QPointer<TextSearchDialog> window;
  return showFindTextDialog(f.program(), f.window(), window);
}

FindFileDialog* showFindFile(EditorFixture& f) {
  static QPointer<FindFileDialog> window;
  return showFindFileDialog(f.program(), f.window(), window);
}

// With no search text, the error comes first and nothing is listed, even though the directory
// holds a file.
TEST(SearchDialogsTest, FindTextMessagesForNoTextAndNoFiles) {
  EditorFixture f;
  ScratchTree t;
  t.write("a.txt", "x");
  TextSearchDialog* d = showFindText(f);
  d->browser->setPath(t.dir());
  d->searchButton->click();
  EXPECT_EQ(f.prompter().last().text, QStringLiteral("No search text specified."));
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("No search text"));
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Critical);
  EXPECT_EQ(d->filesList->count(), 0);
  d->findEdit->setPlainText(QStringLiteral("x"));
  d->searchButton->click();  // the pattern starts as "*.htm"
  // a.txt is the only file, and the default pattern does not take .txt, so no file is searched.
  EXPECT_EQ(f.prompter().last().text, QStringLiteral("No matching files."));
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("File not found"));
  d->close();
}

TEST(SearchDialogsTest, FindTextListsMatchesAndOpensThemAtTheFirstOccurrence) {
  EditorFixture f;
  ScratchTree t;
  // Page.htm holds "Zebra" at offset 3, after "<P>", and a lowercase "zebra" on the next line.
  // other.htm holds neither.
  t.write("Page.htm", "<P>Zebra one</P>\r\n<P>zebra two</P>");
  t.write("other.htm", "nothing");
  TextSearchDialog* d = showFindText(f);
  d->browser->setPath(t.dir());
  d->findEdit->setPlainText(QStringLiteral("zebra"));
  d->searchButton->click();
  EXPECT_EQ(items(d->filesList), QStringList({t.path("Page.htm")}));  // the real spelling of the path
  // When a search ends, Search is enabled again and Stop is disabled.
  EXPECT_TRUE(d->searchButton->isEnabled());
  EXPECT_FALSE(d->stopButton->isEnabled());

  d->caseSensitiveCheckBox->setChecked(true);
  d->findEdit->setPlainText(QStringLiteral("ZEBRA"));
  d->searchButton->click();
  // A case-sensitive "ZEBRA" matches neither spelling, so the list holds one message item instead
  // of a path.
  EXPECT_EQ(items(d->filesList), QStringList({QStringLiteral("No matches found")}));
  d->filesList->item(0)->setSelected(true);
  d->openListedFiles();  // a message item opens nothing
  EXPECT_EQ(f.control(), nullptr);

  // Without case sensitivity, "ZEBRA" finds Page.htm again. Opening it selects the first
  // occurrence, "Zebra" at offset 3.
  d->caseSensitiveCheckBox->setChecked(false);
  d->searchButton->click();
  d->filesList->item(0)->setSelected(true);
  d->openFilesButton->click();
  f.settle();
  ASSERT_NE(f.control(), nullptr);
  EXPECT_EQ(f.control()->selTextAll(), QStringLiteral("Zebra"));
  EXPECT_EQ(f.control()->selStartOffset(), 3);  // the first one, not the second
  // Opening the listed files hides the dialog.
  EXPECT_FALSE(d->isVisible());
  d->close();
}

TEST(SearchDialogsTest, BothSearchesTakeHtmAndHtmlPagesByDefault) {
  EditorFixture f;
  ScratchTree t;
  t.write("a.htm", "zebra");
  t.write("b.html", "zebra");
  t.write("c.txt", "zebra");
  TextSearchDialog* text = showFindText(f);
  EXPECT_EQ(text->patternCombo->currentText(), QStringLiteral("*.htm;*.html"));
  text->browser->setPath(t.dir());
  text->findEdit->setPlainText(QStringLiteral("zebra"));
  text->searchButton->click();
  // Sorted first, because the test does not depend on the order the search lists files in.
  QStringList found = items(text->filesList);
  found.sort();
  EXPECT_EQ(found, QStringList({t.path("a.htm"), t.path("b.html")}));
  text->close();

  FindFileDialog* file = showFindFile(f);
  EXPECT_EQ(file->patternCombo->currentText(), QStringLiteral("*.htm;*.html"));
  file->browser->setPath(t.dir());
  file->searchButton->click();
  found = items(file->filesList);
  found.sort();
  EXPECT_EQ(found, QStringList({t.path("a.htm"), t.path("b.html")}));
  file->close();
}

// Find File descends into sub to find a.url, while b.htm is left out by the *.url pattern.
TEST(SearchDialogsTest, FindFileListsMatchesOfEverySubdirectoryAndSharesTheDirectory) {
  EditorFixture f;
  ScratchTree t;
  t.write("sub/a.url", "x");
  t.write("b.htm", "x");
  FindFileDialog* d = showFindFile(f);
  d->browser->setPath(t.dir());
  d->patternCombo->setCurrentText(QStringLiteral("*.url"));
  d->searchButton->click();
  EXPECT_EQ(items(d->filesList), QStringList({t.path("sub/a.url")}));
  d->close();
  // Handles the events posted by closing Find File before Find Text opens.
  QCoreApplication::processEvents();
  // The directory is shared with Find Text.
  TextSearchDialog* text = showFindText(f);
  EXPECT_EQ(text->browser->path(), t.dir());
  text->close();
}

}  // namespace
}  // namespace vt
