// The site definitions dialog, driven through its buttons.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "publish/site_def_dialog.h"
#include "publish/sites.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::TestProgram;

QStringList names(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

TEST(SiteDefDialog, EditNewDeleteAndSave) {
  TestProgram t;
  frmSiteDef dialog(t.program());
  EXPECT_EQ(dialog.windowTitle(), "Site Definition");
  EXPECT_EQ(names(dialog.lstSites), QStringList{"<Unnamed>"});
  EXPECT_EQ(dialog.txtSiteName->text(), "<Unnamed>");
  EXPECT_TRUE(dialog.chkSavePswd->isChecked());
  EXPECT_EQ(dialog.txtPassword->echoMode(), QLineEdit::Password);

  // Typing renames the entry at once.
  dialog.txtSiteName->selectAll();
  QTest::keyClicks(dialog.txtSiteName, "Home");
  EXPECT_EQ(names(dialog.lstSites), QStringList{"Home"});
  dialog.txtAddress->setText("  ftp.example.org ");
  dialog.txtUserName->setText("ann");
  dialog.txtPassword->setText("pw");
  dialog.txtWebRoot->setText("www");

  QTest::mouseClick(dialog.cmdNew, Qt::LeftButton);
  EXPECT_EQ(names(dialog.lstSites), (QStringList{"Home", "<Unnamed>"}));
  EXPECT_EQ(dialog.lstSites->currentRow(), 1);
  EXPECT_EQ(dialog.txtAddress->text(), "");
  dialog.txtSiteName->setText("Work");
  dialog.chkSavePswd->setChecked(false);

  // Back to the first: its fields were kept (trimmed when shown).
  dialog.lstSites->setCurrentRow(0);
  EXPECT_EQ(dialog.txtAddress->text(), "ftp.example.org");
  EXPECT_EQ(dialog.txtSiteName->cursorPosition(), 4);

  QTest::mouseClick(dialog.cmdExitSave, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ReadSites(t.program());
  const QVector<SiteDefinition>& sites = t->state<PublishState>().sites;
  ASSERT_EQ(sites.size(), 2);
  EXPECT_EQ(sites[0].name, "Home");
  EXPECT_EQ(sites[0].password, "pw");
  EXPECT_EQ(sites[0].webRoot, "www");
  EXPECT_EQ(sites[1].name, "Work");
  EXPECT_FALSE(sites[1].savePassword);
}

TEST(SiteDefDialog, DeletingTheLastSiteLeavesAnUnnamedOne) {
  TestProgram t;
  SiteDefinition a, b;
  a.name = "A";
  b.name = "B";
  t->state<PublishState>().sites = {a, b};
  ASSERT_TRUE(WriteSites(t.program()));
  frmSiteDef dialog(t.program());
  dialog.lstSites->setCurrentRow(1);
  QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
  EXPECT_EQ(names(dialog.lstSites), QStringList{"A"});
  EXPECT_EQ(dialog.lstSites->currentRow(), 0);
  EXPECT_EQ(dialog.txtSiteName->text(), "A");
  QTest::mouseClick(dialog.cmdDelete, Qt::LeftButton);
  EXPECT_EQ(names(dialog.lstSites), QStringList{"<Unnamed>"});
  EXPECT_EQ(dialog.txtSiteName->text(), "<Unnamed>");

  // Cancel writes nothing.
  QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
  ReadSites(t.program());
  EXPECT_EQ(t->state<PublishState>().sites.size(), 2);
}

TEST(SiteDefDialog, APasswordTooLongToSaveIsSaidAndKeptForTheRunOnly) {
  TestProgram t;
  frmSiteDef dialog(t.program());
  const QString longPassword = QStringLiteral("correct horse battery staple");  // 28 bytes
  dialog.txtAddress->setText("ftp.example.org");
  dialog.txtUserName->setText("ann");
  QTest::keyClicks(dialog.txtPassword, longPassword);
  EXPECT_EQ(dialog.txtPassword->text(), longPassword);  // never cut while typing
  EXPECT_TRUE(dialog.lblPasswordTooLong->isVisibleTo(&dialog));
  dialog.chkSavePswd->setChecked(false);
  EXPECT_FALSE(dialog.lblPasswordTooLong->isVisibleTo(&dialog));
  dialog.chkSavePswd->setChecked(true);
  // Twenty bytes fit; twenty characters of two bytes each do not.
  dialog.txtPassword->setText(QString(20, QChar('x')));
  EXPECT_FALSE(dialog.lblPasswordTooLong->isVisibleTo(&dialog));
  dialog.txtPassword->setText(QString(20, QChar(0xE9)));
  EXPECT_TRUE(dialog.lblPasswordTooLong->isVisibleTo(&dialog));
  dialog.txtPassword->setText(longPassword);

  QTest::mouseClick(dialog.cmdExitSave, Qt::LeftButton);
  EXPECT_EQ(t.home().readFile("sites.def").mid(90, 20), QByteArray(20, ' '));
  ReadSites(t.program());
  const SiteDefinition& site = t->state<PublishState>().sites.first();
  EXPECT_FALSE(site.savePassword);
  EXPECT_EQ(site.password, longPassword);  // for the rest of the run
}

}  // namespace
}  // namespace vt
