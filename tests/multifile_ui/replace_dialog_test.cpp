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

class ReplaceDialogTest : public ::testing::Test {
 protected:
  EditorFixture f;
  ScratchTree t;
  QPointer<frmMultiFile> window;
  frmMultiFile* open() { return ShowMultiFileDialog(f.program(), f.window(), window); }
  void selectInBrowser(frmMultiFile* d, const QStringList& names) {
    for (int i = 0; i < d->browser->File1->count(); ++i)
      d->browser->File1->item(i)->setSelected(names.contains(d->browser->File1->item(i)->text()));
  }
};

TEST_F(ReplaceDialogTest, AddingAFileTwiceListsItOnceSorted) {
  t.write("b.htm", "x");
  t.write("a.html", "x");
  t.write("c.txt", "x");
  frmMultiFile* d = open();
  d->browser->setPath(t.dir());
  EXPECT_EQ(d->lstPatterns->currentText(), QStringLiteral("*.htm;*.html"));
  ASSERT_EQ(d->browser->File1->count(), 2);  // the pattern leaves c.txt out
  selectInBrowser(d, {QStringLiteral("b.htm")});
  d->cmdTransfer->click();
  d->cmdTransfer->click();
  d->cmdSelectAll->click();
  EXPECT_EQ(d->files(), QStringList({t.path("a.html"), t.path("b.htm")}));
  EXPECT_EQ(d->lstSelected->count(), 2);
  EXPECT_EQ(d->lblCount->text(), QStringLiteral("2"));
  EXPECT_TRUE(d->browser->selectedFiles().isEmpty());  // Transfer all clears the selection

  d->lstSelected->item(0)->setSelected(true);
  d->cmdRemoveSelected->click();
  EXPECT_EQ(d->files(), QStringList({t.path("b.htm")}));
  EXPECT_EQ(d->lblCount->text(), QStringLiteral("1"));

  f.prompter().answer(MsgResult::Cancel);
  d->cmdSelectAllSelected->click();
  EXPECT_EQ(f.prompter().last().text,
            QStringLiteral("Remove all file names from the list of files to be searched?"));
  EXPECT_EQ(d->lblCount->text(), QStringLiteral("1"));
  d->cmdSelectAllSelected->click();
  EXPECT_EQ(d->lblCount->text(), QStringLiteral("0"));
  d->close();
}

TEST_F(ReplaceDialogTest, RunLocksTheDialogAndStopInterruptsBetweenFiles) {
  const QString a = t.write("a.htm", "Old old");
  const QString b = t.write("b.htm", "old");
  frmMultiFile* d = open();
  d->AddFiles({a, b});
  d->txtFind->setText(QStringLiteral("old"));
  d->txtReplace->setText(QStringLiteral("new"));
  d->chkMatchCase->setChecked(true);  // the box captioned "Match Case" makes case matter
  EXPECT_EQ(d->chkMatchCase->text(), QStringLiteral("Match Case"));
  bool lockedDuringRun = false, progressShown = false;
  d->progress->onFile = [&](int index) {
    lockedDuringRun = !d->cmdOK->isEnabled() && !d->cmdCancel->isEnabled() && d->cmdStopSearch->isEnabled() &&
                      !d->cmdEdit->isEnabled();
    progressShown = d->progress->isVisible() && d->progress->lblFileName->toolTip() == a;
    EXPECT_EQ(d->lstSelected->currentRow(), index);
    // Close during a run acts as Stop; it neither closes nor clears the flag.
    d->close();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(f.program().InterruptFlag);
  };
  d->cmdOK->click();
  EXPECT_TRUE(lockedDuringRun);
  EXPECT_TRUE(progressShown);
  EXPECT_EQ(f.prompter().messages().last(), QStringLiteral("Search interrupted by user."));
  EXPECT_EQ(t.read(a), QByteArray("Old new"));
  EXPECT_EQ(t.read(b), QByteArray("old"));
  EXPECT_TRUE(d->cmdOK->isEnabled());
  EXPECT_FALSE(d->cmdStopSearch->isEnabled());
  EXPECT_FALSE(d->progress->isVisible());
  d->close();
}

