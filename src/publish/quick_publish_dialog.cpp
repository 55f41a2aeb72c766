#include "publish/quick_publish_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "publish/publish_paths.h"
#include "publish/sites.h"
#include "publish/site_trust.h"
#include "settings/elided_label.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

QPushButton* button(const QString& caption, QWidget* parent, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

frmQuickPublish::frmQuickPublish(Program& program, const QString& source, const PublishingSteps& steps,
                                 QWidget* parent)
    : QDialog(parent), m_program(program), m_steps(steps), m_publisher(program, m_client, *this) {
  setObjectName(QStringLiteral("frmQuickPublish"));
  setWindowTitle(QStringLiteral("Quick Publish"));

  // Top bar.
  cmdClose = button(QStringLiteral("&Close"), this, "cmdClose");
  auto* hint = new QLabel(QStringLiteral("Click \"Publish\" to upload your file(s)"), this);
  cmdPublish = button(QStringLiteral("&Publish"), this, "cmdPublish");
  cmdPublish->setDefault(true);
  cmdResize = new QToolButton(this);
  cmdResize->setObjectName(QStringLiteral("cmdResize"));
  cmdResize->setArrowType(Qt::DownArrow);
  auto* top = new QHBoxLayout;
  top->addWidget(cmdClose);
  top->addWidget(hint, 1, Qt::AlignCenter);
  top->addWidget(cmdPublish);
  top->addWidget(cmdResize);

  // Source and destination, with the progress controls in their place during transfers.
  pnlSrc = new QWidget(this);
  pnlSrc->setObjectName(QStringLiteral("pnlSrc"));
  fraSource = new QGroupBox(QStringLiteral("Source File on Local Site"), pnlSrc);
  txtSourceFile = new QLineEdit(fraSource);
  txtSourceFile->setObjectName(QStringLiteral("txtSourceFile"));
  cmdBrowse = button(QStringLiteral("&Browse..."), fraSource, "cmdBrowse");
  auto* sourceLayout = new QHBoxLayout(fraSource);
  sourceLayout->addWidget(txtSourceFile, 1);
  sourceLayout->addWidget(cmdBrowse);
  fraDest = new QGroupBox(QStringLiteral("Destination File on Remote Site"), pnlSrc);
  txtDestFile = new QLineEdit(fraDest);
  txtDestFile->setObjectName(QStringLiteral("txtDestFile"));
  lstSites = new QComboBox(fraDest);
  lstSites->setObjectName(QStringLiteral("lstSites"));
  lstSites->setMinimumContentsLength(14);
  lstSites->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* destLayout = new QHBoxLayout(fraDest);
  destLayout->addWidget(txtDestFile, 1);
  destLayout->addWidget(new QLabel(QStringLiteral("on"), fraDest));
  destLayout->addWidget(lstSites);

  pnlProgress = new QWidget(pnlSrc);
  prgBar = new QProgressBar(pnlProgress);
  prgBar->setObjectName(QStringLiteral("prgBar"));
  prgBar->setRange(0, 100);
  prgBar->setTextVisible(false);
  lblPercent = new QLabel(QStringLiteral("0%"), pnlProgress);
  lblPercent->setObjectName(QStringLiteral("lblPercent"));
  lblPercent->setMinimumWidth(lblPercent->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
  // A long file name is shortened in the middle; the window never grows for it.
  lblBytes = new ElidedLabel(pnlProgress);
  lblBytes->setObjectName(QStringLiteral("lblBytes"));
  cmdCancelXfer = button(QStringLiteral("C&ancel"), pnlProgress, "cmdCancelXfer");
  auto* progressLayout = new QGridLayout(pnlProgress);
  progressLayout->setContentsMargins(0, 0, 0, 0);
  progressLayout->addWidget(lblBytes, 0, 0, 1, 3);
  progressLayout->addWidget(prgBar, 1, 0);
  progressLayout->addWidget(lblPercent, 1, 1);
  progressLayout->addWidget(cmdCancelXfer, 1, 2);
  auto* srcLayout = new QVBoxLayout(pnlSrc);
  srcLayout->setContentsMargins(0, 0, 0, 0);
  srcLayout->addWidget(fraSource);
  srcLayout->addWidget(pnlProgress);
  srcLayout->addWidget(fraDest);

  // Options.
  pnlOptions = new QGroupBox(this);
  pnlOptions->setObjectName(QStringLiteral("pnlOptions"));
  chkStripWebroot = new QCheckBox(QStringLiteral("&Strip web root on upload"), pnlOptions);
  chkConvertToLower = new QCheckBox(QStringLiteral("&Force lower case file names"), pnlOptions);
  chkUseFullPath = new QCheckBox(QStringLiteral("&Use full path"), pnlOptions);
  chkShowAllFiles = new QCheckBox(QStringLiteral("Show &referenced files"), pnlOptions);
  optText = new QRadioButton(QStringLiteral("&Text"), pnlOptions);
  optBinary = new QRadioButton(QStringLiteral("&Binary"), pnlOptions);
  optAuto = new QRadioButton(QStringLiteral("&Auto"), pnlOptions);
  auto* modes = new QButtonGroup(this);
  modes->addButton(optText, int(PublishMode::Text));
  modes->addButton(optBinary, int(PublishMode::Binary));
  modes->addButton(optAuto, int(PublishMode::Auto));
  cmdWebRoot = button(QStringLiteral("&Local web root..."), pnlOptions, "cmdWebRoot");
  cmdDefineSites = button(QStringLiteral("&Define sites..."), pnlOptions, "cmdDefineSites");
  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(new QLabel(QStringLiteral("Mode:"), pnlOptions));
  modeRow->addWidget(optText);
  modeRow->addWidget(optBinary);
  modeRow->addWidget(optAuto);
  modeRow->addStretch();
  auto* optionsLayout = new QGridLayout(pnlOptions);
  optionsLayout->addWidget(chkStripWebroot, 0, 0);
  optionsLayout->addWidget(chkConvertToLower, 1, 0);
  optionsLayout->addWidget(chkUseFullPath, 2, 0);
  optionsLayout->addWidget(chkShowAllFiles, 3, 0);
  optionsLayout->addLayout(modeRow, 0, 1);
  optionsLayout->addWidget(cmdWebRoot, 2, 1);
  optionsLayout->addWidget(cmdDefineSites, 3, 1);

  // Referenced files.
  pnlFiles = new QGroupBox(QStringLiteral("Files referenced in your documents"), this);
  pnlFiles->setObjectName(QStringLiteral("pnlFiles"));
  lstRfiles = new QListWidget(pnlFiles);
  lstRfiles->setObjectName(QStringLiteral("lstRfiles"));
  lstRfiles->setSelectionMode(QAbstractItemView::MultiSelection);
  lstRfiles->setMinimumHeight(110);
  cmdSelectAll = button(QStringLiteral("&Select All"), pnlFiles, "cmdSelectAll");
  cmdDeselectAll = button(QStringLiteral("&Deselect All"), pnlFiles, "cmdDeselectAll");
  cmdCancelSearch = button(QStringLiteral("&Cancel"), pnlFiles, "cmdCancelSearch");
  cmdCancelSearch->setEnabled(false);  // the search is one pass; it only runs while a page is scanned
  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(cmdSelectAll);
  fileButtons->addWidget(cmdDeselectAll);
  fileButtons->addWidget(cmdCancelSearch);
  fileButtons->addStretch();
  auto* filesLayout = new QHBoxLayout(pnlFiles);
  filesLayout->addWidget(lstRfiles, 1);
  filesLayout->addLayout(fileButtons);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addLayout(top);
  layout->addWidget(pnlSrc);
  layout->addWidget(pnlOptions);
  layout->addWidget(pnlFiles, 1);
  setMinimumWidth(560);

  // Options restored; the referenced files follow the program's setting.
  const QuickPublishOptions& options = program.state<PublishState>().quickPublish;
  chkStripWebroot->setChecked(options.stripWebRoot);
  chkConvertToLower->setChecked(ForceLowerCaseSetting(program));
  chkUseFullPath->setChecked(options.fullPath);
  modes->button(int(options.mode))->setChecked(true);
  chkShowAllFiles->setChecked(program.Options.ShowAllFiles);
  pnlFiles->setVisible(program.Options.ShowAllFiles);
  pnlProgress->hide();
  setExpanded(options.expanded);

  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdPublish, &QPushButton::clicked, this, &frmQuickPublish::publish);
  connect(cmdResize, &QToolButton::clicked, this, [this] { setExpanded(!pnlOptions->isVisible()); });
  connect(cmdBrowse, &QPushButton::clicked, this, &frmQuickPublish::browse);
  connect(cmdCancelXfer, &QPushButton::clicked, this, &frmQuickPublish::cancelTransfer);
  connect(lstSites, &QComboBox::activated, this, &frmQuickPublish::chooseSite);
  connect(txtSourceFile, &QLineEdit::textEdited, this, [this] { recomputeDestination(); });
  for (QCheckBox* box : {chkConvertToLower, chkUseFullPath})
    connect(box, &QCheckBox::toggled, this, [this] { recomputeDestination(); });
  connect(chkConvertToLower, &QCheckBox::toggled, this,
          [this](bool on) { SetForceLowerCaseSetting(m_program, on); });
  connect(chkShowAllFiles, &QCheckBox::toggled, this, [this](bool on) {
    m_program.Options.ShowAllFiles = on;
    pnlFiles->setVisible(on);
    fitHeight();
  });
  connect(cmdWebRoot, &QPushButton::clicked, this, [this] {
    SetWebRoot(m_program, m_steps);
    m_publisher.webRoot = m_program.Options.WebRoot;
    recomputeDestination();
  });
  connect(cmdDefineSites, &QPushButton::clicked, this, [this] {
    if (m_steps.defineSites) m_steps.defineSites();
    ReadSites(m_program);
    lstSites->clear();
    for (const SiteDefinition& site : m_program.state<PublishState>().sites) lstSites->addItem(site.name.trimmed());
    chooseSite(CurrentSiteIndex(m_program.state<PublishState>()));
  });
  connect(lstRfiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (m_transferring || !(item->flags() & Qt::ItemIsSelectable)) return;
    txtSourceFile->setText(item->text());
    item->setSelected(false);
    recomputeDestination();
  });
  auto selectAll = [this](bool on) {
    const int scroll = lstRfiles->verticalScrollBar()->value();
    for (int i = 0; i < lstRfiles->count(); ++i)
      if (lstRfiles->item(i)->flags() & Qt::ItemIsSelectable) lstRfiles->item(i)->setSelected(on);
    lstRfiles->verticalScrollBar()->setValue(scroll);
  };
  connect(cmdSelectAll, &QPushButton::clicked, this, [selectAll] { selectAll(true); });
  connect(cmdDeselectAll, &QPushButton::clicked, this, [selectAll] { selectAll(false); });

  // Sites, source, destination, references.
  ReadSites(program);
  PublishState& state = program.state<PublishState>();
  for (const SiteDefinition& site : state.sites) lstSites->addItem(site.name.trimmed());
  const int current = CurrentSiteIndex(state);
  lstSites->setCurrentIndex(current);
  takeSiteValues();
  txtSourceFile->setText(source);
  recomputeDestination();
  FindReferencedFiles();
  m_client.setSetting(15);
  applyToolTips(program.Options.ToolTips);
  cmdPublish->setFocus();
}

