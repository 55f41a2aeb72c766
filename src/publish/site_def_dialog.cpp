/*
 * Lets the user edit the list of site definitions held in the run's PublishState and save them to
 * sites.def. The dialog edits the state's sites in place: m_editing is the index whose fields the
 * widgets show, storeFields copies the widgets back into that site and showSite loads another site
 * and moves m_editing to it, so each change of site stores before it shows. The list's row changes
 * are blocked while the code moves the row itself, and it then calls showSite directly. A
 * host:port typed into the address box is split into the address and port boxes when editing ends,
 * and again before saving.
 */
#include "publish/site_def_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "publish/sites.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

SiteDefinitionsDialog::SiteDefinitionsDialog(Program& program, QWidget* parent) : QDialog(parent), m_program(program) {
  setObjectName(QStringLiteral("SiteDefinitionsDialog"));
  setWindowTitle(QStringLiteral("Site Definition"));
  sitesList = new QListWidget(this);
  sitesList->setObjectName(QStringLiteral("sitesCombo"));
  // Builds a line edit whose maxLength caps what can be typed; the field widths below differ per
  // field.
  auto field = [this](const char* name, int width, const char* tip) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(width);
    box->setToolTip(QString::fromLatin1(tip));
    return box;
  };
  siteNameEdit = field("txtSiteName", 30, "A descriptive name for the site being defined; pick whatever you like");
  // An address longer than sites.def holds is refused at the save, never cut.
  addressEdit = field("txtAddress", 255, "The site's internet host name or IP #, or host:port");
  portSpin = new QSpinBox(this);
  portSpin->setObjectName(QStringLiteral("portSpin"));
  portSpin->setRange(1, 65535);
  portSpin->setValue(DefaultFtpPort);
  portSpin->setToolTip(QStringLiteral("The port of the site's FTP server (21 unless the site says otherwise)"));
  userNameEdit = field("txtUserName", 20, "Your username on this site");
  // Any length can be typed; what sites.def cannot hold is said, never cut.
  passwordEdit = field("txtPassword", 256, "Your password on this site");
  passwordEdit->setEchoMode(QLineEdit::Password);
  savePswdCheckBox = new QCheckBox(QStringLiteral("Save password"), this);
  savePswdCheckBox->setObjectName(QStringLiteral("savePswdCheckBox"));
  webRootEdit = field("txtWebRoot", 40, "");
  webRootEdit->setToolTip(QString());
  passwordTooLongLabel = new QLabel(
      QStringLiteral("This password is longer than the 20 bytes sites.def can hold: it is not saved, and you "
                     "are asked for it when you connect."),
      this);
  passwordTooLongLabel->setObjectName(QStringLiteral("passwordTooLongLabel"));
  passwordTooLongLabel->setWordWrap(true);
  passwordTooLongLabel->hide();
  auto* note = new QLabel(QStringLiteral("This is the directory where your web files are stored on this site, "
                                         "such as \"www\". Leave it blank if you don't know what it is and "
                                         "ask your sysadmin later."),
                          this);
  note->setWordWrap(true);

  newButton = new QPushButton(QStringLiteral("&New"), this);
  newButton->setToolTip(QStringLiteral("Create a new blank site entry"));
  deleteButton = new QPushButton(QStringLiteral("&Delete"), this);
  deleteButton->setToolTip(QStringLiteral("Delete currently selected site"));
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  exitSaveButton = new QPushButton(QStringLiteral("&Exit && Save Changes"), this);
  for (QPushButton* b : {newButton, deleteButton, cancelButton, exitSaveButton}) b->setAutoDefault(false);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Site name:"), siteNameEdit);
  auto* addressRow = new QHBoxLayout;
  addressRow->addWidget(addressEdit, 1);
  auto* portLabel = new QLabel(QStringLiteral("Port:"), this);
  portLabel->setBuddy(portSpin);
  addressRow->addWidget(portLabel);
  addressRow->addWidget(portSpin);
  form->addRow(QStringLiteral("Site Address:"), addressRow);
  form->addRow(QStringLiteral("Username:"), userNameEdit);
  form->addRow(QStringLiteral("Password:"), passwordEdit);
  form->addRow(QString(), savePswdCheckBox);
  form->addRow(QString(), passwordTooLongLabel);
  form->addRow(QStringLiteral("Web root:"), webRootEdit);
  form->addRow(QString(), note);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(newButton);
  listButtons->addWidget(deleteButton);
  auto* left = new QVBoxLayout;
  left->addWidget(sitesList, 1);
  left->addLayout(listButtons);
  auto* top = new QHBoxLayout;
  top->addLayout(left, 2);
  top->addLayout(form, 3);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(cancelButton);
  bottom->addWidget(exitSaveButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  resize(620, 330);

  // A row picked by the user stores the site being edited before the new one is shown.
  connect(sitesList, &QListWidget::currentRowChanged, this, [this](int row) { selectSite(row); });
  // textEdited fires only on typing, not on showSite's setText, so the list item of the site being
  // edited follows the name as it is typed.
  connect(siteNameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (QListWidgetItem* item = sitesList->item(m_editing)) item->setText(text);
  });
  connect(addressEdit, &QLineEdit::editingFinished, this, &SiteDefinitionsDialog::takePortFromAddress);
  connect(passwordEdit, &QLineEdit::textChanged, this, &SiteDefinitionsDialog::showPasswordNotice);
  connect(savePswdCheckBox, &QCheckBox::toggled, this, &SiteDefinitionsDialog::showPasswordNotice);
  connect(newButton, &QPushButton::clicked, this, &SiteDefinitionsDialog::newSite);
  connect(deleteButton, &QPushButton::clicked, this, &SiteDefinitionsDialog::deleteSite);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(exitSaveButton, &QPushButton::clicked, this, &SiteDefinitionsDialog::exitAndSave);

  readSites(program);
  const PublishState& state = program.state<PublishState>();
  {
    // Blocked so that filling the list and picking row 0 do not run selectSite; showSite(0) below
    // loads the first site instead, and with no sites m_editing stays -1.
    const QSignalBlocker block(sitesList);
    for (const SiteDefinition& site : state.sites) sitesList->addItem(site.name.trimmed());
    sitesList->setCurrentRow(0);
  }
  showSite(0);
  siteNameEdit->setFocus();
}