TEST_F(ReplaceDialogTest, EscInTheProgressWindowAndStopSetTheInterruptFlag) {
  const QString a = t.write("a.htm", "old");
  const QString b = t.write("b.htm", "old");
  for (int way = 0; way < 2; ++way) {
    f.prompter().clear();
    frmMultiFile* d = open();
    d->AddFiles({a, b});
    d->txtFind->setText(QStringLiteral("old"));
    d->txtReplace->setText(QStringLiteral("old"));
    d->progress->onFile = [&](int) {
      if (way == 0) QTest::keyClick(d->progress, Qt::Key_Escape);
      else d->cmdStopSearch->click();
    };
    d->cmdOK->click();
    EXPECT_EQ(f.prompter().messages().last(), QStringLiteral("Search interrupted by user.")) << way;
    EXPECT_EQ(d->lastRun().searched, 1);
    d->close();
  }
}

TEST_F(ReplaceDialogTest, ReopeningRestoresWhatTheDialogHeld) {
  const QString a = t.write("a.htm", "x");
  t.write("list.url", "x");
  frmMultiFile* d = open();
  d->AddFiles({a});
  d->txtFind->setText(QStringLiteral("find me"));
  d->txtReplace->setText(QStringLiteral("with this"));
  d->browser->setPath(t.dir());
  d->lstPatterns->setCurrentText(QStringLiteral("*.url"));
  d->cmdResize->click();  // folded
  d->close();
  QCoreApplication::processEvents();

  d = open();
  EXPECT_EQ(d->files(), QStringList({a}));
  EXPECT_EQ(d->lblCount->text(), QStringLiteral("1"));
  EXPECT_EQ(d->txtFind->text(), QStringLiteral("find me"));
  EXPECT_EQ(d->txtReplace->text(), QStringLiteral("with this"));
  EXPECT_EQ(d->browser->path(), t.dir());
  EXPECT_EQ(d->lstPatterns->currentText(), QStringLiteral("*.url"));
  EXPECT_EQ(d->browser->File1->count(), 1);
  EXPECT_TRUE(d->cmdResize->collapsed());
  d->close();
}

TEST_F(ReplaceDialogTest, EditOpensTheSelectedFilesOrExplains) {
  const QString a = t.write("a.htm", "<P>page a</P>");
  frmMultiFile* d = open();
  d->cmdEdit->click();
  EXPECT_TRUE(f.prompter().last().text.startsWith(QStringLiteral("There are no files in the search list.")));
  d->AddFiles({a});
  d->cmdEdit->click();
  EXPECT_EQ(f.prompter().last().text,
            QStringLiteral("No file has been selected. To edit a file, click on its name, and then click the "
                           "\"Edit\" button."));
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("Multiple file replace"));
  d->lstSelected->item(0)->setSelected(true);
  d->cmdEdit->click();
  f.settle();
  ASSERT_NE(f.control(), nullptr);
  EXPECT_EQ(f.control()->TextAll(), QStringLiteral("<P>page a</P>"));

  // A double click asks first; No opens nothing more.
  f.prompter().answer(MsgResult::No);
  Q_EMIT d->lstSelected->itemDoubleClicked(d->lstSelected->item(0));
  EXPECT_EQ(f.prompter().last().text, QStringLiteral("Open file \"") + a + QStringLiteral("\"?"));
  EXPECT_EQ(f.prompter().last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(f.prompter().last().title, QStringLiteral("Multiple File Replace"));
  d->close();
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(MultiFileMenuTest, FileMenuEntriesOpenTheirDialogs) {
  test::EditorFixture f;
  struct Case {
    const char* id;
    const char* title;
  } cases[] = {{"mnuMultiplefilereplace", "Multiple File Replace"},
               {"mnuFileUseTextSearch", "Find Text"},
               {"mnufileusefilesearch", "Find File"}};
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