frmQuickPublish::~frmQuickPublish() {
  while (m_busyDepth > 0) setBusy(false);
}

void frmQuickPublish::applyToolTips(bool on) {
  auto tip = [on](QWidget* w, const char* text) { w->setToolTip(on ? QString::fromLatin1(text) : QString()); };
  tip(lstRfiles, "Select files to upload with your document");
  tip(cmdSelectAll, "Select all files in list");
  tip(cmdDeselectAll, "Deselect all files");
  tip(cmdCancelSearch, "Cancel referenced file search");
}

QString frmQuickPublish::RemotePathFor(const QString& localPath) const {
  return vt::RemotePathFor(localPath, m_program.Options.WebRoot, m_publisher.connection().sitePrefix,
                           chkConvertToLower->isChecked(), chkUseFullPath->isChecked());
}

void frmQuickPublish::recomputeDestination() {
  const QString source = txtSourceFile->text().trimmed();
  txtDestFile->setText(source.isEmpty() ? QString() : RemotePathFor(source));
}

void frmQuickPublish::FindReferencedFiles() {
  const ReferencedFiles found =
      vt::FindReferencedFilesOfPage(txtSourceFile->text().trimmed(), m_program.Options.WebRoot);
  QSet<QString> listed;
  for (int i = 0; i < lstRfiles->count(); ++i) listed.insert(lstRfiles->item(i)->text());
  for (const QString& file : found.files)
    if (!listed.contains(file)) {
      lstRfiles->addItem(file);
      listed.insert(file);
    }
  // Shown so the user knows, but never selectable: they are not published.
  for (const RefusedReference& refused : found.refused) {
    if (listed.contains(refused.path)) continue;
    auto* item = new QListWidgetItem(refused.path, lstRfiles);
    item->setFlags(Qt::ItemIsEnabled);
    item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    item->setToolTip(QStringLiteral("Not published: ") + refused.reason);
    listed.insert(refused.path);
  }
}

