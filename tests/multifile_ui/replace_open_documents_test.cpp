// A multiple-file replace over files that are open in edit windows: the
// windows show the new text at once, and nothing of it is lost by a later save.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/documents.h"
#include "editor_fixture.h"
#include "filters/multifile/replace_dialog.h"
#include "multifile/multifile_fixture.h"

namespace vt {
namespace {

// The window made active, as a click on it would, and its text focused.
QWidget* keyTarget(test::EditorFixture& f, EditWindow* w) {
  QApplication::setActiveWindow(&f.window());
  f.window().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  EXPECT_EQ(f.active(), w);
  QWidget* target = w->editControl()->focusProxy();
  target->setFocus();
  return target;
}

TEST(ReplaceInOpenDocuments, WindowsReloadAtOnceAndASaveKeepsTheReplacement) {
  test::EditorFixture f;
  test::ScratchTree t;
  f.program().options.autoBackup = false;
  const QString morning = t.write("pages/morning.html", "<p>We oftn walk.</p>\r\n");
  const QString evening = t.write("pages/evening.html", "<p>oftn late</p>\r\n");
  const QString noon = t.write("pages/noon.html", "<p>oftn</p>");
  EditWindow* morningWindow = openDocument(f.program(), &f.window(), morning);
  EditWindow* eveningWindow = openDocument(f.program(), &f.window(), evening);
  ASSERT_TRUE(morningWindow && eveningWindow);
  QTest::keyClicks(keyTarget(f, eveningWindow), "Z");  // unsaved work in one window

  QPointer<MultiFileReplaceDialog> slot;
  MultiFileReplaceDialog* d = showMultiFileDialog(f.program(), f.window(), slot);
  d->addFiles({morning, evening, noon});
  d->findEdit->setText("oftn");
  d->replaceEdit->setText("often");
  d->createBackupsCheckBox->setChecked(false);
  f.prompter().answer(MsgResult::OK);  // the question before the run
  f.prompter().answer(MsgResult::OK);  // the summary
  f.prompter().onModal<QMessageBox>([&](QMessageBox& box) {
    EXPECT_TRUE(box.text().startsWith("\"" + evening + "\" has changed on disk")) << box.text().toStdString();
    box.findChild<QPushButton*>("keepButton")->click();
  });
  d->okButton->click();

  // No waiting: the run is over, the windows follow.
  EXPECT_TRUE(f.prompter().messages().join('\n').contains("3 files have been modified."))
      << f.prompter().messages().join('\n').toStdString();
  EXPECT_FALSE(f.prompter().answersLeft()) << "the modified window was not asked";
  EXPECT_EQ(morningWindow->editControl()->textAll(), "<p>We often walk.</p>\r\n");
  EXPECT_FALSE(morningWindow->modified());
  EXPECT_EQ(eveningWindow->editControl()->textAll(), "Z<p>oftn late</p>\r\n");
  EXPECT_TRUE(eveningWindow->modified());

  d->close();

  // Editing and saving the reloaded window keeps the replacement on disk.
  QTest::keyClicks(keyTarget(f, morningWindow), "x");
  QTest::keyClick(keyTarget(f, morningWindow), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(t.read(morning), "x<p>We often walk.</p>\r\n");
  // The window that kept its text asks before it saves over the replacement.
  f.prompter().answer(MsgResult::No);
  QTest::keyClick(keyTarget(f, eveningWindow), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(f.prompter().last().text.endsWith("Save over it?"));
  EXPECT_EQ(t.read(evening), "<p>often late</p>\r\n");
  EXPECT_EQ(t.read(noon), "<p>often</p>");
}

}  // namespace
}  // namespace vt
