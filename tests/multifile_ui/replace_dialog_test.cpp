// The Multiple File Replace dialog: its list, its run and what it remembers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <QPointer>

#include "assistants/common/collapse_button.h"
#include "editor_fixture.h"
#include "filters/multifile/multifile_state.h"
#include "filters/multifile/path_browser.h"
#include "filters/multifile/replace_dialog.h"
#include "multifile/multifile_fixture.h"

namespace vt {
namespace {

using test::EditorFixture;
using test::ScratchTree;

// Each test gets its own editor fixture and scratch tree. window is the QPointer slot that
// showMultiFileDialog opens the dialog into, and both calls to open() in one test pass the same
// slot.
class ReplaceDialogTest : public ::testing::Test {
 protected:
  EditorFixture f;
  ScratchTree t;
  QPointer<MultiFileReplaceDialog> window;
  MultiFileReplaceDialog* open() { return showMultiFileDialog(f.program(), f.window(), window); }
  // Sets the selection of every browser item, selecting only those whose text is in names and
  // clearing all others, so a selection left from an earlier step does not leak into this one.
  void selectInBrowser(MultiFileReplaceDialog* d, const QStringList& names) {
    for (int i = 0; i < d->browser->fileList->count(); ++i)
      d->browser->fileList->item(i)->setSelected(names.contains(d->browser->fileList->item(i)->text()));
  }
};

// Covers the file list: duplicates collapse, entries are kept sorted, the count label follows the
// list, and emptying the list asks first.
TEST_F(ReplaceDialogTest, AddingAFileTwiceListsItOnceSorted) {
  t.write("b.htm", "x");
  t.write("a.html", "x");
  t.write("c.txt", "x");
  MultiFileReplaceDialog* d = open();
  d->browser->setPath(t.dir());
  // The default pattern lists a.html and b.htm but not c.txt, which is why the browser holds
  // exactly 2 items.
  EXPECT_EQ(d->patternsCombo->currentText(), QStringLiteral("*.htm;*.html"));
  ASSERT_EQ(d->browser->fileList->count(), 2);  // the pattern leaves c.txt out
  selectInBrowser(d, {QStringLiteral("b.htm")});
  // Transferring b.htm a second time must not add a second entry; the later transfer-all then adds
  // a.html.
  d->transferButton->click();
  d->transferButton->click();
  d->selectAllButton->click();
  // a.html comes before b.htm even though b.htm was added first, so the list is kept sorted rather
  // than in order of adding.
  EXPECT_EQ(d->files(), QStringList({t.path("a.html"), t.path("b.htm")}));
  EXPECT_EQ(d->selectedList->count(), 2);
  EXPECT_EQ(d->countLabel->text(), QStringLiteral("2"));
  EXPECT_TRUE(d->browser->selectedFiles().isEmpty());  // Transfer all clears the selection

  // After sorting, row 0 is a.html, so removing the selected row leaves only b.htm.
  d->selectedList->item(0)->setSelected(true);
  d->removeSelectedButton->click();
  EXPECT_EQ(d->files(), QStringList({t.path("b.htm")}));
  EXPECT_EQ(d->countLabel->text(), QStringLiteral("1"));

  // The queued Cancel answers the confirmation, so the first click keeps the list at 1. The second
  // click has no queued answer, and the count drops to 0.
  f.prompter().answer(MsgResult::Cancel);
  d->selectAllSelectedButton->click();
  EXPECT_EQ(f.prompter().last().text,
            QStringLiteral("Remove all file names from the list of files to be searched?"));
  EXPECT_EQ(d->countLabel->text(), QStringLiteral("1"));
  d->selectAllSelectedButton->click();
  EXPECT_EQ(d->countLabel->text(), QStringLiteral("0"));
  d->close();
}

// The run disables OK, Cancel and Edit and enables Stop. An interrupt takes effect between files,
// and the dialog is unlocked again once the run ends.
TEST_F(ReplaceDialogTest, RunLocksTheDialogAndStopInterruptsBetweenFiles) {
  // With Match Case on, only the lowercase "old" is replaced, so a becomes "Old new". b keeps
  // "old" because the run stops before reaching it.
  const QString a = t.write("a.htm", "Old old");
  const QString b = t.write("b.htm", "old");
  MultiFileReplaceDialog* d = open();
  d->addFiles({a, b});
  d->findEdit->setText(QStringLiteral("old"));
  d->replaceEdit->setText(QStringLiteral("new"));
  d->matchCaseCheckBox->setChecked(true);  // the box captioned "Match Case" makes case matter
  EXPECT_EQ(d->matchCaseCheckBox->text(), QStringLiteral("Match Case"));
  bool lockedDuringRun = false, progressShown = false;
  // Called once per file with that file's row. The first call sees the locked buttons, the
  // progress window showing a's full path as its tooltip, and the list's current row matching
  // index.
  d->progress->onFile = [&](int index) {
    lockedDuringRun = !d->okButton->isEnabled() && !d->cancelButton->isEnabled() && d->stopSearchButton->isEnabled() &&
                      !d->editButton->isEnabled();
    progressShown = d->progress->isVisible() && d->progress->fileNameLabel->toolTip() == a;
    EXPECT_EQ(d->selectedList->currentRow(), index);
    // Close during a run acts as Stop; it neither closes nor clears the flag.
    d->close();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(f.program().interruptFlag);
  };
  d->okButton->click();
  EXPECT_TRUE(lockedDuringRun);
  EXPECT_TRUE(progressShown);
  // The interrupt is reported as the last message, after the first file has already been written.
  EXPECT_EQ(f.prompter().messages().last(), QStringLiteral("Search interrupted by user."));
  EXPECT_EQ(t.read(a), QByteArray("Old new"));
  EXPECT_EQ(t.read(b), QByteArray("old"));
  // After the interrupted run, OK is enabled again, Stop is disabled and the progress window is
  // hidden.
  EXPECT_TRUE(d->okButton->isEnabled());
  EXPECT_FALSE(d->stopSearchButton->isEnabled());
  EXPECT_FALSE(d->progress->isVisible());
  d->close();
}

// Pass 0 interrupts with Esc in the progress window and pass 1 with the Stop button. Both must end
// after one of the two files.
TEST_F(ReplaceDialogTest, EscInTheProgressWindowAndStopSetTheInterruptFlag) {
  const QString a = t.write("a.htm", "old");
  const QString b = t.write("b.htm", "old");
  for (int way = 0; way < 2; ++way) {
    // Clearing the prompter stops the first pass's interrupt message from satisfying the second
    // pass's check.
    f.prompter().clear();
    MultiFileReplaceDialog* d = open();
    d->addFiles({a, b});
    d->findEdit->setText(QStringLiteral("old"));
    // Replacing "old" with "old" leaves the files unchanged, so the first pass cannot change what
    // the second pass reads.
    d->replaceEdit->setText(QStringLiteral("old"));
    // The lambda captures d and way by reference, so it sees the dialog and pass of the current
    // iteration.
    d->progress->onFile = [&](int) {
      if (way == 0) QTest::keyClick(d->progress, Qt::Key_Escape);
      else d->stopSearchButton->click();
    };
    d->okButton->click();
    EXPECT_EQ(f.prompter().messages().last(), QStringLiteral("Search interrupted by user.")) << way;
    // searched counts files visited, so an interrupt during the first of two files leaves it at 1.
    EXPECT_EQ(d->lastRun().searched, 1);
    d->close();
  }
}

// Everything set here must come back after close and reopen: the list, both texts, the browser
// directory, the pattern and the folded state.
TEST_F(ReplaceDialogTest, ReopeningRestoresWhatTheDialogHeld) {
  const QString a = t.write("a.htm", "x");
  // list.url is the only *.url file, so a browser count of 1 after reopening shows the restored
  // pattern was applied to the restored directory.
  t.write("list.url", "x");
  MultiFileReplaceDialog* d = open();
  d->addFiles({a});
  d->findEdit->setText(QStringLiteral("find me"));
  d->replaceEdit->setText(QStringLiteral("with this"));
  d->browser->setPath(t.dir());
  d->patternsCombo->setCurrentText(QStringLiteral("*.url"));
  d->resizeButton->click();  // folded
  d->close();
  // Handles the events posted by the close before the dialog is opened again through the same
  // slot.
  QCoreApplication::processEvents();

  d = open();
  EXPECT_EQ(d->files(), QStringList({a}));
  EXPECT_EQ(d->countLabel->text(), QStringLiteral("1"));
  EXPECT_EQ(d->findEdit->text(), QStringLiteral("find me"));
  EXPECT_EQ(d->replaceEdit->text(), QStringLiteral("with this"));
  EXPECT_EQ(d->browser->path(), t.dir());
  EXPECT_EQ(d->patternsCombo->currentText(), QStringLiteral("*.url"));
  EXPECT_EQ(d->browser->fileList->count(), 1);
  EXPECT_TRUE(d->resizeButton->collapsed());
  d->close();
}

// Edit explains an empty list and a missing selection, and opens the selected files otherwise. A
// double click first asks Yes/No.
TEST_F(ReplaceDialogTest, EditOpensTheSelectedFilesOrExplains) {
  const QString a = t.write("a.htm", "<P>page a</P>");
  MultiFileReplaceDialog* d = open();
  d->editButton->click();
  EXPECT_TRUE(f.prompter().last().text.startsWith(QStringLiteral("There are no files in the search list.")));
  d->addFiles({a});
  d->editButton->click();
  EXPECT_EQ(f.prompter().last().text,
            QStringLiteral("No file has been selected. To edit a file, click on its name, and then click the "
                           "\"Edit\" button."));
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("Multiple file replace"));
  d->selectedList->item(0)->setSelected(true);
  d->editButton->click();
  // Lets the opened document finish loading before its control is checked.
  f.settle();
  ASSERT_NE(f.control(), nullptr);
  EXPECT_EQ(f.control()->textAll(), QStringLiteral("<P>page a</P>"));

  // A double click asks first; No opens nothing more.
  f.prompter().answer(MsgResult::No);
  // Emits the list's double-click signal directly instead of simulating a mouse double click.
  Q_EMIT d->selectedList->itemDoubleClicked(d->selectedList->item(0));
  EXPECT_EQ(f.prompter().last().text, QStringLiteral("Open file \"") + a + QStringLiteral("\"?"));
  EXPECT_EQ(f.prompter().last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("Multiple File Replace"));
  d->close();
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// Runs each menu command by its id and looks for a visible top-level window with the expected
// title, closing every match so the next case starts without it.
TEST(MultiFileMenuTest, FileMenuEntriesOpenTheirDialogs) {
  test::EditorFixture f;
  struct Case {
    const char* id;
    const char* title;
  } cases[] = {{"MultipleFileReplace", "Multiple File Replace"},
               {"TextSearch", "Find Text"},
               {"FileSearch", "Find File"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(f.run(QString::fromLatin1(c.id))) << c.id;
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QLatin1String(c.title)) {
        found = true;
        w->close();
      }
    EXPECT_TRUE(found) << c.id;
  }
}

}  // namespace
}  // namespace vt
