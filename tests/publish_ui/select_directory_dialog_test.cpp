// The directory chooser: listing, moving, New Directory.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>

#include "settings/select_directory_dialog.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::TestProgram;

TEST(SelectDirectoryDialog, ShowsMovesAndMakesDirectories) {
  TestProgram t;
  const QString root = t.home().dir() + "Web";
  // b is made before a, so the name order checked below has to come from sorting and not from the
  // order of creation.
  QDir().mkpath(root + "/b");
  QDir().mkpath(root + "/a");
  WebRootDialog dialog(t->prompter(), "Select Web Root Directory", root);
  EXPECT_EQ(dialog.windowTitle(), "Select Web Root Directory");
  EXPECT_EQ(dialog.pathLabel()->text(), root + "/");
  EXPECT_EQ(dialog.driveList()->itemText(0), "/");
  // The last two entries are the subdirectories, in name order.
  QListWidget* list = dialog.directoryList();
  // Some entry comes before the two subdirectories, and this assertion also stops the test before
  // count() - 2 could index outside the list.
  ASSERT_GE(list->count(), 3);
  EXPECT_EQ(list->item(list->count() - 2)->text().trimmed(), "a");
  EXPECT_EQ(list->item(list->count() - 1)->text().trimmed(), "b");
  // Selecting a row makes directory() that subdirectory, with a trailing slash.
  list->setCurrentRow(list->count() - 1);
  EXPECT_EQ(dialog.directory(), root + "/b/");

  dialog.openDirectory(root);
  // The answer is queued before newDirectory() asks, and the spaces around it are trimmed, giving
  // "New One".
  t.prompter().answer(QString("  New One "));
  dialog.newDirectory();
  EXPECT_EQ(t.prompter().last().text, "Enter the name of the directory to create in " + root + "/");
  EXPECT_TRUE(QDir(root + "/New One").exists());
  // Making the directory does not move the dialog into it.
  EXPECT_EQ(dialog.directory(), root + "/");

  for (const char* bad : {"../escape", "b", ".."}) {
    // Clearing first makes messages().value(0) this round's message.
    t.prompter().clear();
    t.prompter().answer(QString(bad));
    dialog.newDirectory();
    EXPECT_EQ(t.prompter().messages().value(0), "Error: Can't create specified directory") << bad;
  }
  EXPECT_FALSE(QDir(t.home().dir() + "escape").exists());
}

}  // namespace
}  // namespace vt