void SiteDefinitionsDialog::storeFields() {
  QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  // With m_editing at -1 (no site shown, or the shown one deleted) nothing is written.
  if (m_editing < 0 || m_editing >= sites.size()) return;
  SiteDefinition& site = sites[m_editing];
  site.name = siteNameEdit->text();
  // A port typed into the address box (not yet moved to its own box) counts.
  const SiteAddress typed = splitSiteAddress(addressEdit->text());
  site.address = joinSiteAddress(typed.host, typed.port != DefaultFtpPort ? typed.port : portSpin->value());
  site.userName = userNameEdit->text();
  site.password = passwordEdit->text();
  // A password sites.def cannot hold is kept for the run and asked for later.
  site.savePassword = savePswdCheckBox->isChecked() && !passwordTooLongToSave(site.password);
  site.webRoot = webRootEdit->text();
}

void SiteDefinitionsDialog::showPasswordNotice() {
  // The notice appears only when both hold: saving is asked for and the password is too long to
  // save.
  passwordTooLongLabel->setVisible(savePswdCheckBox->isChecked() && passwordTooLongToSave(passwordEdit->text()));
}

void SiteDefinitionsDialog::showSite(int index) {
  const QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  if (index < 0 || index >= sites.size()) return;
  m_editing = index;
  const SiteDefinition& site = sites[index];
  // Stored values are shown trimmed; storeFields writes the untrimmed widget text back.
  siteNameEdit->setText(site.name.trimmed());
  const SiteAddress address = splitSiteAddress(site.address);
  addressEdit->setText(address.host);
  portSpin->setValue(address.port);
  userNameEdit->setText(site.userName.trimmed());
  passwordEdit->setText(site.password.trimmed());
  savePswdCheckBox->setChecked(site.savePassword);
  webRootEdit->setText(site.webRoot.trimmed());
  siteNameEdit->setCursorPosition(siteNameEdit->text().size());
}