void frmQuickPublish::takeSiteValues() {
  const PublishState& state = m_program.state<PublishState>();
  const int index = lstSites->currentIndex();
  if (index >= 0 && index < state.sites.size()) m_publisher.setConnection(ConnectionFor(state.sites[index]));
}

void frmQuickPublish::chooseSite(int index) {
  if (m_transferring) return;
  if (m_client.connected()) m_publisher.disconnect();
  PublishState& state = m_program.state<PublishState>();
  state.currentSite = index;
  CurrentSiteIndex(state);
  if (lstSites->currentIndex() != state.currentSite) lstSites->setCurrentIndex(state.currentSite);
  takeSiteValues();
  recomputeDestination();
  cmdPublish->setFocus();
}

void frmQuickPublish::browse() {
  const QString file = PickHtmlFile(m_program);
  if (file.isEmpty()) return;
  txtSourceFile->setText(file);
  recomputeDestination();
  lstRfiles->clear();
  FindReferencedFiles();
}

bool frmQuickPublish::siteComplete() const {
  const PublishState& state = m_program.state<PublishState>();
  const int index = lstSites->currentIndex();
  if (index < 0 || index >= state.sites.size()) return false;
  const SiteDefinition& site = state.sites[index];
  // A site that does not save its password asks for it when connecting.
  return !site.address.trimmed().isEmpty() && !site.userName.trimmed().isEmpty() &&
         (!site.password.trimmed().isEmpty() || !site.savePassword);
}

