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

QStringList items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The dialogs as the feature opens them, one of each kind at a time.
frmFindText* showFindText(EditorFixture& f) {
  static QPointer<frmFindText> window;
  return ShowFindTextDialog(f.program(), f.window(), window);
}

frmFindFile* showFindFile(EditorFixture& f) {
  static QPointer<frmFindFile> window;
  return ShowFindFileDialog(f.program(), f.window(), window);
}

TEST(SearchDialogsTest, FindTextMessagesForNoTextAndNoFiles) {
  EditorFixture f;
  ScratchTree t;
  t.write("a.txt", "x");
  frmFindText* d = showFindText(f);
  d->browser->setPath(t.dir());
  d->Command1[0]->click();
  EXPECT_EQ(f.prompter().last().text, QStringLiteral("No search text specified."));
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("No search text"));
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Critical);
  EXPECT_EQ(d->lstFiles->count(), 0);
  d->txtFind->setPlainText(QStringLiteral("x"));
  d->Command1[0]->click();  // the pattern starts as "*.htm"
  EXPECT_EQ(f.prompter().last().text, QStringLiteral("No matching files."));
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("File not found"));
  d->close();
}

TEST(SearchDialogsTest, FindTextListsMatchesAndOpensThemAtTheFirstOccurrence) {
  EditorFixture f;
  ScratchTree t;
  t.write("Page.htm", "<P>Zebra one</P>\r\n<P>zebra two</P>");
  t.write("other.htm", "nothing");
  frmFindText* d = showFindText(f);
  d->browser->setPath(t.dir());
  d->txtFind->setPlainText(QStringLiteral("zebra"));
  d->Command1[0]->click();
  EXPECT_EQ(items(d->lstFiles), QStringList({t.path("Page.htm")}));  // the real spelling of the path
  EXPECT_TRUE(d->Command1[0]->isEnabled());
  EXPECT_FALSE(d->Command1[1]->isEnabled());

  d->chkCaseSensitive->setChecked(true);
  d->txtFind->setPlainText(QStringLiteral("ZEBRA"));
  d->Command1[0]->click();
  EXPECT_EQ(items(d->lstFiles), QStringList({QStringLiteral("No matches found")}));
  d->lstFiles->item(0)->setSelected(true);
  d->OpenListedFiles();  // a message item opens nothing
  EXPECT_EQ(f.control(), nullptr);

  d->chkCaseSensitive->setChecked(false);
  d->Command1[0]->click();
  d->lstFiles->item(0)->setSelected(true);
  d->cmdOpenFiles->click();
  f.settle();
  ASSERT_NE(f.control(), nullptr);
  EXPECT_EQ(f.control()->SelTextAll(), QStringLiteral("Zebra"));
  EXPECT_EQ(f.control()->SelStartOffset(), 3);  // the first one, not the second
  EXPECT_FALSE(d->isVisible());
  d->close();
}

TEST(SearchDialogsTest, FindFileListsMatchesOfEverySubdirectoryAndSharesTheDirectory) {
  EditorFixture f;
  ScratchTree t;
  t.write("sub/a.url", "x");
  t.write("b.htm", "x");
  frmFindFile* d = showFindFile(f);
  d->browser->setPath(t.dir());
  d->cmbPattern->setCurrentText(QStringLiteral("*.url"));
  d->Command1[0]->click();
  EXPECT_EQ(items(d->lstFiles), QStringList({t.path("sub/a.url")}));
  d->close();
  QCoreApplication::processEvents();
  // The directory is shared with Find Text.
  frmFindText* text = showFindText(f);
  EXPECT_EQ(text->browser->path(), t.dir());
  text->close();
}

}  // namespace
}  // namespace vt
