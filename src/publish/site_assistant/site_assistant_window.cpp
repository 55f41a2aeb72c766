/*
 * Builds and runs the non-modal Site Assistant window. It has a local and a remote pane of
 * directory entries, each with its own buttons, plus transfer arrows, site fields, options and a
 * log. The window serves as the view of m_session: button, double-click and path actions are
 * forwarded to the session, and the SiteView methods (log, showTransfer, setPercent, setBytesText,
 * setBusy, serveEvents, localListed, remoteListed) update the display. FtpClient calls block, and
 * onIdle pumps events so the display and Cancel or Disconnect stay responsive. m_connecting,
 * m_transferring and m_calls record that a call is on the stack; closeEvent waits for them to
 * clear. After each remote action, followConnection resets the window if the server has dropped
 * the link.
 */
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

// Shown as the last combo entry, for values typed for one connection. It also serves as the site
// name for trusted-key lookups when connecting with typed values.
const char* const kTempSite = "<-- temp -->";

QPushButton* button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  // Off so that pressing Enter in this dialog does not press a button.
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

SiteAssistantWindow::SiteAssistantWindow(Program& program, const PublishingSteps& steps, QWidget* parent)
    : QDialog(parent), m_program(program), m_steps(steps), m_session(program, m_client, *this) {
  setObjectName(QStringLiteral("SiteAssistantWindow"));
  setWindowTitle(QStringLiteral("Site Assistant"));
  // The window is deleted once it closes. This is why closeEvent must refuse to close while a
  // client call is still running beneath it.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  buildWindow();

  // Options kept for the run.
  const SiteAssistantOptions& o = m_program.state<SiteAssistantState>().options;
  stripWebrootCheckBox->setChecked(o.stripWebRoot);
  // Lower case comes from the program-wide setting rather than the saved options. rememberOptions
  // writes it back to both places.
  convertToLowerCheckBox->setChecked(forceLowerCaseSetting(m_program));
  hideDotFilesCheckBox->setChecked(o.hideDotFiles);
  (o.mode == PublishMode::Text ? textRadioButton : o.mode == PublishMode::Binary ? binaryRadioButton : autoRadioButton)->setChecked(true);
  // Called once by hand so that the session options match the boxes before the toggled signals are
  // connected. It also stores them.
  optionsChanged();
  for (QCheckBox* c : {stripWebrootCheckBox, convertToLowerCheckBox, hideDotFilesCheckBox})
    connect(c, &QCheckBox::toggled, this, &SiteAssistantWindow::optionsChanged);
  for (QRadioButton* r : {textRadioButton, binaryRadioButton, autoRadioButton})
    connect(r, &QRadioButton::toggled, this, &SiteAssistantWindow::optionsChanged);

  readSites(m_program);
  fillSites();
  // The combo lists state.sites in the same order, with the temporary entry last, so a combo index
  // maps directly to a site index.
  sitesCombo->setCurrentIndex(currentSiteIndex(m_program.state<PublishState>()));
  chooseSite(sitesCombo->currentIndex());
  // activated fires only on a user's choice, not on setCurrentIndex. That is why the code calls
  // chooseSite itself after setting the index.
  connect(sitesCombo, &QComboBox::activated, this, &SiteAssistantWindow::chooseSite);

  m_session.webRoot = m_program.options.webRoot;
  // Falls back to the home directory when the web root cannot be entered.
  if (!m_session.changeLocalDirectory(m_program.options.webRoot)) m_session.changeLocalDirectory(QDir::homePath());
  m_session.listLocal();
  m_client.setSetting(15);
  setConnectedButtons(false);
  updateButtons();
  connectButton->setFocus();
}

SiteAssistantWindow::~SiteAssistantWindow() {
  // Cleared so that no client callback reaches the window while its members are being destroyed.
  m_client.onIdle = nullptr;
  m_client.onProgress = nullptr;
}