void frmQuickPublish::warn(const QString& text) {
  m_program.prompter().message(text, QString::fromLatin1(BoxTitle), MsgIcon::Exclamation, MsgButtons::OK);
}

void frmQuickPublish::publish() {
  // 1. During a connection attempt the button stops it.
  if (m_connecting) {
    m_publisher.cancel();
    m_publisher.disconnect();
    return;
  }
  PublishState& state = m_program.state<PublishState>();
  // 2. The site.
  if (!m_client.connected() && !siteComplete()) {
    if (state.sites.size() == 1 && state.sites.first().name.trimmed() == QLatin1String("<Unnamed>"))
      warn(QStringLiteral("You haven't defined any sites yet. Before proceeding,\r\n"
                          "you should define one or more sites using the button\r\n"
                          "\"Define sites\" in the drop down portion of this window."));
    else
      warn(QStringLiteral("The site you have selected is incomplete. Each site must have\r\n"
                          "a site address, username, and password defined for it. Use the\r\n"
                          "\"Define sites\" button in the drop down portion of this window\r\n"
                          "to edit your list of sites."));
    return;
  }
  // 3. Source and destination.
  const QString source = txtSourceFile->text().trimmed();
  const QString dest = txtDestFile->text().trimmed();
  if (source.isEmpty()) return warn(QStringLiteral("You must supply a source file"));
  if (dest.isEmpty()) return warn(QStringLiteral("You must supply a destination file"));
  if (!QFileInfo(source).isFile()) return warn(QStringLiteral("Cannot open source file"));

  // 4. Busy: from here on only Cancel and Close take input.
  m_transferring = true;
  setBusy(true);
  setControlsEnabled(false);
  pnlProgress->show();
  lblBytes->show();
  lblPercent->hide();
  prgBar->hide();
  cmdCancelXfer->hide();
  auto restore = [this] {
    endTransferDisplay();
    setBusy(false);
    m_transferring = false;
  };

  // 5. Connect. The site is copied: nothing the window does meanwhile can
  // change it under the transfer.
  if (!m_client.connected()) {
    const int index = lstSites->currentIndex();
    const SiteDefinition site = state.sites.value(index);
    SiteConnection connection = m_publisher.connection();
    bool asked = false;
    if (connection.password.isEmpty()) {
      const std::optional<QString> typed = m_program.prompter().input(
          QStringLiteral("Password for ") + connection.userName + QStringLiteral(" on ") + connection.address +
              QLatin1Char(':'),
          QString::fromLatin1(BoxTitle), QString(), true);
      if (!typed || typed->isEmpty()) return restore();
      connection.password = *typed;
      m_publisher.setConnection(connection);
      asked = true;
    }
    m_connecting = true;
    cmdPublish->setText(QStringLiteral("&Disconnect"));
    cmdPublish->setEnabled(true);
    fraSource->hide();
    setBytesText(QStringLiteral("Connecting to remote site, one moment please..."));
    m_client.setRequireTls(RequireTlsSetting(m_program));
    const bool connected = connectToSite(site, connection);
    m_connecting = false;
    if (!connected) {
      if (asked) m_publisher.setConnection(ConnectionFor(site));  // a wrong password is not kept
      if (!m_closePending && m_publisher.lastConnectResult() != FtpCancelled)
        warn(WithReason(QStringLiteral("Cannot connect to remote site"), m_client.lastError()));
      cmdPublish->setText(QStringLiteral("&Publish"));
      restore();
      if (m_closePending) close();
      return;
    }
    if (asked && index >= 0 && index < state.sites.size()) {
      // Kept for the run only.
      state.sites[index].password = connection.password;
      state.sessionPasswords.insert(SessionPasswordKey(site), connection.password);
    }
  }

  // 6. The transfer display.
  cmdPublish->setText(QStringLiteral("&Publish"));
  cmdPublish->setEnabled(false);
  cmdCancelXfer->show();
  lblBytes->show();
  lblPercent->show();

  // 7, 8. The page, then the selected referenced files.
  m_publisher.mode = optText->isChecked() ? PublishMode::Text
                     : optBinary->isChecked() ? PublishMode::Binary
                                              : PublishMode::Auto;
  m_publisher.stripWebRoot = chkStripWebroot->isChecked();
  m_publisher.lowerCase = chkConvertToLower->isChecked();
  m_publisher.fullPath = chkUseFullPath->isChecked();
  m_publisher.webRoot = m_program.Options.WebRoot;
  m_publisher.startRun();
  QList<QListWidgetItem*> selected;
  QStringList references;
  for (int i = 0; i < lstRfiles->count(); ++i)
    if (lstRfiles->item(i)->isSelected() && (lstRfiles->item(i)->flags() & Qt::ItemIsSelectable)) {
      selected << lstRfiles->item(i);
      references << lstRfiles->item(i)->text();
    }
  const bool all = m_publisher.PublishFiles(
      source, dest, references, [&](int index) { selected[index]->setSelected(false); },
      [&](int index, const QString& remote) {
        txtSourceFile->setText(references[index]);
        txtDestFile->setText(remote);
      });
  txtSourceFile->setText(source);
  txtDestFile->setText(dest);

  // 9. Back to normal; the window closes when everything arrived.
  restore();
  if (all || m_closePending) close();
}