void SiteDefinitionsDialog::takePortFromAddress() {
  const SiteAddress address = splitSiteAddress(addressEdit->text());
  // An address without a port of its own is left alone; "host:21" is still split, so an explicit
  // 21 resets the spin box to 21.
  if (address.port == DefaultFtpPort && !addressEdit->text().trimmed().endsWith(QLatin1String(":21"))) return;
  addressEdit->setText(address.host);
  portSpin->setValue(address.port);
}

void SiteDefinitionsDialog::selectSite(int index) {
  // Storing must come first: showSite moves m_editing to the new index, and storing afterwards
  // would write these widgets into the newly picked site.
  storeFields();
  showSite(index);
}

void SiteDefinitionsDialog::newSite() {
  storeFields();
  QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  sites.append(SiteDefinition{});
  {
    // Blocked so setCurrentRow does not call selectSite and store the fields a second time;
    // showSite below loads the new blank site.
    const QSignalBlocker block(sitesList);
    sitesList->addItem(sites.last().name);
    sitesList->setCurrentRow(int(sites.size()) - 1);
  }
  showSite(int(sites.size()) - 1);
  // Typing names the new site: the "<Unnamed>" shown is selected, so it goes.
  siteNameEdit->setFocus();
  siteNameEdit->selectAll();
}

void SiteDefinitionsDialog::deleteSite() {
  QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  const int row = sitesList->currentRow();
  if (row < 0 || row >= sites.size()) return;
  // Site and list item are removed at the same row, keeping the list rows in step with the state's
  // indexes.
  sites.removeAt(row);
  {
    // Taking the current item moves the current row; blocked so selectSite does not store the
    // deleted site's fields into whatever site now has its index.
    const QSignalBlocker block(sitesList);
    delete sitesList->takeItem(row);
  }
  // Without this, the storeFields in newSite or a later selectSite would write the deleted site's
  // fields into the site that moved into its index, or skip them past the end.
  m_editing = -1;  // its fields are gone with it
  if (sites.isEmpty()) {
    // An emptied list gets a blank site at once, so there is always a site to edit.
    newSite();
    return;
  }
  // The row below takes the deleted one's place, or the new last row: deleting row 2 of 3 leaves 2
  // sites and shows row 1; deleting row 0 of 3 shows the new row 0.
  const int next = qMin(row, int(sites.size()) - 1);
  {
    const QSignalBlocker block(sitesList);
    sitesList->setCurrentRow(next);
  }
  showSite(next);
}

void SiteDefinitionsDialog::exitAndSave() {
  // Splitting first makes a "host:port" still sitting in the address box land in the spin box
  // before the fields are stored.
  takePortFromAddress();
  storeFields();
  // An address sites.def cannot hold is refused here, never cut short.
  const QVector<SiteDefinition>& sites = m_program.state<PublishState>().sites;
  for (int i = 0; i < sites.size(); ++i) {
    if (siteAddressFits(sites[i].address)) continue;
    // Not blocked: selectSite stores the current site and shows the too-long one, so the user sees
    // the address in question.
    sitesList->setCurrentRow(i);
    m_program.prompter().message(
        QStringLiteral("The address of the site \"") + sites[i].name.trimmed() + QStringLiteral("\", ") +
            sites[i].address.trimmed() + QStringLiteral(", is longer than the %1 characters sites.def can hold "
                                                        "for it (with the port when it is not 21). Nothing was saved.")
                                            .arg(SiteAddressBytes),
        QStringLiteral("Site Definition"), MsgIcon::Exclamation, MsgButtons::OK);
    addressEdit->setFocus();
    // The dialog stays open with nothing written, so the address can be shortened and saved again.
    return;
  }
  QString error;
  if (!writeSites(m_program, &error)) {
    // A failed write keeps the dialog open and the edits in the state.
    showErrorObject(m_program, error);
    return;
  }
  accept();
}

// The dialog edits the run's site list directly, so readSites after it closes reloads sites.def:
// accepted changes come back as written, and cancelled or failed edits are replaced by the file's
// contents.
void showSiteDefinitions(Program& program, QWidget* parent) {
  SiteDefinitionsDialog dialog(program, parent);
  centerOnScreen(&dialog);
  program.prompter().runModal(dialog);
  // Edits left unsaved are dropped.
  readSites(program);
}

}  // namespace vt