void SiteAssistantWindow::buildWindow() {
  auto* root = new QVBoxLayout(this);
  // Never smaller than the controls need: labels and buttons stay whole.
  root->setSizeConstraint(QLayout::SetMinimumSize);

  // Site and connection.
  auto* top = new QHBoxLayout;
  auto* siteGroup = new QGroupBox(QStringLiteral("Site"), this);
  auto* siteGrid = new QGridLayout(siteGroup);
  sitesCombo = new QComboBox(siteGroup);
  sitesCombo->setMinimumContentsLength(18);
  addressEdit = new QLineEdit(siteGroup);
  userNameEdit = new QLineEdit(siteGroup);
  passwordEdit = new QLineEdit(siteGroup);
  passwordEdit->setEchoMode(QLineEdit::Password);
  siteGrid->addWidget(new QLabel(QStringLiteral("Site Name:"), siteGroup), 0, 0);
  siteGrid->addWidget(sitesCombo, 0, 1);
  siteGrid->addWidget(new QLabel(QStringLiteral("Address:"), siteGroup), 0, 2);
  siteGrid->addWidget(addressEdit, 0, 3);
  siteGrid->addWidget(new QLabel(QStringLiteral("Username:"), siteGroup), 1, 0);
  siteGrid->addWidget(userNameEdit, 1, 1);
  siteGrid->addWidget(new QLabel(QStringLiteral("Password:"), siteGroup), 1, 2);
  siteGrid->addWidget(passwordEdit, 1, 3);
  siteGrid->setColumnStretch(1, 1);
  siteGrid->setColumnStretch(3, 1);
  top->addWidget(siteGroup, 1);
  auto* topButtons = new QGridLayout;
  closeButton = button(QStringLiteral("Clos&e"), this);
  connectButton = button(QStringLiteral("&Connect"), this);
  webRootButton = button(QStringLiteral("&Local web root..."), this);
  defineSitesButton = button(QStringLiteral("&Define sites..."), this);
  topButtons->addWidget(connectButton, 0, 0);
  topButtons->addWidget(closeButton, 0, 1);
  topButtons->addWidget(webRootButton, 1, 0);
  topButtons->addWidget(defineSitesButton, 1, 1);
  top->addLayout(topButtons);
  root->addLayout(top);

  // The log, and the progress display in its place during a transfer.
  pnlStatus = new QStackedWidget(this);
  statusEdit = new QPlainTextEdit(pnlStatus);
  statusEdit->setObjectName(QStringLiteral("statusEdit"));
  statusEdit->setReadOnly(true);
  statusEdit->setUndoRedoEnabled(false);
  statusEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  pnlProgress = new QWidget(pnlStatus);
  auto* progress = new QGridLayout(pnlProgress);
  // A long name is shortened in the middle; the window never grows for it.
  bytesLabel = new ElidedLabel(pnlProgress);
  percentLabel = new QLabel(QStringLiteral("0%"), pnlProgress);
  percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  prgBar = new QProgressBar(pnlProgress);
  prgBar->setRange(0, 100);
  prgBar->setTextVisible(false);
  cancelXferButton = button(QStringLiteral("Cancel"), pnlProgress);
  progress->addWidget(bytesLabel, 0, 0, 1, 2);
  progress->addWidget(prgBar, 1, 0);
  progress->addWidget(percentLabel, 1, 1);
  progress->addWidget(cancelXferButton, 2, 1);
  progress->setColumnStretch(0, 1);
  progress->setRowStretch(3, 1);
  pnlStatus->addWidget(statusEdit);
  pnlStatus->addWidget(pnlProgress);
  // Fixed at six text lines, so switching between the log and the progress display never changes
  // the window height.
  pnlStatus->setFixedHeight(fontMetrics().lineSpacing() * 6 + 12);
  root->addWidget(pnlStatus);

  // Options.
  auto* options = new QHBoxLayout;
  stripWebrootCheckBox = new QCheckBox(QStringLiteral("Strip web root on upload"), this);
  convertToLowerCheckBox = new QCheckBox(QStringLiteral("&Force lower case file names"), this);
  hideDotFilesCheckBox = new QCheckBox(QStringLiteral("Hide UNIX dot files"), this);
  textRadioButton = new QRadioButton(QStringLiteral("&Text"), this);
  binaryRadioButton = new QRadioButton(QStringLiteral("&Binary"), this);
  autoRadioButton = new QRadioButton(QStringLiteral("&Auto"), this);
  auto* modes = new QButtonGroup(this);
  for (QRadioButton* r : {textRadioButton, binaryRadioButton, autoRadioButton}) modes->addButton(r);
  options->addWidget(stripWebrootCheckBox);
  options->addWidget(convertToLowerCheckBox);
  options->addWidget(hideDotFilesCheckBox);
  options->addStretch(1);
  options->addWidget(new QLabel(QStringLiteral("Mode:"), this));
  options->addWidget(textRadioButton);
  options->addWidget(binaryRadioButton);
  options->addWidget(autoRadioButton);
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
    // The same i is cast to PaneButton in the click handlers, so this caption order must follow
    // that enumeration.
    const char* captions[] = {"Up Dir", "Ch Dir", "Mk Dir", "Delete", "Rename", "Refresh"};
    for (int i = 0; i < PaneButtons; ++i) {
      buttons[i] = button(QString::fromLatin1(captions[i]), *frame);
      // i / 3 and i % 3 lay the six buttons out as two rows of three.
      row->addWidget(buttons[i], i / 3, i % 3);
    }
    layout->addLayout(row);
  };
  auto* panes = new QHBoxLayout;
  pane(QStringLiteral("Local Site"), &localGroup, &localPathEdit, &localFilesList, localButtons);
  pane(QStringLiteral("Remote Site"), &remoteGroup, &remotePathEdit, &remoteFilesList, remoteButtons);
  auto* arrows = new QVBoxLayout;
  putFileButton = button(QStringLiteral("---->"), this);
  getFileButton = button(QStringLiteral("<----"), this);
  arrows->addStretch(1);
  arrows->addWidget(putFileButton);
  arrows->addWidget(getFileButton);
  arrows->addStretch(1);
  panes->addWidget(localGroup, 1);
  panes->addLayout(arrows);
  panes->addWidget(remoteGroup, 1);
  root->addLayout(panes, 1);

  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(connectButton, &QPushButton::clicked, this, &SiteAssistantWindow::connectOrDisconnect);
  connect(webRootButton, &QPushButton::clicked, this, &SiteAssistantWindow::setWebRootClicked);
  connect(defineSitesButton, &QPushButton::clicked, this, &SiteAssistantWindow::defineSitesClicked);
  connect(cancelXferButton, &QPushButton::clicked, this, &SiteAssistantWindow::cancelTransfer);
  connect(putFileButton, &QPushButton::clicked, this, &SiteAssistantWindow::putFiles);
  connect(getFileButton, &QPushButton::clicked, this, &SiteAssistantWindow::getFiles);
  for (int i = 0; i < PaneButtons; ++i) {
    connect(localButtons[i], &QPushButton::clicked, this, [this, i] { localButton(PaneButton(i)); });
    connect(remoteButtons[i], &QPushButton::clicked, this, [this, i] { remoteButton(PaneButton(i)); });
  }
  connect(localFilesList, &QTreeWidget::itemSelectionChanged, this, &SiteAssistantWindow::updateButtons);
  connect(remoteFilesList, &QTreeWidget::itemSelectionChanged, this, &SiteAssistantWindow::updateButtons);
  connect(localFilesList, &QTreeWidget::itemDoubleClicked, this, &SiteAssistantWindow::localDoubleClick);
  connect(remoteFilesList, &QTreeWidget::itemDoubleClicked, this, &SiteAssistantWindow::remoteDoubleClick);
  connect(localPathEdit, &QLineEdit::returnPressed, this, &SiteAssistantWindow::enterLocalPath);
  connect(remotePathEdit, &QLineEdit::returnPressed, this, &SiteAssistantWindow::enterRemotePath);
  // The first-start size, within the screen it opens on.
  const QRect screen = this->screen()->availableGeometry();
  // Example: on a 1280x720 screen area the window opens at 860x640; on an 800x600 area it is
  // clipped to 800x600.
  resize(qMin(860, screen.width()), qMin(640, screen.height()));
}

