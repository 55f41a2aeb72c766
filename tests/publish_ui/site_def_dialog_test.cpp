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
  SiteDefinitionsDialog dialog(t.program());
  EXPECT_EQ(dialog.windowTitle(), "Site Definition");
  EXPECT_EQ(names(dialog.sitesList), QStringList{"<Unnamed>"});
  EXPECT_EQ(dialog.siteNameEdit->text(), "<Unnamed>");
  EXPECT_TRUE(dialog.savePswdCheckBox->isChecked());
  EXPECT_EQ(dialog.passwordEdit->echoMode(), QLineEdit::Password);

  // Typing renames the entry at once.
  dialog.siteNameEdit->selectAll();
  QTest::keyClicks(dialog.siteNameEdit, "Home");
  EXPECT_EQ(names(dialog.sitesList), QStringList{"Home"});
  dialog.addressEdit->setText("  ftp.example.org ");
  dialog.userNameEdit->setText("ann");
  dialog.passwordEdit->setText("pw");
  dialog.webRootEdit->setText("www");

  QTest::mouseClick(dialog.newButton, Qt::LeftButton);
  EXPECT_EQ(names(dialog.sitesList), (QStringList{"Home", "<Unnamed>"}));
  EXPECT_EQ(dialog.sitesList->currentRow(), 1);
  EXPECT_EQ(dialog.addressEdit->text(), "");
  dialog.siteNameEdit->setText("Work");
  dialog.savePswdCheckBox->setChecked(false);

  // Back to the first: its fields were kept (trimmed when shown).
  dialog.sitesList->setCurrentRow(0);
  EXPECT_EQ(dialog.addressEdit->text(), "ftp.example.org");
  EXPECT_EQ(dialog.siteNameEdit->cursorPosition(), 4);

  QTest::mouseClick(dialog.exitSaveButton, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  readSites(t.program());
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
  ASSERT_TRUE(writeSites(t.program()));
  SiteDefinitionsDialog dialog(t.program());
  dialog.sitesList->setCurrentRow(1);
  QTest::mouseClick(dialog.deleteButton, Qt::LeftButton);
  EXPECT_EQ(names(dialog.sitesList), QStringList{"A"});
  EXPECT_EQ(dialog.sitesList->currentRow(), 0);
  EXPECT_EQ(dialog.siteNameEdit->text(), "A");
  QTest::mouseClick(dialog.deleteButton, Qt::LeftButton);
  EXPECT_EQ(names(dialog.sitesList), QStringList{"<Unnamed>"});
  EXPECT_EQ(dialog.siteNameEdit->text(), "<Unnamed>");

  // Cancel writes nothing.
  QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
  readSites(t.program());
  EXPECT_EQ(t->state<PublishState>().sites.size(), 2);
}

TEST(SiteDefDialog, APasswordTooLongToSaveIsSaidAndKeptForTheRunOnly) {
  TestProgram t;
  SiteDefinitionsDialog dialog(t.program());
  const QString longPassword = QStringLiteral("correct horse battery staple");  // 28 bytes
  dialog.addressEdit->setText("ftp.example.org");
  dialog.userNameEdit->setText("ann");
  QTest::keyClicks(dialog.passwordEdit, longPassword);
  EXPECT_EQ(dialog.passwordEdit->text(), longPassword);  // never cut while typing
  EXPECT_TRUE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  dialog.savePswdCheckBox->setChecked(false);
  EXPECT_FALSE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  dialog.savePswdCheckBox->setChecked(true);
  // Twenty bytes fit; twenty characters of two bytes each do not.
  dialog.passwordEdit->setText(QString(20, QChar('x')));
  EXPECT_FALSE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  dialog.passwordEdit->setText(QString(20, QChar(0xE9)));
  EXPECT_TRUE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  dialog.passwordEdit->setText(longPassword);

  QTest::mouseClick(dialog.exitSaveButton, Qt::LeftButton);
  EXPECT_EQ(t.home().readFile("sites.def").mid(90, 20), QByteArray(20, ' '));
  readSites(t.program());
  const SiteDefinition& site = t->state<PublishState>().sites.first();
  EXPECT_FALSE(site.savePassword);
  EXPECT_EQ(site.password, longPassword);  // for the rest of the run
}

}  // namespace
}  // namespace vt
