#include "publish/site_assistant/site_assistant_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "publish/site_trust.h"
#include "publish/sites.h"
#include "settings/elided_label.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/prompter.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

const char* const kTempSite = "<-- temp -->";

QPushButton* button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  return b;
}

QTreeWidget* paneList(QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setUniformRowHeights(true);  // a listing of many thousand names stays quick
  list->setMinimumSize(260, 160);
  return list;
}

}  // namespace

frmSiteAssistant::frmSiteAssistant(Program& program, const PublishingSteps& steps, QWidget* parent)
    : QDialog(parent), m_program(program), m_steps(steps), m_session(program, m_client, *this) {
  setObjectName(QStringLiteral("frmSiteAssistant"));
  setWindowTitle(QStringLiteral("Site Assistant"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  buildWindow();

  // Options kept for the run.
  const SiteAssistantOptions& o = m_program.state<SiteAssistantState>().options;
  chkStripWebroot->setChecked(o.stripWebRoot);
  chkConvertToLower->setChecked(ForceLowerCaseSetting(m_program));
  chkHideDotFiles->setChecked(o.hideDotFiles);
  (o.mode == PublishMode::Text ? optText : o.mode == PublishMode::Binary ? optBinary : optAuto)->setChecked(true);
  optionsChanged();
  for (QCheckBox* c : {chkStripWebroot, chkConvertToLower, chkHideDotFiles})
    connect(c, &QCheckBox::toggled, this, &frmSiteAssistant::optionsChanged);
  for (QRadioButton* r : {optText, optBinary, optAuto})
    connect(r, &QRadioButton::toggled, this, &frmSiteAssistant::optionsChanged);

  ReadSites(m_program);
  fillSites();
  lstSites->setCurrentIndex(CurrentSiteIndex(m_program.state<PublishState>()));
  chooseSite(lstSites->currentIndex());
  connect(lstSites, &QComboBox::activated, this, &frmSiteAssistant::chooseSite);

  m_session.webRoot = m_program.Options.WebRoot;
  if (!m_session.changeLocalDirectory(m_program.Options.WebRoot)) m_session.changeLocalDirectory(QDir::homePath());
  m_session.listLocal();
  m_client.setSetting(15);
  setConnectedButtons(false);
  updateButtons();
  cmdConnect->setFocus();
}

frmSiteAssistant::~frmSiteAssistant() {
  m_client.onIdle = nullptr;
  m_client.onProgress = nullptr;
}

void frmSiteAssistant::buildWindow() {
  auto* root = new QVBoxLayout(this);
  // Never smaller than the controls need: labels and buttons stay whole.
  root->setSizeConstraint(QLayout::SetMinimumSize);

  // Site and connection.
  auto* top = new QHBoxLayout;
  auto* fraSite = new QGroupBox(QStringLiteral("Site"), this);
  auto* siteGrid = new QGridLayout(fraSite);
  lstSites = new QComboBox(fraSite);
  lstSites->setMinimumContentsLength(18);
  txtAddress = new QLineEdit(fraSite);
  txtUserName = new QLineEdit(fraSite);
  txtPassword = new QLineEdit(fraSite);
  txtPassword->setEchoMode(QLineEdit::Password);
  siteGrid->addWidget(new QLabel(QStringLiteral("Site Name:"), fraSite), 0, 0);
  siteGrid->addWidget(lstSites, 0, 1);
  siteGrid->addWidget(new QLabel(QStringLiteral("Address:"), fraSite), 0, 2);
  siteGrid->addWidget(txtAddress, 0, 3);
  siteGrid->addWidget(new QLabel(QStringLiteral("Username:"), fraSite), 1, 0);
  siteGrid->addWidget(txtUserName, 1, 1);
  siteGrid->addWidget(new QLabel(QStringLiteral("Password:"), fraSite), 1, 2);
  siteGrid->addWidget(txtPassword, 1, 3);
  siteGrid->setColumnStretch(1, 1);
  siteGrid->setColumnStretch(3, 1);
  top->addWidget(fraSite, 1);
  auto* topButtons = new QGridLayout;
  cmdClose = button(QStringLiteral("Clos&e"), this);
  cmdConnect = button(QStringLiteral("&Connect"), this);
  cmdWebRoot = button(QStringLiteral("&Local web root..."), this);
  cmdDefineSites = button(QStringLiteral("&Define sites..."), this);
  topButtons->addWidget(cmdConnect, 0, 0);
  topButtons->addWidget(cmdClose, 0, 1);
  topButtons->addWidget(cmdWebRoot, 1, 0);
  topButtons->addWidget(cmdDefineSites, 1, 1);
  top->addLayout(topButtons);
  root->addLayout(top);

  // The log, and the progress display in its place during a transfer.
  pnlStatus = new QStackedWidget(this);
  txtStatus = new QPlainTextEdit(pnlStatus);
  txtStatus->setObjectName(QStringLiteral("txtStatus"));
  txtStatus->setReadOnly(true);
  txtStatus->setUndoRedoEnabled(false);
  txtStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
  pnlProgress = new QWidget(pnlStatus);
  auto* progress = new QGridLayout(pnlProgress);
  // A long name is shortened in the middle; the window never grows for it.
  lblBytes = new ElidedLabel(pnlProgress);
  lblPercent = new QLabel(QStringLiteral("0%"), pnlProgress);
  lblPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  prgBar = new QProgressBar(pnlProgress);
  prgBar->setRange(0, 100);
  prgBar->setTextVisible(false);
  cmdCancelXfer = button(QStringLiteral("Cancel"), pnlProgress);
  progress->addWidget(lblBytes, 0, 0, 1, 2);
  progress->addWidget(prgBar, 1, 0);
  progress->addWidget(lblPercent, 1, 1);
  progress->addWidget(cmdCancelXfer, 2, 1);
  progress->setColumnStretch(0, 1);
  progress->setRowStretch(3, 1);
  pnlStatus->addWidget(txtStatus);
  pnlStatus->addWidget(pnlProgress);
  pnlStatus->setFixedHeight(fontMetrics().lineSpacing() * 6 + 12);
  root->addWidget(pnlStatus);

  // Options.
  auto* options = new QHBoxLayout;
  chkStripWebroot = new QCheckBox(QStringLiteral("Strip web root on upload"), this);
  chkConvertToLower = new QCheckBox(QStringLiteral("&Force lower case file names"), this);
  chkHideDotFiles = new QCheckBox(QStringLiteral("Hide UNIX dot files"), this);
  optText = new QRadioButton(QStringLiteral("&Text"), this);
  optBinary = new QRadioButton(QStringLiteral("&Binary"), this);
  optAuto = new QRadioButton(QStringLiteral("&Auto"), this);
  auto* modes = new QButtonGroup(this);
  for (QRadioButton* r : {optText, optBinary, optAuto}) modes->addButton(r);
  options->addWidget(chkStripWebroot);
  options->addWidget(chkConvertToLower);
  options->addWidget(chkHideDotFiles);
  options->addStretch(1);
  options->addWidget(new QLabel(QStringLiteral("Mode:"), this));
  options->addWidget(optText);
  options->addWidget(optBinary);
  options->addWidget(optAuto);
  root->addLayout(options);

  // The two panes.
  auto pane = [this](const QString& title, QGroupBox** frame, QLineEdit** path, QTreeWidget** list,
                     QPushButton** buttons) {
    *frame = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(*frame);
    *path = new QLineEdit(*frame);
    *list = paneList(*frame);
    layout->addWidget(*path);
    layout->addWidget(*list, 1);
    auto* row = new QGridLayout;
    const char* captions[] = {"Up Dir", "Ch Dir", "Mk Dir", "Delete", "Rename", "Refresh"};
    for (int i = 0; i < PaneButtons; ++i) {
      buttons[i] = button(QString::fromLatin1(captions[i]), *frame);
      row->addWidget(buttons[i], i / 3, i % 3);
    }
    layout->addLayout(row);
  };
  auto* panes = new QHBoxLayout;
  pane(QStringLiteral("Local Site"), &fraLocal, &txtLocalPath, &lstLocalFiles, cmdLocal);
  pane(QStringLiteral("Remote Site"), &fraRemote, &txtRemotePath, &lstRemoteFiles, cmdRemote);
  auto* arrows = new QVBoxLayout;
  cmdPutFile = button(QStringLiteral("---->"), this);
  cmdGetFile = button(QStringLiteral("<----"), this);
  arrows->addStretch(1);
  arrows->addWidget(cmdPutFile);
  arrows->addWidget(cmdGetFile);
  arrows->addStretch(1);
  panes->addWidget(fraLocal, 1);
  panes->addLayout(arrows);
  panes->addWidget(fraRemote, 1);
  root->addLayout(panes, 1);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdConnect, &QPushButton::clicked, this, &frmSiteAssistant::connectOrDisconnect);
  connect(cmdWebRoot, &QPushButton::clicked, this, &frmSiteAssistant::setWebRootClicked);
  connect(cmdDefineSites, &QPushButton::clicked, this, &frmSiteAssistant::defineSitesClicked);
  connect(cmdCancelXfer, &QPushButton::clicked, this, &frmSiteAssistant::cancelTransfer);
  connect(cmdPutFile, &QPushButton::clicked, this, &frmSiteAssistant::putFiles);
  connect(cmdGetFile, &QPushButton::clicked, this, &frmSiteAssistant::getFiles);
  for (int i = 0; i < PaneButtons; ++i) {
    connect(cmdLocal[i], &QPushButton::clicked, this, [this, i] { localButton(PaneButton(i)); });
    connect(cmdRemote[i], &QPushButton::clicked, this, [this, i] { remoteButton(PaneButton(i)); });
  }
  connect(lstLocalFiles, &QTreeWidget::itemSelectionChanged, this, &frmSiteAssistant::updateButtons);
  connect(lstRemoteFiles, &QTreeWidget::itemSelectionChanged, this, &frmSiteAssistant::updateButtons);
  connect(lstLocalFiles, &QTreeWidget::itemDoubleClicked, this, &frmSiteAssistant::localDoubleClick);
  connect(lstRemoteFiles, &QTreeWidget::itemDoubleClicked, this, &frmSiteAssistant::remoteDoubleClick);
  connect(txtLocalPath, &QLineEdit::returnPressed, this, &frmSiteAssistant::enterLocalPath);
  connect(txtRemotePath, &QLineEdit::returnPressed, this, &frmSiteAssistant::enterRemotePath);
  // The first-start size, within the screen it opens on.
  const QRect screen = this->screen()->availableGeometry();
  resize(qMin(860, screen.width()), qMin(640, screen.height()));
}

void frmSiteAssistant::applyToolTips(bool on) {
  auto tip = [on](QWidget* w, const char* text) { w->setToolTip(on ? QString::fromUtf8(text) : QString()); };
  tip(cmdClose, "Close connection and exit Site Assistant");
  tip(cmdConnect, "Open connection to remote site");
  tip(cmdWebRoot, "Select root directory of local web site");
  tip(cmdDefineSites, "Define remote sites");
  tip(lstSites, "Select from the list of sites you've defined");
  tip(txtAddress, "Site's internet host name or IP #");
  tip(txtUserName, "Your account name on the selected site");
  tip(txtPassword, "Your password on the selected site");
  tip(cmdPutFile, "Copy file from local site to remote site");
  tip(cmdGetFile, "Copy file from remote sitre to local site");
  for (QPushButton** pane : {cmdLocal, cmdRemote}) {
    tip(pane[UpDir], "Up directory level");
    tip(pane[ChDir], "Change directory");
    tip(pane[Delete], "Delete file or directory");
    tip(pane[Rename], "Rename file or directory");
    tip(pane[Refresh], "Update currently displayed directory");
  }
  tip(cmdLocal[MkDir], "Make directory");
  tip(txtLocalPath, "Current directory on local site");
  tip(txtRemotePath, "Current directory on remote site");
}

// --- Sites and connection ----------------------------------------------------------

void frmSiteAssistant::fillSites() {
  lstSites->clear();
  for (const SiteDefinition& site : m_program.state<PublishState>().sites) lstSites->addItem(site.name.trimmed());
  lstSites->addItem(QString::fromLatin1(kTempSite));
}

void frmSiteAssistant::chooseSite(int index) {
  PublishState& state = m_program.state<PublishState>();
  if (index >= 0 && index < state.sites.size()) {
    const SiteDefinition& site = state.sites.at(index);
    state.currentSite = index;
    txtAddress->setText(site.address.trimmed());
    txtUserName->setText(site.userName.trimmed());
    txtPassword->setText(site.password.trimmed());
    m_startDirectory = site.webRoot.trimmed();
  } else {
    // The last entry: values typed for this connection only.
    txtAddress->clear();
    txtUserName->clear();
    txtPassword->clear();
    m_startDirectory.clear();
  }
}

void frmSiteAssistant::connectOrDisconnect() {
  if (m_connecting) {
    // Stops the attempt at once; the connect call returns and says so.
    m_client.cancel();
    return;
  }
  if (m_connected) {
    m_session.clearRemote();
    txtRemotePath->clear();
    const bool ok = m_client.disconnect() == FtpOk;
    m_connected = false;
    cmdConnect->setText(QStringLiteral("&Connect"));
    cmdClose->setEnabled(true);
    setConnectedButtons(false);
    log(ok ? QStringLiteral("Log out successful") : QStringLiteral("Error during disconnect"));
    return;
  }
  const QString address = txtAddress->text().trimmed();
  const QString user = txtUserName->text().trimmed();
  QString password = txtPassword->text().trimmed();
  if (address.isEmpty()) {
    m_program.prompter().message(
        QStringLiteral("You must provide a site address before you can issue this\r\n"
                       "command. If you haven't defined your own permanent list of\r\n"
                       "sites yet, click on the \"Define sites\" button to do this.\r\n"),
        QString::fromLatin1(ProductName), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  PublishState& state = m_program.state<PublishState>();
  const int index = lstSites->currentIndex();
  const bool definedSite = index >= 0 && index < state.sites.size();
  const SiteDefinition site = definedSite ? state.sites.at(index) : SiteDefinition{};
  const QString siteName = definedSite ? site.name : QString::fromLatin1(kTempSite);
  bool asked = false;
  if (password.isEmpty() && definedSite && !site.savePassword) {
    // Not saved in sites.def: asked once and kept for the run once it worked.
    const std::optional<QString> typed = m_program.prompter().input(
        QStringLiteral("Enter the password for ") + user + QStringLiteral(" at ") + address,
        QStringLiteral("Password"), QString(), true);
    if (!typed) return;
    password = *typed;
    asked = true;
  }
  cmdConnect->setText(QStringLiteral("D&isconnect"));
  cmdClose->setEnabled(false);
  log(QStringLiteral("Connecting to ") + address + QStringLiteral(", please wait..."));
  m_client.prepare();
  if (IsNumericAddress(address.section(QLatin1Char(':'), 0, 0)))
    m_client.setHostAddress(address);
  else
    m_client.setHostName(address);
  m_client.setUserName(user);
  m_client.setPassword(password);
  m_client.setRequireTls(RequireTlsSetting(m_program));
  m_client.setTrustedKey(TrustedKeyFor(m_program, siteName, address));
  m_client.onIdle = [this] { serveEvents(); };
  // While the attempt runs, only Disconnect (and closing the window) are heard.
  setConnectingControls(true);
  setBusy(true);
  m_connecting = true;
  int code = m_client.connect();
  if (code == FtpCertificate && AskToTrustServerKey(m_program, siteName, address, m_client.refusedCertificate())) {
    log(QStringLiteral("Connecting to ") + address + QStringLiteral(", please wait..."));
    m_client.setTrustedKey(TrustedKeyFor(m_program, siteName, address));
    code = m_client.connect();
  }
  m_connecting = false;
  setBusy(false);
  setConnectingControls(false);
  if (code != FtpOk || !m_client.connected()) {
    cmdConnect->setText(QStringLiteral("&Connect"));
    log(QStringLiteral("Log in failed"));
    log(QStringLiteral("    ") + m_client.lastError());
    // A password that did not work is not kept for the run.
    if (definedSite && !site.savePassword) {
      state.sessionPasswords.remove(SessionPasswordKey(site));
      state.sites[index].password.clear();
      txtPassword->clear();
    }
  } else {
    m_connected = true;
    if (asked) {
      state.sessionPasswords.insert(SessionPasswordKey(site), password);
      state.sites[index].password = password;
      txtPassword->setText(password);
    }
    log(QStringLiteral("Log in successful"));
    QString start = m_startDirectory;
    if (!start.isEmpty() && !start.startsWith(QLatin1Char('/'))) {
      const QString home = m_client.currentDirectory();
      start = home + (home.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + start;
    }
    if (!start.isEmpty()) m_client.changeDirectory(start);
    listRemoteShown();
    setConnectedButtons(true);
    log(QStringLiteral("Ready to accept commands"));
  }
  cmdClose->setEnabled(true);
  followConnection();
}

void frmSiteAssistant::setConnectingControls(bool connecting) {
  for (QWidget* w : std::initializer_list<QWidget*>{fraLocal, fraRemote, cmdPutFile, cmdGetFile, cmdWebRoot,
                                                    cmdDefineSites, lstSites, txtAddress, txtUserName, txtPassword,
                                                    chkStripWebroot, chkConvertToLower, chkHideDotFiles, optText,
                                                    optBinary, optAuto})
    w->setEnabled(!connecting);
  cmdConnect->setEnabled(true);
}

void frmSiteAssistant::followConnection() {
  // A connection the server dropped: the window says so and offers Connect again.
  if (!m_connected || m_client.connected()) return;
  m_connected = false;
  m_session.clearRemote();
  txtRemotePath->clear();
  cmdConnect->setText(QStringLiteral("&Connect"));
  cmdClose->setEnabled(true);
  setConnectedButtons(false);
  log(QStringLiteral("Connection lost"));
  if (!m_client.lastError().isEmpty()) log(QStringLiteral("    ") + m_client.lastError());
}

void frmSiteAssistant::setConnectedButtons(bool on) {
  cmdRemote[UpDir]->setEnabled(on);
  cmdRemote[Refresh]->setEnabled(on);
  cmdRemote[MkDir]->setEnabled(on);
  txtRemotePath->setEnabled(on);
  updateButtons();
}

// --- The SiteView of the session ------------------------------------------------------

void frmSiteAssistant::log(const QString& line) {
  // Appended, never rewritten: a long session stays quick.
  txtStatus->appendPlainText(line);
  txtStatus->verticalScrollBar()->setValue(txtStatus->verticalScrollBar()->maximum());
}

void frmSiteAssistant::showTransfer(bool on) {
  m_transferring = on;
  pnlStatus->setCurrentWidget(on ? pnlProgress : static_cast<QWidget*>(txtStatus));
  // While a file moves only Cancel (and Close, which cancels) take input.
  for (QWidget* w : std::initializer_list<QWidget*>{fraLocal, fraRemote, cmdPutFile, cmdGetFile, cmdConnect,
                                                    cmdWebRoot, cmdDefineSites, lstSites, txtAddress, txtUserName,
                                                    txtPassword, chkStripWebroot, chkConvertToLower,
                                                    chkHideDotFiles, optText, optBinary, optAuto})
    w->setEnabled(!on);
  if (on) {
    prgBar->setVisible(false);
    lblPercent->setText(QStringLiteral("0%"));
  } else {
    setConnectedButtons(m_connected);
  }
}

void frmSiteAssistant::setBytesText(const QString& text) { lblBytes->setFullText(text); }

void frmSiteAssistant::setPercent(int percent) {
  if (percent < 0) {
    prgBar->setVisible(false);
    prgBar->setValue(0);
    lblPercent->setText(QStringLiteral("0%"));
    return;
  }
  // The bar appears early in a transfer; a file that is nearly done at the
  // first report goes without it.
  if (prgBar->isHidden() && percent < 35) prgBar->setVisible(true);
  prgBar->setValue(percent);
  lblPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

void frmSiteAssistant::setBusy(bool busy) {
  m_calls += busy ? 1 : -1;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void frmSiteAssistant::serveEvents() {
  // Only the display, and Cancel or Disconnect: input to the rest of the
  // window waits (those controls are disabled meanwhile).
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (m_transferring || m_connecting) QApplication::processEvents();
}

void frmSiteAssistant::fillPane(QTreeWidget* list, const QVector<SiteEntry>& entries) {
  static const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
  static const QIcon file = style()->standardIcon(QStyle::SP_FileIcon);
  static const QIcon drive = style()->standardIcon(QStyle::SP_DriveHDIcon);
  static const QIcon link = style()->standardIcon(QStyle::SP_DirLinkIcon);
  list->setUpdatesEnabled(false);
  list->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(entries.size());
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const SiteEntry& e = entries.at(i);
    auto* item = new QTreeWidgetItem(QStringList{e.name});
    item->setData(0, Qt::UserRole, int(i));
    item->setIcon(0, e.kind == SiteEntryKind::Drive ? drive
                     : e.kind == SiteEntryKind::File ? file
                     : e.link                         ? link
                                                      : dir);
    items << item;
  }
  list->addTopLevelItems(items);
  list->setUpdatesEnabled(true);
}

void frmSiteAssistant::localListed() {
  txtLocalPath->setText(m_session.localDirectory());
  fillPane(lstLocalFiles, m_session.localEntries());
  updateButtons();
}

void frmSiteAssistant::remoteListed() {
  txtRemotePath->setText(m_session.remoteEntries().isEmpty() && !m_connected ? QString()
                                                                             : m_session.remoteDirectory());
  fillPane(lstRemoteFiles, m_session.remoteEntries());
  updateButtons();
}

void frmSiteAssistant::listRemoteShown() {
  txtRemotePath->setText(m_session.remoteDirectory());
  m_session.listRemote();
  txtRemotePath->setText(m_session.remoteDirectory());
}

QVector<SiteEntry> frmSiteAssistant::selectedEntries(QTreeWidget* list, const QVector<SiteEntry>& entries) const {
  QVector<SiteEntry> chosen;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list->topLevelItem(i);
    const int index = item->data(0, Qt::UserRole).toInt();
    if (item->isSelected() && index >= 0 && index < entries.size()) chosen << entries.at(index);
  }
  return chosen;
}

void frmSiteAssistant::updateButtons() {
  auto apply = [](const QVector<SiteEntry>& chosen, QPushButton** pane, QPushButton* arrow, bool enabled) {
    bool chdir = false, change = false;
    for (const SiteEntry& e : chosen) {
      if (e.kind != SiteEntryKind::File) chdir = true;
      if (e.kind != SiteEntryKind::Drive) change = true;
    }
    pane[ChDir]->setEnabled(enabled);  // with nothing chosen it asks for a name
    pane[Rename]->setEnabled(enabled && change);
    pane[Delete]->setEnabled(enabled && change);
    arrow->setEnabled(enabled && change);
    Q_UNUSED(chdir);
  };
  apply(selectedEntries(lstLocalFiles, m_session.localEntries()), cmdLocal, cmdPutFile, true);
  apply(selectedEntries(lstRemoteFiles, m_session.remoteEntries()), cmdRemote, cmdGetFile, m_connected);
  cmdPutFile->setEnabled(cmdPutFile->isEnabled() && m_connected);
}

// --- Options --------------------------------------------------------------------------

void frmSiteAssistant::optionsChanged() {
  SiteAssistantOptions& o = m_session.options;
  const bool hideChanged = o.hideDotFiles != chkHideDotFiles->isChecked();
  o.stripWebRoot = chkStripWebroot->isChecked();
  o.lowerCase = chkConvertToLower->isChecked();
  o.hideDotFiles = chkHideDotFiles->isChecked();
  o.mode = optText->isChecked() ? PublishMode::Text : optBinary->isChecked() ? PublishMode::Binary : PublishMode::Auto;
  rememberOptions();
  if (hideChanged && m_connected) m_session.listRemote();
}

void frmSiteAssistant::rememberOptions() {
  m_program.state<SiteAssistantState>().options = m_session.options;
  SetForceLowerCaseSetting(m_program, m_session.options.lowerCase);
}

// --- Panes ----------------------------------------------------------------------------

bool frmSiteAssistant::confirmDelete(const QVector<SiteEntry>& entries) {
  for (const SiteEntry& e : entries) {
    if (e.kind == SiteEntryKind::Directory && !e.link) {
      return m_program.prompter().message(QStringLiteral("Are you sure you want to delete the selected item(s) ?"),
                                          QString::fromLatin1(ProductName), MsgIcon::Question,
                                          MsgButtons::YesNo) == MsgResult::Yes;
    }
  }
  return true;
}

void frmSiteAssistant::localButton(PaneButton which) {
  const QVector<SiteEntry> chosen = selectedEntries(lstLocalFiles, m_session.localEntries());
  Prompter& ask = m_program.prompter();
  switch (which) {
    case UpDir:
      if (m_session.changeLocalDirectory(QStringLiteral(".."))) m_session.listLocal();
      break;
    case ChDir: {
      for (const SiteEntry& e : chosen) {
        if (e.kind == SiteEntryKind::File) continue;
        if (m_session.changeLocalDirectory(e.name)) m_session.listLocal();
        return;
      }
      const std::optional<QString> name =
          ask.input(QStringLiteral("Enter name of local directory"), QStringLiteral("Change Directory"), QString());
      if (name && !name->trimmed().isEmpty() && m_session.changeLocalDirectory(name->trimmed())) m_session.listLocal();
      break;
    }
    case MkDir: {
      const std::optional<QString> name = ask.input(QStringLiteral("Enter name of local directory to make"),
                                                    QStringLiteral("Make Directory"), QString());
      if (!name || name->trimmed().isEmpty()) return;
      m_session.makeLocalDirectory(name->trimmed());
      m_session.listLocal();
      break;
    }
    case Delete:
      if (!chosen.isEmpty() && confirmDelete(chosen)) m_session.deleteLocalEntries(chosen);
      break;
    case Rename:
      for (const SiteEntry& e : chosen) {
        if (e.kind == SiteEntryKind::Drive) continue;
        const std::optional<QString> name =
            ask.input(QStringLiteral("Enter new name for ") + e.name, QStringLiteral("Rename File"), e.name);
        if (!name || name->trimmed().isEmpty()) continue;
        if (!m_session.renameLocal(e.name, name->trimmed())) break;
      }
      m_session.listLocal();
      break;
    case Refresh:
      m_session.listLocal();
      break;
    default:
      break;
  }
}

void frmSiteAssistant::remoteButton(PaneButton which) {
  if (!m_connected) return;
  remoteOperation(which);
  followConnection();
}

void frmSiteAssistant::remoteOperation(PaneButton which) {
  const QVector<SiteEntry> chosen = selectedEntries(lstRemoteFiles, m_session.remoteEntries());
  Prompter& ask = m_program.prompter();
  switch (which) {
    case UpDir:
      if (m_session.changeRemoteDirectory(QStringLiteral(".."))) listRemoteShown();
      break;
    case ChDir: {
      for (const SiteEntry& e : chosen) {
        if (e.kind != SiteEntryKind::Directory) continue;
        if (m_session.changeRemoteDirectory(e.name)) listRemoteShown();
        return;
      }
      const std::optional<QString> name =
          ask.input(QStringLiteral("Enter name of remote directory"), QStringLiteral("Change Directory"), QString());
      if (name && m_session.changeRemoteDirectory(name->trimmed())) listRemoteShown();
      break;
    }
    case MkDir: {
      const std::optional<QString> name = ask.input(QStringLiteral("Enter name of remote directory to create"),
                                                    QStringLiteral("Make Directory"), QString());
      if (!name) return;
      QString typed = *name;
      typed.replace(QLatin1Char('\\'), QLatin1Char('/'));
      if (m_session.makeRemoteDirectory(typed)) listRemoteShown();
      break;
    }
    case Delete:
      if (!chosen.isEmpty() && confirmDelete(chosen)) m_session.deleteRemoteEntries(chosen);
      break;
    case Rename:
      for (const SiteEntry& e : chosen) {
        const std::optional<QString> name =
            ask.input(QStringLiteral("Enter new name for ") + e.name, QStringLiteral("Rename File"), e.name);
        if (!name || name->trimmed().isEmpty() || e.kind != SiteEntryKind::File) continue;
        if (!m_session.renameRemote(e.name, *name)) break;
      }
      listRemoteShown();
      break;
    case Refresh:
      listRemoteShown();
      break;
    default:
      break;
  }
}

void frmSiteAssistant::putFiles() {
  const QVector<SiteEntry> chosen = selectedEntries(lstLocalFiles, m_session.localEntries());
  if (!m_connected || chosen.isEmpty()) return;
  for (QPushButton* b : cmdRemote) b->setEnabled(false);
  cmdGetFile->setEnabled(false);
  m_session.uploadEntries(chosen);
  setConnectedButtons(m_connected);
  followConnection();
}

void frmSiteAssistant::getFiles() {
  const QVector<SiteEntry> chosen = selectedEntries(lstRemoteFiles, m_session.remoteEntries());
  if (!m_connected || chosen.isEmpty()) return;
  cmdPutFile->setEnabled(false);
  m_session.downloadEntries(chosen);
  updateButtons();
  followConnection();
}

void frmSiteAssistant::localDoubleClick() {
  m_session.startOperation();
  const QVector<SiteEntry> chosen = selectedEntries(lstLocalFiles, m_session.localEntries());
  for (const SiteEntry& e : chosen) {
    if (e.kind == SiteEntryKind::File) {
      if (!m_connected) continue;
      if (m_session.UploadEntry(e.name)) m_session.listRemote();
      continue;
    }
    if (m_session.changeLocalDirectory(e.name)) m_session.listLocal();
    break;
  }
  followConnection();
}

void frmSiteAssistant::remoteDoubleClick() {
  if (!m_connected) return;
  m_session.startOperation();
  const QVector<SiteEntry> chosen = selectedEntries(lstRemoteFiles, m_session.remoteEntries());
  bool fetched = false;
  for (const SiteEntry& e : chosen) {
    if (e.kind == SiteEntryKind::File) {
      fetched = m_session.DownloadEntry(e.name) || fetched;
      continue;
    }
    if (m_session.changeRemoteDirectory(e.name)) listRemoteShown();
    break;
  }
  if (fetched) m_session.listLocal();
  followConnection();
}

void frmSiteAssistant::enterLocalPath() {
  if (m_session.changeLocalDirectory(txtLocalPath->text().trimmed())) m_session.listLocal();
  txtLocalPath->setText(m_session.localDirectory());
}

void frmSiteAssistant::enterRemotePath() {
  if (!m_connected) return;
  if (m_session.changeRemoteDirectory(txtRemotePath->text().trimmed())) listRemoteShown();
  txtRemotePath->setText(m_session.remoteDirectory());
  followConnection();
}

void frmSiteAssistant::setWebRootClicked() {
  SetWebRoot(m_program, m_steps);
  m_session.webRoot = m_program.Options.WebRoot;
  if (m_session.changeLocalDirectory(m_program.Options.WebRoot)) m_session.listLocal();
}

void frmSiteAssistant::defineSitesClicked() {
  if (m_steps.defineSites) m_steps.defineSites();
  ReadSites(m_program);
  fillSites();
  const int index = CurrentSiteIndex(m_program.state<PublishState>());
  lstSites->setCurrentIndex(index);
  chooseSite(index);
}

void frmSiteAssistant::cancelTransfer() { m_session.cancel(); }

void frmSiteAssistant::reject() { close(); }

void frmSiteAssistant::closeEvent(QCloseEvent* event) {
  if (m_connecting) m_client.cancel();
  if (m_transferring || m_connecting || m_calls > 0) {
    // Closing stops the call in progress; the window closes once it has returned.
    m_session.cancel();
    event->ignore();
    QTimer::singleShot(50, this, &QWidget::close);
    return;
  }
  if (m_connected) {
    m_client.disconnect();
    m_connected = false;
  }
  rememberOptions();
  event->accept();
}

}  // namespace vt