bool frmQuickPublish::connectToSite(const SiteDefinition& site, const SiteConnection& connection) {
  if (m_publisher.connect()) return true;
  // A certificate that does not verify: the user may trust its key for this site.
  if (m_publisher.lastConnectResult() != FtpCertificate || m_closePending) return false;
  if (!AskToTrustServerKey(m_program, site.name, connection.address, m_client.refusedCertificate())) return false;
  setBytesText(QStringLiteral("Connecting to remote site, one moment please..."));
  return m_publisher.connect();
}

void frmQuickPublish::setControlsEnabled(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{lstSites, cmdBrowse, txtSourceFile, txtDestFile, cmdResize,
                                                    chkStripWebroot, chkConvertToLower, chkUseFullPath,
                                                    chkShowAllFiles, optText, optBinary, optAuto, cmdWebRoot,
                                                    cmdDefineSites, lstRfiles, cmdSelectAll, cmdDeselectAll})
    w->setEnabled(on);
  cmdPublish->setEnabled(on);
}

void frmQuickPublish::endTransferDisplay() {
  pnlProgress->hide();
  prgBar->hide();
  fraSource->show();
  setControlsEnabled(true);
  cmdClose->setEnabled(true);
  cmdPublish->setText(QStringLiteral("&Publish"));
  fitHeight();
}

