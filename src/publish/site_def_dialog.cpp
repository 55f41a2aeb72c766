#include "publish/site_def_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "publish/sites.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

frmSiteDef::frmSiteDef(Program& program, QWidget* parent) : QDialog(parent), m_program(program) {
  setObjectName(QStringLiteral("frmSiteDef"));
  setWindowTitle(QStringLiteral("Site Definition"));
  lstSites = new QListWidget(this);
  lstSites->setObjectName(QStringLiteral("lstSites"));
  auto field = [this](const char* name, int width, const char* tip) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(width);
    box->setToolTip(QString::fromLatin1(tip));
    return box;
  };
  txtSiteName = field("txtSiteName", 30, "A descriptive name for the site being defined; pick whatever you like");
  txtAddress = field("txtAddress", 40, "The site's internet host name or IP #");
  txtUserName = field("txtUserName", 20, "Your username on this site");
  // Any length can be typed; what sites.def cannot hold is said, never cut.
  txtPassword = field("txtPassword", 256, "Your password on this site");
  txtPassword->setEchoMode(QLineEdit::Password);
  chkSavePswd = new QCheckBox(QStringLiteral("Save password"), this);
  chkSavePswd->setObjectName(QStringLiteral("chkSavePswd"));
  txtWebRoot = field("txtWebRoot", 40, "");
  txtWebRoot->setToolTip(QString());
  lblPasswordTooLong = new QLabel(
      QStringLiteral("This password is longer than the 20 bytes sites.def can hold: it is not saved, and you "
                     "are asked for it when you connect."),
      this);
  lblPasswordTooLong->setObjectName(QStringLiteral("lblPasswordTooLong"));
  lblPasswordTooLong->setWordWrap(true);
  lblPasswordTooLong->hide();
  auto* note = new QLabel(QStringLiteral("This is the directory where your web files are stored on this site, "
                                         "such as \"www\". Leave it blank if you don't know what it is and "
                                         "ask your sysadmin later."),
                          this);
  note->setWordWrap(true);

  cmdNew = new QPushButton(QStringLiteral("&New"), this);
  cmdNew->setToolTip(QStringLiteral("Create a new blank site entry"));
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
  cmdDelete->setToolTip(QStringLiteral("Delete currently selected site"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdExitSave = new QPushButton(QStringLiteral("&Exit && Save Changes"), this);
  for (QPushButton* b : {cmdNew, cmdDelete, cmdCancel, cmdExitSave}) b->setAutoDefault(false);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Site name:"), txtSiteName);
  form->addRow(QStringLiteral("Site Address:"), txtAddress);
  form->addRow(QStringLiteral("Username:"), txtUserName);
  form->addRow(QStringLiteral("Password:"), txtPassword);
  form->addRow(QString(), chkSavePswd);
  form->addRow(QString(), lblPasswordTooLong);
  form->addRow(QStringLiteral("Web root:"), txtWebRoot);
  form->addRow(QString(), note);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(cmdNew);
  listButtons->addWidget(cmdDelete);
  auto* left = new QVBoxLayout;
  left->addWidget(lstSites, 1);
  left->addLayout(listButtons);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 2);
  top->addLayout(form, 3);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(cmdCancel);
  bottom->addWidget(cmdExitSave);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  resize(620, 330);

  connect(lstSites, &QListWidget::currentRowChanged, this, [this](int row) { selectSite(row); });
  connect(txtSiteName, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (QListWidgetItem* item = lstSites->item(m_editing)) item->setText(text);
  });
  connect(txtPassword, &QLineEdit::textChanged, this, &frmSiteDef::showPasswordNotice);
  connect(chkSavePswd, &QCheckBox::toggled, this, &frmSiteDef::showPasswordNotice);
  connect(cmdNew, &QPushButton::clicked, this, &frmSiteDef::newSite);
  connect(cmdDelete, &QPushButton::clicked, this, &frmSiteDef::deleteSite);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExitSave, &QPushButton::clicked, this, &frmSiteDef::exitAndSave);

  ReadSites(program);
  const PublishState& state = program.state<PublishState>();
  {
    const QSignalBlocker block(lstSites);
    for (const SiteDefinition& site : state.sites) lstSites->addItem(site.name.trimmed());
    lstSites->setCurrentRow(0);
  }
  showSite(0);
  txtSiteName->setFocus();
}

void frmSiteDef::storeFields() {
  QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  if (m_editing < 0 || m_editing >= sites.size()) return;
  SiteDefinition& site = sites[m_editing];
  site.name = txtSiteName->text();
  site.address = txtAddress->text();
  site.userName = txtUserName->text();
  site.password = txtPassword->text();
  // A password sites.def cannot hold is kept for the run and asked for later.
  site.savePassword = chkSavePswd->isChecked() && !PasswordTooLongToSave(site.password);
  site.webRoot = txtWebRoot->text();
}

void frmSiteDef::showPasswordNotice() {
  lblPasswordTooLong->setVisible(chkSavePswd->isChecked() && PasswordTooLongToSave(txtPassword->text()));
}

void frmSiteDef::showSite(int index) {
  const QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  if (index < 0 || index >= sites.size()) return;
  m_editing = index;
  const SiteDefinition& site = sites[index];
  txtSiteName->setText(site.name.trimmed());
  txtAddress->setText(site.address.trimmed());
  txtUserName->setText(site.userName.trimmed());
  txtPassword->setText(site.password.trimmed());
  chkSavePswd->setChecked(site.savePassword);
  txtWebRoot->setText(site.webRoot.trimmed());
  txtSiteName->setCursorPosition(txtSiteName->text().size());
}

void frmSiteDef::selectSite(int index) {
  storeFields();
  showSite(index);
}

void frmSiteDef::newSite() {
  storeFields();
  QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  sites.append(SiteDefinition{});
  {
    const QSignalBlocker block(lstSites);
    lstSites->addItem(sites.last().name);
    lstSites->setCurrentRow(int(sites.size()) - 1);
  }
  showSite(int(sites.size()) - 1);
  txtSiteName->setFocus();
}

void frmSiteDef::deleteSite() {
  QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  const int row = lstSites->currentRow();
  if (row < 0 || row >= sites.size()) return;
  sites.removeAt(row);
  {
    const QSignalBlocker block(lstSites);
    delete lstSites->takeItem(row);
  }
  m_editing = -1;  // its fields are gone with it
  if (sites.isEmpty()) {
    newSite();
    return;
  }
  const int next = qMin(row, int(sites.size()) - 1);
  {
    const QSignalBlocker block(lstSites);
    lstSites->setCurrentRow(next);
  }
  showSite(next);
}

void frmSiteDef::exitAndSave() {
  storeFields();
  QString error;
  if (!WriteSites(m_program, &error)) {
    ShowErrorObject(m_program, error);
    return;
  }
  accept();
}

void ShowSiteDefinitions(Program& program, QWidget* parent) {
  frmSiteDef dialog(program, parent);
  CenterOnScreen(&dialog);
  program.prompter().runModal(dialog);
  // Edits left unsaved are dropped.
  ReadSites(program);
}

}  // namespace vt