void SiteAssistantWindow::applyToolTips(bool on) {
  // Turning tips off sets an empty tip, which removes the text.
  auto tip = [on](QWidget* w, const char* text) { w->setToolTip(on ? QString::fromUtf8(text) : QString()); };
  tip(closeButton, "Close connection and exit Site Assistant");
  tip(connectButton, "Open connection to remote site");
  tip(webRootButton, "Select root directory of local web site");
  tip(defineSitesButton, "Define remote sites");
  tip(sitesCombo, "Select from the list of sites you've defined");
  tip(addressEdit, "Site's internet host name or IP #");
  tip(userNameEdit, "Your account name on the selected site");
  tip(passwordEdit, "Your password on the selected site");
  tip(putFileButton, "Copy file from local site to remote site");
  tip(getFileButton, "Copy file from remote sitre to local site");
  for (QPushButton** pane : {localButtons, remoteButtons}) {
    tip(pane[UpDir], "Up directory level");
    tip(pane[ChDir], "Change directory");
    tip(pane[Delete], "Delete file or directory");
    tip(pane[Rename], "Rename file or directory");
    tip(pane[Refresh], "Update currently displayed directory");
  }
  tip(localButtons[MkDir], "Make directory");
  tip(localPathEdit, "Current directory on local site");
  tip(remotePathEdit, "Current directory on remote site");
}

// --- Sites and connection ----------------------------------------------------------

