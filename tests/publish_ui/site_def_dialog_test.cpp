// The site definitions dialog, driven through its buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "publish/site_def_dialog.h"
#include "publish/sites.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::TestProgram;

// Rows are read in order, so the comparisons check the order of the names as well as the names.
QStringList names(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

TEST(SiteDefDialog, EditNewDeleteAndSave) {
  TestProgram t;
  SiteDefinitionsDialog dialog(t.program());
  EXPECT_EQ(dialog.windowTitle(), "Site Definition");
  // With no stored sites the dialog offers a single placeholder entry.
  EXPECT_EQ(names(dialog.sitesList), QStringList{"<Unnamed>"});
  EXPECT_EQ(dialog.siteNameEdit->text(), "<Unnamed>");
  EXPECT_TRUE(dialog.savePswdCheckBox->isChecked());
  EXPECT_EQ(dialog.passwordEdit->echoMode(), QLineEdit::Password);

  // Typing renames the entry at once.
  dialog.siteNameEdit->selectAll();
  // Because of selectAll the keystrokes replace the placeholder, and each one renames the list
  // entry at once.
  QTest::keyClicks(dialog.siteNameEdit, "Home");
  EXPECT_EQ(names(dialog.sitesList), QStringList{"Home"});
  dialog.addressEdit->setText("  ftp.example.org ");
  dialog.userNameEdit->setText("ann");
  dialog.passwordEdit->setText("pw");
  dialog.webRootEdit->setText("www");

  // New appends an entry, selects it and clears the fields.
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
  // Reading sites.def back checks what was written, not what the dialog holds.
  readSites(t.program());
  const QVector<SiteDefinition>& sites = t->state<PublishState>().sites;
  ASSERT_EQ(sites.size(), 2);
  EXPECT_EQ(sites[0].name, "Home");
  EXPECT_EQ(sites[0].password, "pw");
  EXPECT_EQ(sites[0].webRoot, "www");
  EXPECT_EQ(sites[1].name, "Work");
  EXPECT_FALSE(sites[1].savePassword);
}

// After New, typing names the site: "<Unnamed>" is selected and goes.
TEST(SiteDefDialog, TypingAfterNewReplacesUnnamed) {
  TestProgram t;
  SiteDefinitionsDialog dialog(t.program());
  dialog.show();
  // New selects the placeholder name in the edit, so typing replaces it instead of adding to it.
  QTest::mouseClick(dialog.newButton, Qt::LeftButton);
  ASSERT_EQ(dialog.sitesList->currentRow(), 1);
  QTest::keyClicks(dialog.siteNameEdit, "Work");
  EXPECT_EQ(dialog.siteNameEdit->text(), "Work");
  EXPECT_EQ(names(dialog.sitesList), (QStringList{"<Unnamed>", "Work"}));
}

// The port has a box of its own; sites.def keeps it in the address as
// host:port (21 left out), and "host:port" typed into the address box moves
// into the two boxes. An address too long for sites.def is refused, not cut.
TEST(SiteDefDialog, ThePortBoxAndHostPortAddresses) {
  TestProgram t;
  {
    SiteDefinitionsDialog dialog(t.program());
    dialog.show();
    // An active window lets focus and the Tab below leave the address box, which splits the text.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.portSpin->value(), 21);
    dialog.siteNameEdit->setText("Home");
    dialog.addressEdit->setFocus();
    QTest::keyClicks(dialog.addressEdit, "ftp.example.org:2121");
    QTest::keyClick(dialog.addressEdit, Qt::Key_Tab);  // leaving the box
    EXPECT_EQ(dialog.addressEdit->text(), "ftp.example.org");
    EXPECT_EQ(dialog.portSpin->value(), 2121);

    // A new entry starts again at port 21.
    QTest::mouseClick(dialog.newButton, Qt::LeftButton);
    EXPECT_EQ(dialog.portSpin->value(), 21);
    dialog.siteNameEdit->setText("Plain");
    dialog.addressEdit->setText("ftp.example.net");
    QTest::mouseClick(dialog.newButton, Qt::LeftButton);
    dialog.siteNameEdit->setText("Six");
    dialog.addressEdit->setText("[::1]");
    dialog.portSpin->setValue(990);
    QTest::mouseClick(dialog.exitSaveButton, Qt::LeftButton);
    // The scope destroys the dialog before the file is read back.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  readSites(t.program());
  QVector<SiteDefinition> sites = t->state<PublishState>().sites;
  ASSERT_EQ(sites.size(), 3);
  EXPECT_EQ(sites[0].address, "ftp.example.org:2121");
  EXPECT_EQ(sites[1].address, "ftp.example.net");
  EXPECT_EQ(sites[2].address, "[::1]:990");

  {
    SiteDefinitionsDialog dialog(t.program());
    // Opening the dialog splits the stored "ftp.example.org:2121" back into the two boxes.
    EXPECT_EQ(dialog.addressEdit->text(), "ftp.example.org");
    EXPECT_EQ(dialog.portSpin->value(), 2121);
    dialog.sitesList->setCurrentRow(2);
    EXPECT_EQ(dialog.addressEdit->text(), "[::1]");
    EXPECT_EQ(dialog.portSpin->value(), 990);

    // 40 characters of host fit alone, not with a port.
    const QString host = QString(36, QLatin1Char('h')) + ".org";
    dialog.sitesList->setCurrentRow(1);
    dialog.addressEdit->setText(host);
    dialog.portSpin->setValue(2121);
    QTest::mouseClick(dialog.exitSaveButton, Qt::LeftButton);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(t.prompter().count(), 1);
    EXPECT_TRUE(t.prompter().last().text.startsWith(
        "The address of the site \"Plain\", " + host + ":2121, is longer than the 40 characters"))
        << t.prompter().last().text.toStdString();
    EXPECT_EQ(dialog.sitesList->currentRow(), 1);
    EXPECT_EQ(dialog.addressEdit->text(), host);  // nothing cut
    readSites(t.program());
    EXPECT_EQ(t->state<PublishState>().sites[1].address, "ftp.example.net");
  }
  {
    // A fresh dialog is needed because the last one saved nothing. With port 21 left out, the same
    // 40-character host fits exactly.
    SiteDefinitionsDialog dialog(t.program());
    dialog.sitesList->setCurrentRow(1);
    dialog.addressEdit->setText(QString(36, QLatin1Char('h')) + ".org");
    dialog.portSpin->setValue(21);
    QTest::mouseClick(dialog.exitSaveButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  readSites(t.program());
  EXPECT_EQ(t->state<PublishState>().sites[1].address, QString(36, QLatin1Char('h')) + ".org");
}

TEST(SiteDefDialog, DeletingTheLastSiteLeavesAnUnnamedOne) {
  TestProgram t;
  SiteDefinition a, b;
  a.name = "A";
  b.name = "B";
  t->state<PublishState>().sites = {a, b};
  // Two stored sites give the dialog something to delete.
  ASSERT_TRUE(writeSites(t.program()));
  SiteDefinitionsDialog dialog(t.program());
  dialog.sitesList->setCurrentRow(1);
  QTest::mouseClick(dialog.deleteButton, Qt::LeftButton);
  EXPECT_EQ(names(dialog.sitesList), QStringList{"A"});
  // Deleting the last row moves the selection to the row above and loads its fields.
  EXPECT_EQ(dialog.sitesList->currentRow(), 0);
  EXPECT_EQ(dialog.siteNameEdit->text(), "A");
  QTest::mouseClick(dialog.deleteButton, Qt::LeftButton);
  // Deleting the only site leaves a placeholder, so the list is never empty.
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
  // 28 bytes is more than the 20 that the checks below allow.
  const QString longPassword = QStringLiteral("correct horse battery staple");  // 28 bytes
  dialog.addressEdit->setText("ftp.example.org");
  dialog.userNameEdit->setText("ann");
  QTest::keyClicks(dialog.passwordEdit, longPassword);
  EXPECT_EQ(dialog.passwordEdit->text(), longPassword);  // never cut while typing
  // The label appears only while Save Password is checked and the password is over 20 bytes in
  // UTF-8.
  EXPECT_TRUE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  dialog.savePswdCheckBox->setChecked(false);
  EXPECT_FALSE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  dialog.savePswdCheckBox->setChecked(true);
  // Twenty bytes fit; twenty characters of two bytes each do not.
  dialog.passwordEdit->setText(QString(20, QChar('x')));
  EXPECT_FALSE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  // U+00E9 takes two bytes in UTF-8, so twenty of them make 40 bytes.
  dialog.passwordEdit->setText(QString(20, QChar(0xE9)));
  EXPECT_TRUE(dialog.passwordTooLongLabel->isVisibleTo(&dialog));
  dialog.passwordEdit->setText(longPassword);

  QTest::mouseClick(dialog.exitSaveButton, Qt::LeftButton);
  // The 20 bytes at offset 90 of sites.def are expected to be blank, because the password was not
  // written.
  EXPECT_EQ(t.home().readFile("sites.def").mid(90, 20), QByteArray(20, ' '));
  readSites(t.program());
  const SiteDefinition& site = t->state<PublishState>().sites.first();
  // The password is too long to store, so saving turned savePassword off; the password itself
  // stays in memory for the run.
  EXPECT_FALSE(site.savePassword);
  EXPECT_EQ(site.password, longPassword);  // for the rest of the run
}

}  // namespace
}  // namespace vt