void frmQuickPublish::cancelTransfer() {
  m_publisher.cancel();
  lblBytes->setFullText(QStringLiteral("Cancel requested, one moment please..."));
}

void frmQuickPublish::setBytesText(const QString& text) { lblBytes->setFullText(text); }

void frmQuickPublish::setPercent(int percent) {
  if (percent < 0) {
    prgBar->setValue(0);
    lblPercent->setText(QStringLiteral("0%"));
    m_fileClock.start();
    return;
  }
  // Shown for a transfer that is not over at once; a file that takes longer
  // than a moment shows it too, however far the first report already is.
  if (prgBar->isHidden() && percent < 100 && (percent < 35 || m_fileClock.elapsed() > 300)) prgBar->show();
  prgBar->setValue(percent);
  lblPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

void frmQuickPublish::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_busyDepth;
  } else if (m_busyDepth > 0) {
    QApplication::restoreOverrideCursor();
    --m_busyDepth;
  }
}

void frmQuickPublish::holdMessage(int milliseconds) {
  QEventLoop wait;
  QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
  wait.exec();
}

void frmQuickPublish::serveEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

void frmQuickPublish::rememberOptions() {
  QuickPublishOptions& options = m_program.state<PublishState>().quickPublish;
  options.stripWebRoot = chkStripWebroot->isChecked();
  SetForceLowerCaseSetting(m_program, chkConvertToLower->isChecked());
  options.fullPath = chkUseFullPath->isChecked();
  options.mode = optText->isChecked() ? PublishMode::Text
                 : optBinary->isChecked() ? PublishMode::Binary
                                          : PublishMode::Auto;
  options.expanded = pnlOptions->isVisible();
  m_program.Options.ShowAllFiles = chkShowAllFiles->isChecked();
}

void frmQuickPublish::setExpanded(bool expanded) {
  pnlOptions->setVisible(expanded);
  cmdResize->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
  fitHeight();
}

void frmQuickPublish::fitHeight() {
  // The window's height follows the panels shown.
  if (layout()) layout()->activate();
  resize(width(), minimumSizeHint().height());
}

void frmQuickPublish::reject() { close(); }

void frmQuickPublish::closeEvent(QCloseEvent* event) {
  if (m_transferring) {
    // The transfer ends first; the window closes when it has.
    m_closePending = true;
    m_publisher.cancel();
    event->ignore();
    return;
  }
  rememberOptions();
  if (m_client.connected()) m_publisher.disconnect();
  event->accept();
}

frmQuickPublish* ShowQuickPublish(Program& program, const QString& source, const PublishingSteps& steps,
                                  QWidget* parent) {
  auto* window = new frmQuickPublish(program, source, steps, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  CenterOnScreen(window);
  window->show();
  return window;
}

}  // namespace vt