void SiteAssistantWindow::fillSites() {
  sitesCombo->clear();
  for (const SiteDefinition& site : m_program.state<PublishState>().sites) sitesCombo->addItem(site.name.trimmed());
  // The temporary entry comes after the defined sites, so its index equals sites.size().
  sitesCombo->addItem(QString::fromLatin1(kTempSite));
}

void SiteAssistantWindow::chooseSite(int index) {
  PublishState& state = m_program.state<PublishState>();
  // Any index outside the defined sites means typed values: the temporary entry, or -1 for an
  // empty combo.
  if (index >= 0 && index < state.sites.size()) {
    const SiteDefinition& site = state.sites.at(index);
    state.currentSite = index;
    addressEdit->setText(site.address.trimmed());
    userNameEdit->setText(site.userName.trimmed());
    passwordEdit->setText(site.password.trimmed());
    // The site's web root becomes the remote directory to enter after login.
    m_startDirectory = site.webRoot.trimmed();
  } else {
    // The last entry: values typed for this connection only.
    addressEdit->clear();
    userNameEdit->clear();
    passwordEdit->clear();
    m_startDirectory.clear();
  }
}

void SiteAssistantWindow::connectOrDisconnect() {
  // Reached from serveEvents while m_client.connect() is still running, because the button then
  // reads Disconnect and stays enabled.
  if (m_connecting) {
    // Stops the attempt at once; the connect call returns and says so.
    m_client.cancel();
    return;
  }
  if (m_connected) {
    m_session.clearRemote();
    remotePathEdit->clear();
    // The window marks itself disconnected even when the server reports an error on disconnect.
    const bool ok = m_client.disconnect() == FtpOk;
    m_connected = false;
    connectButton->setText(QStringLiteral("&Connect"));
    closeButton->setEnabled(true);
    setConnectedButtons(false);
    log(ok ? QStringLiteral("Log out successful") : QStringLiteral("Error during disconnect"));
    return;
  }
  const QString address = addressEdit->text().trimmed();
  const QString user = userNameEdit->text().trimmed();
  QString password = passwordEdit->text().trimmed();
  if (address.isEmpty()) {
    m_program.prompter().message(
        QStringLiteral("You must provide a site address before you can issue this\r\n"
                       "command. If you haven't defined your own permanent list of\r\n"
                       "sites yet, click on the \"Define sites\" button to do this.\r\n"),
        QString::fromLatin1(ProductName), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  PublishState& state = m_program.state<PublishState>();
  const int index = sitesCombo->currentIndex();
  const bool definedSite = index >= 0 && index < state.sites.size();
  // A copy, because the state's entry for this site is changed further down.
  const SiteDefinition site = definedSite ? state.sites.at(index) : SiteDefinition{};
  const QString siteName = definedSite ? site.name : QString::fromLatin1(kTempSite);
  bool asked = false;
  // Asks only for a defined site that does not save its password and whose field is empty. The
  // temporary site connects with whatever was typed.
  if (password.isEmpty() && definedSite && !site.savePassword) {
    // Not saved in sites.def: asked once and kept for the run once it worked.
    const std::optional<QString> typed = m_program.prompter().input(
        QStringLiteral("Enter the password for ") + user + QStringLiteral(" at ") + address,
        QStringLiteral("Password"), QString(), true);
    // Cancelling the prompt leaves the window untouched.
    if (!typed) return;
    password = *typed;
    asked = true;
  }
  connectButton->setText(QStringLiteral("D&isconnect"));
  closeButton->setEnabled(false);
  log(QStringLiteral("Connecting to ") + address + QStringLiteral(", please wait..."));
  m_client.prepare();
  if (isNumericAddress(address.section(QLatin1Char(':'), 0, 0)))
    m_client.setHostAddress(address);
  else
    m_client.setHostName(address);
  m_client.setUserName(user);
  m_client.setPassword(password);
  m_client.setRequireTls(requireTlsSetting(m_program));
  m_client.setTrustedKey(trustedKeyFor(m_program, siteName, address));
  // Events are pumped during every blocking client call from now on, not only during connect.
  m_client.onIdle = [this] { serveEvents(); };
  // While the attempt runs, only Disconnect (and closing the window) are heard.
  setConnectingControls(true);
  // setBusy also raises m_calls, which closeEvent checks.
  setBusy(true);
  m_connecting = true;
  int code = m_client.connect();
  // After a refused certificate the user may trust the key. The trusted key is then reloaded and
  // connect is retried once; a second refusal counts as a failure.
  if (code == FtpCertificate && askToTrustServerKey(m_program, siteName, address, m_client.refusedCertificate())) {
    log(QStringLiteral("Connecting to ") + address + QStringLiteral(", please wait..."));
    m_client.setTrustedKey(trustedKeyFor(m_program, siteName, address));
    code = m_client.connect();
  }
  m_connecting = false;
  setBusy(false);
  setConnectingControls(false);
  if (code != FtpOk || !m_client.connected()) {
    connectButton->setText(QStringLiteral("&Connect"));
    log(QStringLiteral("Log in failed"));
    log(QStringLiteral("    ") + m_client.lastError());
    // A password that did not work is not kept for the run.
    if (definedSite && !site.savePassword) {
      state.sessionPasswords.remove(sessionPasswordKey(site));
      state.sites[index].password.clear();
      passwordEdit->clear();
    }
  } else {
    m_connected = true;
    if (asked) {
      // Stored in both the session map and the site entry. The field is then non-empty, so later
      // connects during this run skip the prompt.
      state.sessionPasswords.insert(sessionPasswordKey(site), password);
      state.sites[index].password = password;
      passwordEdit->setText(password);
    }
    log(QStringLiteral("Log in successful"));
    QString start = m_startDirectory;
    // A relative start directory is joined to the login directory. With home "/home/u" and start
    // "www" the result is "/home/u/www"; with home "/" it is "/www".
    if (!start.isEmpty() && !start.startsWith(QLatin1Char('/'))) {
      const QString home = m_client.currentDirectory();
      start = home + (home.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + start;
    }
    // The result is not checked; the listing shows whichever directory the client ends up in.
    if (!start.isEmpty()) m_client.changeDirectory(start);
    listRemoteShown();
    setConnectedButtons(true);
    log(QStringLiteral("Ready to accept commands"));
  }
  closeButton->setEnabled(true);
  // Catches a connection dropped while the first listing was being read.
  followConnection();
}

void SiteAssistantWindow::setConnectingControls(bool connecting) {
  for (QWidget* w : std::initializer_list<QWidget*>{localGroup, remoteGroup, putFileButton, getFileButton, webRootButton,
                                                    defineSitesButton, sitesCombo, addressEdit, userNameEdit, passwordEdit,
                                                    stripWebrootCheckBox, convertToLowerCheckBox, hideDotFilesCheckBox, textRadioButton,
                                                    binaryRadioButton, autoRadioButton})
    w->setEnabled(!connecting);
  // Stays enabled because it is the control that cancels the attempt.
  connectButton->setEnabled(true);
}

void SiteAssistantWindow::followConnection() {
  // A connection the server dropped: the window says so and offers Connect again.
  if (!m_connected || m_client.connected()) return;
  m_connected = false;
  m_session.clearRemote();
  remotePathEdit->clear();
  connectButton->setText(QStringLiteral("&Connect"));
  closeButton->setEnabled(true);
  setConnectedButtons(false);
  log(QStringLiteral("Connection lost"));
  if (!m_client.lastError().isEmpty()) log(QStringLiteral("    ") + m_client.lastError());
}

void SiteAssistantWindow::setConnectedButtons(bool on) {
  // These remote buttons need no selection, so they follow the connection state. The
  // selection-dependent ones are set by updateButtons.
  remoteButtons[UpDir]->setEnabled(on);
  remoteButtons[Refresh]->setEnabled(on);
  remoteButtons[MkDir]->setEnabled(on);
  remotePathEdit->setEnabled(on);
  updateButtons();
}

// --- The SiteView of the session ------------------------------------------------------

void SiteAssistantWindow::log(const QString& line) {
  // Appended, never rewritten: a long session stays quick.
  statusEdit->appendPlainText(line);
  // Keeps the newest line in view.
  statusEdit->verticalScrollBar()->setValue(statusEdit->verticalScrollBar()->maximum());
}

void SiteAssistantWindow::showTransfer(bool on) {
  // serveEvents and closeEvent both read this flag.
  m_transferring = on;
  pnlStatus->setCurrentWidget(on ? pnlProgress : static_cast<QWidget*>(statusEdit));
  // While a file moves only Cancel (and Close, which cancels) take input.
  for (QWidget* w : std::initializer_list<QWidget*>{localGroup, remoteGroup, putFileButton, getFileButton, connectButton,
                                                    webRootButton, defineSitesButton, sitesCombo, addressEdit, userNameEdit,
                                                    passwordEdit, stripWebrootCheckBox, convertToLowerCheckBox,
                                                    hideDotFilesCheckBox, textRadioButton, binaryRadioButton, autoRadioButton})
    w->setEnabled(!on);
  if (on) {
    // The bar stays hidden until setPercent decides to show it.
    prgBar->setVisible(false);
    percentLabel->setText(QStringLiteral("0%"));
  } else {
    // Restores the remote buttons from the current state, since the connection may have dropped
    // during the transfer.
    setConnectedButtons(m_connected);
  }
}

void SiteAssistantWindow::setBytesText(const QString& text) { bytesLabel->setFullText(text); }

void SiteAssistantWindow::setPercent(int percent) {
  // A negative value resets the display to 0% with no bar.
  if (percent < 0) {
    prgBar->setVisible(false);
    prgBar->setValue(0);
    percentLabel->setText(QStringLiteral("0%"));
    return;
  }
  // The bar appears early in a transfer; a file that is nearly done at the
  // first report goes without it.
  if (prgBar->isHidden() && percent < 35) prgBar->setVisible(true);
  prgBar->setValue(percent);
  percentLabel->setText(QString::number(percent) + QLatin1Char('%'));
}

void SiteAssistantWindow::setBusy(bool busy) {
  // Calls nest. Each busy call pushes a wait cursor and each idle call pops one, so the calls must
  // come in pairs. A positive m_calls means a client call is still running.
  m_calls += busy ? 1 : -1;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void SiteAssistantWindow::serveEvents() {
  // Only the display, and Cancel or Disconnect: input to the rest of the
  // window waits (those controls are disabled meanwhile).
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The second pass also admits user input, so a click on Cancel or Disconnect is handled inside
  // the blocking call.
  if (m_transferring || m_connecting) QApplication::processEvents();
}

void SiteAssistantWindow::fillPane(QTreeWidget* list, const QVector<SiteEntry>& entries) {
  // The icons are made once per process, from the style of the first window that fills a pane.
  static const QIcon dir = style()->standardIcon(QStyle::SP_DirIcon);
  static const QIcon file = style()->standardIcon(QStyle::SP_FileIcon);
  static const QIcon drive = style()->standardIcon(QStyle::SP_DriveHDIcon);
  static const QIcon link = style()->standardIcon(QStyle::SP_DirLinkIcon);
  // Repainting is held back while the list is cleared and refilled in one batch.
  list->setUpdatesEnabled(false);
  list->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(entries.size());
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const SiteEntry& e = entries.at(i);
    auto* item = new QTreeWidgetItem(QStringList{e.name});
    // Stores the entry's index in the vector the list was filled from. selectedEntries maps back
    // through it, so the list must be refilled whenever that vector changes.
    item->setData(0, Qt::UserRole, int(i));
    // A non-file, non-drive entry gets the link icon when it is flagged as a link, and the folder
    // icon otherwise.
    item->setIcon(0, e.kind == SiteEntryKind::Drive ? drive
                     : e.kind == SiteEntryKind::File ? file
                     : e.link                         ? link
                                                      : dir);
    items << item;
  }
  list->addTopLevelItems(items);
  list->setUpdatesEnabled(true);
}

void SiteAssistantWindow::localListed() {
  localPathEdit->setText(m_session.localDirectory());
  fillPane(localFilesList, m_session.localEntries());
  updateButtons();
}

void SiteAssistantWindow::remoteListed() {
  // The path is left blank when the window is disconnected and nothing is listed, for example
  // after clearRemote.
  remotePathEdit->setText(m_session.remoteEntries().isEmpty() && !m_connected ? QString()
                                                                             : m_session.remoteDirectory());
  fillPane(remoteFilesList, m_session.remoteEntries());
  updateButtons();
}

void SiteAssistantWindow::listRemoteShown() {
  // Set before the listing so the target shows while it runs, then set again to the directory the
  // session actually ended in.
  remotePathEdit->setText(m_session.remoteDirectory());
  m_session.listRemote();
  remotePathEdit->setText(m_session.remoteDirectory());
}

QVector<SiteEntry> SiteAssistantWindow::selectedEntries(QTreeWidget* list, const QVector<SiteEntry>& entries) const {
  QVector<SiteEntry> chosen;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list->topLevelItem(i);
    const int index = item->data(0, Qt::UserRole).toInt();
    // Items whose stored index no longer fits the vector are skipped.
    if (item->isSelected() && index >= 0 && index < entries.size()) chosen << entries.at(index);
  }
  return chosen;
}

void SiteAssistantWindow::updateButtons() {
  // change becomes true as soon as one chosen entry is not a drive. Rename, Delete and the arrow
  // need such an entry; ChDir needs only the pane to be enabled.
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
  apply(selectedEntries(localFilesList, m_session.localEntries()), localButtons, putFileButton, true);
  apply(selectedEntries(remoteFilesList, m_session.remoteEntries()), remoteButtons, getFileButton, m_connected);
  // Runs after apply, which saw only the local pane's flag; uploading also needs a connection.
  putFileButton->setEnabled(putFileButton->isEnabled() && m_connected);
}

// --- Options --------------------------------------------------------------------------

void SiteAssistantWindow::optionsChanged() {
  SiteAssistantOptions& o = m_session.options;
  // Compared before assignment so that the remote side is relisted only when the dot-file choice
  // really changed.
  const bool hideChanged = o.hideDotFiles != hideDotFilesCheckBox->isChecked();
  o.stripWebRoot = stripWebrootCheckBox->isChecked();
  o.lowerCase = convertToLowerCheckBox->isChecked();
  o.hideDotFiles = hideDotFilesCheckBox->isChecked();
  o.mode = textRadioButton->isChecked() ? PublishMode::Text : binaryRadioButton->isChecked() ? PublishMode::Binary : PublishMode::Auto;
  // Every change is saved at once, not only when the window closes.
  rememberOptions();
  if (hideChanged && m_connected) m_session.listRemote();
}

void SiteAssistantWindow::rememberOptions() {
  m_program.state<SiteAssistantState>().options = m_session.options;
  setForceLowerCaseSetting(m_program, m_session.options.lowerCase);
}

// --- Panes ----------------------------------------------------------------------------

bool SiteAssistantWindow::confirmDelete(const QVector<SiteEntry>& entries, bool remote) {
  // Every delete asks, naming what goes: a file deleted cannot be brought back.
  const QString question = deleteQuestion(entries, remote);
  // An empty question means there is nothing to delete, and the answer counts as No.
  if (question.isEmpty()) return false;
  return m_program.prompter().message(question, QString::fromLatin1(ProductName), MsgIcon::Question,
                                      MsgButtons::YesNo) == MsgResult::Yes;
}

void SiteAssistantWindow::localButton(PaneButton which) {
  const QVector<SiteEntry> chosen = selectedEntries(localFilesList, m_session.localEntries());
  Prompter& ask = m_program.prompter();
  switch (which) {
    case UpDir:
      if (m_session.changeLocalDirectory(QStringLiteral(".."))) m_session.listLocal();
      break;
    case ChDir: {
      // The first selected entry that is not a file (a directory or a drive) is entered, and any
      // others are ignored. With none selected, the user is asked for a name.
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
      // A cancelled or blank name makes nothing.
      if (!name || name->trimmed().isEmpty()) return;
      m_session.makeLocalDirectory(name->trimmed());
      m_session.listLocal();
      break;
    }
    case Delete:
      if (!chosen.isEmpty() && confirmDelete(chosen, false)) m_session.deleteLocalEntries(chosen);
      break;
    case Rename:
      for (const SiteEntry& e : chosen) {
        // Drives are skipped and each other entry gets its own prompt. A cancelled or blank answer
        // skips that entry. The first failed rename stops the loop, and the pane is relisted in
        // every case.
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

void SiteAssistantWindow::remoteButton(PaneButton which) {
  // Remote actions run only while connected, and the window checks for a dropped link afterwards.
  if (!m_connected) return;
  remoteOperation(which);
  followConnection();
}

void SiteAssistantWindow::remoteOperation(PaneButton which) {
  const QVector<SiteEntry> chosen = selectedEntries(remoteFilesList, m_session.remoteEntries());
  Prompter& ask = m_program.prompter();
  switch (which) {
    case UpDir:
      if (m_session.changeRemoteDirectory(QStringLiteral(".."))) listRemoteShown();
      break;
    case ChDir: {
      for (const SiteEntry& e : chosen) {
        // Only Directory entries are entered here; files and drives are passed over.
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
      // Backslashes become slashes, so "a\b" is sent as "a/b".
      typed.replace(QLatin1Char('\\'), QLatin1Char('/'));
      if (m_session.makeRemoteDirectory(typed)) listRemoteShown();
      break;
    }
    case Delete:
      if (!chosen.isEmpty() && confirmDelete(chosen, true)) m_session.deleteRemoteEntries(chosen);
      break;
    case Rename:
      for (const SiteEntry& e : chosen) {
        const std::optional<QString> name =
            ask.input(QStringLiteral("Enter new name for ") + e.name, QStringLiteral("Rename File"), e.name);
        if (!name || name->trimmed().isEmpty() || e.kind != SiteEntryKind::File) continue;
        if (!m_session.renameRemote(e.name, *name)) break;
      }
      // Relisted whether or not the renames worked.
      listRemoteShown();
      break;
    case Refresh:
      listRemoteShown();
      break;
    default:
      break;
  }
}

void SiteAssistantWindow::putFiles() {
  const QVector<SiteEntry> chosen = selectedEntries(localFilesList, m_session.localEntries());
  if (!m_connected || chosen.isEmpty()) return;
  // The remote pane and the get arrow stay off for the upload. setConnectedButtons restores them
  // afterwards from the current state.
  for (QPushButton* b : remoteButtons) b->setEnabled(false);
  getFileButton->setEnabled(false);
  m_session.uploadEntries(chosen);
  setConnectedButtons(m_connected);
  followConnection();
}

void SiteAssistantWindow::getFiles() {
  const QVector<SiteEntry> chosen = selectedEntries(remoteFilesList, m_session.remoteEntries());
  if (!m_connected || chosen.isEmpty()) return;
  // The put arrow stays off for the download, and updateButtons restores it afterwards.
  putFileButton->setEnabled(false);
  m_session.downloadEntries(chosen);
  updateButtons();
  followConnection();
}

void SiteAssistantWindow::localDoubleClick() {
  m_session.startOperation();
  const QVector<SiteEntry> chosen = selectedEntries(localFilesList, m_session.localEntries());
  for (const SiteEntry& e : chosen) {
    // Files are uploaded one by one, only when connected, and the remote pane is relisted after
    // each success. The first non-file entry is entered, and the loop stops.
    if (e.kind == SiteEntryKind::File) {
      if (!m_connected) continue;
      if (m_session.uploadEntry(e.name)) m_session.listRemote();
      continue;
    }
    if (m_session.changeLocalDirectory(e.name)) m_session.listLocal();
    break;
  }
  followConnection();
}

void SiteAssistantWindow::remoteDoubleClick() {
  if (!m_connected) return;
  m_session.startOperation();
  const QVector<SiteEntry> chosen = selectedEntries(remoteFilesList, m_session.remoteEntries());
  bool fetched = false;
  for (const SiteEntry& e : chosen) {
    if (e.kind == SiteEntryKind::File) {
      // The download call sits left of ||, so it runs for every chosen file even after an earlier
      // one succeeded.
      fetched = m_session.downloadEntry(e.name) || fetched;
      continue;
    }
    if (m_session.changeRemoteDirectory(e.name)) listRemoteShown();
    break;
  }
  // The local pane is relisted once, after all downloads.
  if (fetched) m_session.listLocal();
  followConnection();
}

void SiteAssistantWindow::enterLocalPath() {
  if (m_session.changeLocalDirectory(localPathEdit->text().trimmed())) m_session.listLocal();
  // The edit is reset to the actual directory even when the change failed.
  localPathEdit->setText(m_session.localDirectory());
}

void SiteAssistantWindow::enterRemotePath() {
  if (!m_connected) return;
  if (m_session.changeRemoteDirectory(remotePathEdit->text().trimmed())) listRemoteShown();
  remotePathEdit->setText(m_session.remoteDirectory());
  followConnection();
}

void SiteAssistantWindow::setWebRootClicked() {
  // setWebRoot may change options.webRoot, so the session's copy is refreshed and the local pane
  // moves there.
  setWebRoot(m_program, m_steps);
  m_session.webRoot = m_program.options.webRoot;
  if (m_session.changeLocalDirectory(m_program.options.webRoot)) m_session.listLocal();
}

void SiteAssistantWindow::defineSitesClicked() {
  // The define-sites step may be absent. The sites are reread either way, the combo is rebuilt and
  // the current site is applied again.
  if (m_steps.defineSites) m_steps.defineSites();
  readSites(m_program);
  fillSites();
  const int index = currentSiteIndex(m_program.state<PublishState>());
  sitesCombo->setCurrentIndex(index);
  chooseSite(index);
}

void SiteAssistantWindow::cancelTransfer() { m_session.cancel(); }

// Escape goes through close, so closeEvent's checks apply to it as well.
void SiteAssistantWindow::reject() { close(); }

void SiteAssistantWindow::closeEvent(QCloseEvent* event) {
  if (m_connecting) m_client.cancel();
  if (m_transferring || m_connecting || m_calls > 0) {
    // Closing stops the call in progress; the window closes once it has returned.
    m_session.cancel();
    // The close is retried every 50 ms until the blocking call returns and the flags clear. The
    // cancels above make that return come quickly.
    event->ignore();
    QTimer::singleShot(50, this, &QWidget::close);
    return;
  }
  if (m_connected) {
    m_client.disconnect();
    m_connected = false;
  }
  // The options are saved on every accepted close.
  rememberOptions();
  event->accept();
}

}  // namespace vt
