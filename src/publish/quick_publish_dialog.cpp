/*
 * Quick Publish is a non-modal window that uploads one page, then the referenced files the user
 * selects, to the site picked in the combo. It owns an FtpClient and a Publisher, and it is also
 * the Publisher's PublishView, so transfer reports come back through setBytesText, setPercent,
 * setBusy, holdMessage and serveEvents. The constructor builds the panels, restores the saved
 * options, fills the site list, computes the destination and scans the page for references.
 * publish() checks its input, connects (asking for a password or for key trust when needed) and
 * calls publishFiles. m_transferring, m_connecting and m_closePending let Cancel, the site combo
 * and closing work with a run that is in progress; the options are saved back when the window
 * closes.
 */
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

// Each button is made non-autodefault, so the focused button does not take Enter; Publish, made
// default on its own, is the only one that reacts to it.
QPushButton* button(const QString& caption, QWidget* parent, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The publisher gets the dialog's own client and the dialog as its view, so every transfer report
// lands in this window's label and bar.
QuickPublishDialog::QuickPublishDialog(Program& program, const QString& source, const PublishingSteps& steps,
                                 QWidget* parent)
    : QDialog(parent), m_program(program), m_steps(steps), m_publisher(program, m_client, *this) {
  setObjectName(QStringLiteral("QuickPublishDialog"));
  setWindowTitle(QStringLiteral("Quick Publish"));

  // Top bar.
  closeButton = button(QStringLiteral("&Close"), this, "cmdClose");
  auto* hint = new QLabel(QStringLiteral("Click \"Publish\" to upload your file(s)"), this);
  publishButton = button(QStringLiteral("&Publish"), this, "cmdPublish");
  publishButton->setDefault(true);
  resizeButton = new QToolButton(this);
  resizeButton->setObjectName(QStringLiteral("ToggleLowerToolBar"));
  resizeButton->setArrowType(Qt::DownArrow);
  auto* top = new QHBoxLayout;
  top->addWidget(closeButton);
  top->addWidget(hint, 1, Qt::AlignCenter);
  top->addWidget(publishButton);
  top->addWidget(resizeButton);

  // Source and destination, with the progress controls in their place during transfers.
  pnlSrc = new QWidget(this);
  pnlSrc->setObjectName(QStringLiteral("pnlSrc"));
  sourceGroup = new QGroupBox(QStringLiteral("Source File on Local Site"), pnlSrc);
  sourceFileEdit = new QLineEdit(sourceGroup);
  sourceFileEdit->setObjectName(QStringLiteral("sourceFileEdit"));
  browseButton = button(QStringLiteral("&Browse..."), sourceGroup, "cmdBrowse");
  auto* sourceLayout = new QHBoxLayout(sourceGroup);
  sourceLayout->addWidget(sourceFileEdit, 1);
  sourceLayout->addWidget(browseButton);
  destGroup = new QGroupBox(QStringLiteral("Destination File on Remote Site"), pnlSrc);
  destFileEdit = new QLineEdit(destGroup);
  destFileEdit->setObjectName(QStringLiteral("destFileEdit"));
  sitesCombo = new QComboBox(destGroup);
  sitesCombo->setObjectName(QStringLiteral("sitesCombo"));
  sitesCombo->setMinimumContentsLength(14);
  sitesCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* destLayout = new QHBoxLayout(destGroup);
  destLayout->addWidget(destFileEdit, 1);
  destLayout->addWidget(new QLabel(QStringLiteral("on"), destGroup));
  destLayout->addWidget(sitesCombo);

  // The progress panel sits between the source and destination groups; during a transfer the
  // source group is hidden and this panel takes its place.
  pnlProgress = new QWidget(pnlSrc);
  prgBar = new QProgressBar(pnlProgress);
  prgBar->setObjectName(QStringLiteral("prgBar"));
  prgBar->setRange(0, 100);
  prgBar->setTextVisible(false);
  percentLabel = new QLabel(QStringLiteral("0%"), pnlProgress);
  percentLabel->setObjectName(QStringLiteral("percentLabel"));
  // The width of the widest text, "100%", plus a small margin is reserved, so the row does not
  // shift as the percentage changes.
  percentLabel->setMinimumWidth(percentLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
  // A long file name is shortened in the middle; the window never grows for it.
  bytesLabel = new ElidedLabel(pnlProgress);
  bytesLabel->setObjectName(QStringLiteral("bytesLabel"));
  cancelXferButton = button(QStringLiteral("C&ancel"), pnlProgress, "cmdCancelXfer");
  auto* progressLayout = new QGridLayout(pnlProgress);
  progressLayout->setContentsMargins(0, 0, 0, 0);
  progressLayout->addWidget(bytesLabel, 0, 0, 1, 3);
  progressLayout->addWidget(prgBar, 1, 0);
  progressLayout->addWidget(percentLabel, 1, 1);
  progressLayout->addWidget(cancelXferButton, 1, 2);
  auto* srcLayout = new QVBoxLayout(pnlSrc);
  srcLayout->setContentsMargins(0, 0, 0, 0);
  srcLayout->addWidget(sourceGroup);
  srcLayout->addWidget(pnlProgress);
  srcLayout->addWidget(destGroup);

  // Options.
  pnlOptions = new QGroupBox(this);
  pnlOptions->setObjectName(QStringLiteral("pnlOptions"));
  stripWebrootCheckBox = new QCheckBox(QStringLiteral("&Strip web root on upload"), pnlOptions);
  convertToLowerCheckBox = new QCheckBox(QStringLiteral("&Force lower case file names"), pnlOptions);
  useFullPathCheckBox = new QCheckBox(QStringLiteral("&Use full path"), pnlOptions);
  showAllFilesCheckBox = new QCheckBox(QStringLiteral("Show &referenced files"), pnlOptions);
  textRadioButton = new QRadioButton(QStringLiteral("&Text"), pnlOptions);
  binaryRadioButton = new QRadioButton(QStringLiteral("&Binary"), pnlOptions);
  autoRadioButton = new QRadioButton(QStringLiteral("&Auto"), pnlOptions);
  // Each radio button's id is the integer value of its PublishMode, so the saved mode selects its
  // button by id below.
  auto* modes = new QButtonGroup(this);
  modes->addButton(textRadioButton, int(PublishMode::Text));
  modes->addButton(binaryRadioButton, int(PublishMode::Binary));
  modes->addButton(autoRadioButton, int(PublishMode::Auto));
  webRootButton = button(QStringLiteral("&Local web root..."), pnlOptions, "cmdWebRoot");
  defineSitesButton = button(QStringLiteral("&Define sites..."), pnlOptions, "cmdDefineSites");
  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(new QLabel(QStringLiteral("Mode:"), pnlOptions));
  modeRow->addWidget(textRadioButton);
  modeRow->addWidget(binaryRadioButton);
  modeRow->addWidget(autoRadioButton);
  modeRow->addStretch();
  auto* optionsLayout = new QGridLayout(pnlOptions);
  optionsLayout->addWidget(stripWebrootCheckBox, 0, 0);
  optionsLayout->addWidget(convertToLowerCheckBox, 1, 0);
  optionsLayout->addWidget(useFullPathCheckBox, 2, 0);
  optionsLayout->addWidget(showAllFilesCheckBox, 3, 0);
  optionsLayout->addLayout(modeRow, 0, 1);
  optionsLayout->addWidget(webRootButton, 2, 1);
  optionsLayout->addWidget(defineSitesButton, 3, 1);

  // Referenced files.
  pnlFiles = new QGroupBox(QStringLiteral("Files referenced in your documents"), this);
  pnlFiles->setObjectName(QStringLiteral("pnlFiles"));
  rfilesList = new QListWidget(pnlFiles);
  rfilesList->setObjectName(QStringLiteral("rfilesList"));
  // MultiSelection makes each click toggle one file on its own; only selected, selectable entries
  // are sent by publish().
  rfilesList->setSelectionMode(QAbstractItemView::MultiSelection);
  rfilesList->setMinimumHeight(110);
  selectAllButton = button(QStringLiteral("&Select All"), pnlFiles, "cmdSelectAll");
  deselectAllButton = button(QStringLiteral("&Deselect All"), pnlFiles, "cmdDeselectAll");
  cancelSearchButton = button(QStringLiteral("&Cancel"), pnlFiles, "cmdCancelSearch");
  cancelSearchButton->setEnabled(false);  // the search is one pass; it only runs while a page is scanned
  auto* fileButtons = new QVBoxLayout;
  fileButtons->addWidget(selectAllButton);
  fileButtons->addWidget(deselectAllButton);
  fileButtons->addWidget(cancelSearchButton);
  fileButtons->addStretch();
  auto* filesLayout = new QHBoxLayout(pnlFiles);
  filesLayout->addWidget(rfilesList, 1);
  filesLayout->addLayout(fileButtons);

  auto* layout = new QVBoxLayout(this);
  // SetMinimumSize keeps the window at least as large as the layout needs; fitHeight relies on
  // this when panels appear or disappear.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  layout->addLayout(top);
  layout->addWidget(pnlSrc);
  layout->addWidget(pnlOptions);
  layout->addWidget(pnlFiles, 1);
  setMinimumWidth(560);

  // Options restored; the referenced files follow the program's setting.
  const QuickPublishOptions& options = program.state<PublishState>().quickPublish;
  stripWebrootCheckBox->setChecked(options.stripWebRoot);
  // The lower-case box follows a program-wide setting, not the Quick Publish options, and its
  // toggle handler writes that setting straight back.
  convertToLowerCheckBox->setChecked(forceLowerCaseSetting(program));
  useFullPathCheckBox->setChecked(options.fullPath);
  modes->button(int(options.mode))->setChecked(true);
  showAllFilesCheckBox->setChecked(program.options.showAllFiles);
  pnlFiles->setVisible(program.options.showAllFiles);
  pnlProgress->hide();
  setExpanded(options.expanded);

  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(publishButton, &QPushButton::clicked, this, &QuickPublishDialog::publish);
  connect(resizeButton, &QToolButton::clicked, this, [this] { setExpanded(!pnlOptions->isVisible()); });
  connect(browseButton, &QPushButton::clicked, this, &QuickPublishDialog::browse);
  connect(cancelXferButton, &QPushButton::clicked, this, &QuickPublishDialog::cancelTransfer);
  connect(sitesCombo, &QComboBox::activated, this, &QuickPublishDialog::chooseSite);
  // textEdited fires only for typing, not for setText, so every programmatic change to the source
  // recomputes the destination itself; typing does not rescan the references.
  connect(sourceFileEdit, &QLineEdit::textEdited, this, [this] { recomputeDestination(); });
  // Lower case and full path both change the remote path rule, so toggling either one refreshes
  // the destination.
  for (QCheckBox* box : {convertToLowerCheckBox, useFullPathCheckBox})
    connect(box, &QCheckBox::toggled, this, [this] { recomputeDestination(); });
  connect(convertToLowerCheckBox, &QCheckBox::toggled, this,
          [this](bool on) { setForceLowerCaseSetting(m_program, on); });
  connect(showAllFilesCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    m_program.options.showAllFiles = on;
    pnlFiles->setVisible(on);
    fitHeight();
  });
  // The dialog may change the program's web root; the publisher's copy and the destination are
  // refreshed from it, but the reference list is not rescanned.
  connect(webRootButton, &QPushButton::clicked, this, [this] {
    setWebRoot(m_program, m_steps);
    m_publisher.webRoot = m_program.options.webRoot;
    recomputeDestination();
  });
  // After the site editor, the definitions are read again and the combo rebuilt; chooseSite then
  // drops any open connection and takes the current site's values.
  connect(defineSitesButton, &QPushButton::clicked, this, [this] {
    if (m_steps.defineSites) m_steps.defineSites();
    readSites(m_program);
    sitesCombo->clear();
    for (const SiteDefinition& site : m_program.state<PublishState>().sites) sitesCombo->addItem(site.name.trimmed());
    chooseSite(currentSiteIndex(m_program.state<PublishState>()));
  });
  // A double click makes a listed file the source. It is ignored during a transfer and for refused
  // entries, and the file is deselected so it is not sent a second time as a reference.
  connect(rfilesList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (m_transferring || !(item->flags() & Qt::ItemIsSelectable)) return;
    sourceFileEdit->setText(item->text());
    item->setSelected(false);
    recomputeDestination();
  });
  // Changing the selection can scroll the list, so the scroll position is saved and restored. Only
  // selectable entries are touched, so refused files stay unselected.
  auto selectAll = [this](bool on) {
    const int scroll = rfilesList->verticalScrollBar()->value();
    for (int i = 0; i < rfilesList->count(); ++i)
      if (rfilesList->item(i)->flags() & Qt::ItemIsSelectable) rfilesList->item(i)->setSelected(on);
    rfilesList->verticalScrollBar()->setValue(scroll);
  };
  connect(selectAllButton, &QPushButton::clicked, this, [selectAll] { selectAll(true); });
  connect(deselectAllButton, &QPushButton::clicked, this, [selectAll] { selectAll(false); });

  // Sites, source, destination, references.
  readSites(program);
  PublishState& state = program.state<PublishState>();
  for (const SiteDefinition& site : state.sites) sitesCombo->addItem(site.name.trimmed());
  const int current = currentSiteIndex(state);
  sitesCombo->setCurrentIndex(current);
  // The site's values are taken before the destination is computed, because the remote path starts
  // with the site prefix.
  takeSiteValues();
  sourceFileEdit->setText(source);
  recomputeDestination();
  findReferencedFiles();
  m_client.setSetting(15);
  applyToolTips(program.options.toolTips);
  publishButton->setFocus();
}

// Each setBusy(true) pushed one override cursor; unwinding the count leaves none behind after the
// window is gone.
QuickPublishDialog::~QuickPublishDialog() {
  while (m_busyDepth > 0) setBusy(false);
}

void QuickPublishDialog::applyToolTips(bool on) {
  auto tip = [on](QWidget* w, const char* text) { w->setToolTip(on ? QString::fromLatin1(text) : QString()); };
  tip(rfilesList, "Select files to upload with your document");
  tip(selectAllButton, "Select all files in list");
  tip(deselectAllButton, "Deselect all files");
  tip(cancelSearchButton, "Cancel referenced file search");
}

// Uses the shared remote path rule with the current site's prefix. The window's check boxes, not
// the publisher's fields, decide the destination shown.
QString QuickPublishDialog::remotePathFor(const QString& localPath) const {
  return vt::remotePathFor(localPath, m_program.options.webRoot, m_publisher.connection().sitePrefix,
                           convertToLowerCheckBox->isChecked(), useFullPathCheckBox->isChecked());
}

void QuickPublishDialog::recomputeDestination() {
  const QString source = sourceFileEdit->text().trimmed();
  // An empty source gives an empty destination, which publish() then refuses.
  destFileEdit->setText(source.isEmpty() ? QString() : remotePathFor(source));
}

// Adds to the entries already listed and never duplicates a name, whether it was listed earlier as
// a file or as refused; browse clears the list first to get a fresh scan.
void QuickPublishDialog::findReferencedFiles() {
  const ReferencedFiles found =
      vt::findReferencedFilesOfPage(sourceFileEdit->text().trimmed(), m_program.options.webRoot);
  QSet<QString> listed;
  for (int i = 0; i < rfilesList->count(); ++i) listed.insert(rfilesList->item(i)->text());
  for (const QString& file : found.files)
    if (!listed.contains(file)) {
      rfilesList->addItem(file);
      listed.insert(file);
    }
  // Shown so the user knows, but never selectable: they are not published.
  for (const RefusedReference& refused : found.refused) {
    if (listed.contains(refused.path)) continue;
    auto* item = new QListWidgetItem(refused.path, rfilesList);
    // With only ItemIsEnabled the entry cannot be selected, so Select All, double click and the
    // publish loop all pass over it.
    item->setFlags(Qt::ItemIsEnabled);
    item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    item->setToolTip(QStringLiteral("Not published: ") + refused.reason);
    listed.insert(refused.path);
  }
}

void QuickPublishDialog::takeSiteValues() {
  const PublishState& state = m_program.state<PublishState>();
  const int index = sitesCombo->currentIndex();
  // An index outside the site list, for example when the combo is empty, keeps the previous
  // connection values.
  if (index >= 0 && index < state.sites.size()) m_publisher.setConnection(connectionFor(state.sites[index]));
}

// Ignored during a transfer. An open connection is closed so that the next publish connects to the
// newly chosen site; the combo is brought back in line with state.currentSite when the two differ.
void QuickPublishDialog::chooseSite(int index) {
  if (m_transferring) return;
  if (m_client.connected()) m_publisher.disconnect();
  PublishState& state = m_program.state<PublishState>();
  state.currentSite = index;
  currentSiteIndex(state);
  if (sitesCombo->currentIndex() != state.currentSite) sitesCombo->setCurrentIndex(state.currentSite);
  takeSiteValues();
  recomputeDestination();
  publishButton->setFocus();
}

void QuickPublishDialog::browse() {
  const QString file = pickHtmlFile(m_program);
  if (file.isEmpty()) return;
  sourceFileEdit->setText(file);
  recomputeDestination();
  rfilesList->clear();
  findReferencedFiles();
}

// Example: address "ftp.example" and user "me" with an empty password gives false when
// savePassword is set (the incomplete-site warning), but true when it is not.
bool QuickPublishDialog::siteComplete() const {
  const PublishState& state = m_program.state<PublishState>();
  const int index = sitesCombo->currentIndex();
  if (index < 0 || index >= state.sites.size()) return false;
  const SiteDefinition& site = state.sites[index];
  // A site that does not save its password asks for it when connecting.
  return !site.address.trimmed().isEmpty() && !site.userName.trimmed().isEmpty() &&
         (!site.password.trimmed().isEmpty() || !site.savePassword);
}

void QuickPublishDialog::warn(const QString& text) {
  m_program.prompter().message(text, QString::fromLatin1(BoxTitle), MsgIcon::Exclamation, MsgButtons::OK);
}

// Handles the Publish button, which also serves as Disconnect while a connection attempt is
// running.
void QuickPublishDialog::publish() {
  // 1. During a connection attempt the button stops it.
  if (m_connecting) {
    // This runs re-entrantly while the outer publish() waits inside connectToSite and serves
    // events; that call sees the failed attempt when it returns.
    m_publisher.cancel();
    m_publisher.disconnect();
    return;
  }
  PublishState& state = m_program.state<PublishState>();
  // 2. The site.
  if (!m_client.connected() && !siteComplete()) {
    // A site list holding only the "<Unnamed>" entry counts as no sites defined and gets its own
    // message.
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
  const QString source = sourceFileEdit->text().trimmed();
  const QString dest = destFileEdit->text().trimmed();
  if (source.isEmpty()) return warn(QStringLiteral("You must supply a source file"));
  if (dest.isEmpty()) return warn(QStringLiteral("You must supply a destination file"));
  // These checks run before the window goes busy, so a bad source or destination leaves everything
  // as it was.
  if (!QFileInfo(source).isFile()) return warn(QStringLiteral("Cannot open source file"));

  // 4. Busy: from here on only Cancel and Close take input.
  m_transferring = true;
  setBusy(true);
  setControlsEnabled(false);
  pnlProgress->show();
  bytesLabel->show();
  percentLabel->hide();
  prgBar->hide();
  cancelXferButton->hide();
  // restore undoes the busy state; every exit path from here on calls it.
  auto restore = [this] {
    endTransferDisplay();
    setBusy(false);
    m_transferring = false;
  };

  // 5. Connect. The site is copied: nothing the window does meanwhile can
  // change it under the transfer.
  if (!m_client.connected()) {
    const int index = sitesCombo->currentIndex();
    // An index outside the list gives a default SiteDefinition.
    const SiteDefinition site = state.sites.value(index);
    SiteConnection connection = m_publisher.connection();
    bool asked = false;
    // An empty password belongs to a site that does not save it, so it is asked for; Cancel or an
    // empty entry ends without connecting.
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
    // The button becomes Disconnect and stays enabled, so the attempt can be stopped other than by
    // closing the window.
    publishButton->setText(QStringLiteral("&Disconnect"));
    publishButton->setEnabled(true);
    sourceGroup->hide();
    setBytesText(QStringLiteral("Connecting to remote site, one moment please..."));
    m_client.setRequireTls(requireTlsSetting(m_program));
    const bool connected = connectToSite(site, connection);
    m_connecting = false;
    if (!connected) {
      if (asked) m_publisher.setConnection(connectionFor(site));  // a wrong password is not kept
      // No warning when the window is closing or when the attempt was cancelled.
      if (!m_closePending && m_publisher.lastConnectResult() != FtpCancelled)
        warn(withReason(QStringLiteral("Cannot connect to remote site"), m_client.lastError()));
      publishButton->setText(QStringLiteral("&Publish"));
      restore();
      // A close requested during the attempt was deferred by closeEvent; it runs now that
      // m_transferring is clear.
      if (m_closePending) close();
      return;
    }
    if (asked && index >= 0 && index < state.sites.size()) {
      // Kept for the run only.
      state.sites[index].password = connection.password;
      state.sessionPasswords.insert(sessionPasswordKey(site), connection.password);
    }
  }

  // 6. The transfer display.
  publishButton->setText(QStringLiteral("&Publish"));
  publishButton->setEnabled(false);
  cancelXferButton->show();
  bytesLabel->show();
  percentLabel->show();

  // 7, 8. The page, then the selected referenced files.
  m_publisher.mode = textRadioButton->isChecked() ? PublishMode::Text
                     : binaryRadioButton->isChecked() ? PublishMode::Binary
                                              : PublishMode::Auto;
  m_publisher.stripWebRoot = stripWebrootCheckBox->isChecked();
  m_publisher.lowerCase = convertToLowerCheckBox->isChecked();
  m_publisher.fullPath = useFullPathCheckBox->isChecked();
  m_publisher.webRoot = m_program.options.webRoot;
  // startRun clears the record of files already sent, so each publish is a new run.
  m_publisher.startRun();
  QList<QListWidgetItem*> selected;
  QStringList references;
  // An entry must be both selected and selectable. The selected and references lists share
  // indices, so the index a callback gets names both the item and its path.
  for (int i = 0; i < rfilesList->count(); ++i)
    if (rfilesList->item(i)->isSelected() && (rfilesList->item(i)->flags() & Qt::ItemIsSelectable)) {
      selected << rfilesList->item(i);
      references << rfilesList->item(i)->text();
    }
  // A reference that arrived is deselected, so after a partial failure only the unsent files stay
  // selected for another try. Each reference is shown in the source and destination fields while
  // it is sent; the page's values are restored afterwards.
  const bool all = m_publisher.publishFiles(
      source, dest, references, [&](int index) { selected[index]->setSelected(false); },
      [&](int index, const QString& remote) {
        sourceFileEdit->setText(references[index]);
        destFileEdit->setText(remote);
      });
  sourceFileEdit->setText(source);
  destFileEdit->setText(dest);

  // 9. Back to normal; the window closes when everything arrived.
  restore();
  // On partial failure the window stays open with the remaining selection; a deferred close runs
  // in any case.
  if (all || m_closePending) close();
}

// Only a certificate that fails to verify, and only when the window is not closing, leads to the
// trust question. If the user trusts the key, one more connect is made; any other failure returns
// false at once.
bool QuickPublishDialog::connectToSite(const SiteDefinition& site, const SiteConnection& connection) {
  if (m_publisher.connect()) return true;
  // A certificate that does not verify: the user may trust its key for this site.
  if (m_publisher.lastConnectResult() != FtpCertificate || m_closePending) return false;
  if (!askToTrustServerKey(m_program, site.name, connection.address, m_client.refusedCertificate())) return false;
  setBytesText(QStringLiteral("Connecting to remote site, one moment please..."));
  return m_publisher.connect();
}

// The close button is left out, so it stays usable during a transfer.
void QuickPublishDialog::setControlsEnabled(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{sitesCombo, browseButton, sourceFileEdit, destFileEdit, resizeButton,
                                                    stripWebrootCheckBox, convertToLowerCheckBox, useFullPathCheckBox,
                                                    showAllFilesCheckBox, textRadioButton, binaryRadioButton, autoRadioButton, webRootButton,
                                                    defineSitesButton, rfilesList, selectAllButton, deselectAllButton})
    w->setEnabled(on);
  publishButton->setEnabled(on);
}

// Returns to the idle layout; the height is refitted because the progress panel is hidden again.
void QuickPublishDialog::endTransferDisplay() {
  pnlProgress->hide();
  prgBar->hide();
  sourceGroup->show();
  setControlsEnabled(true);
  closeButton->setEnabled(true);
  publishButton->setText(QStringLiteral("&Publish"));
  fitHeight();
}

// Only records the request and shows a notice; publish() restores the window when publishFiles
// returns.
void QuickPublishDialog::cancelTransfer() {
  m_publisher.cancel();
  bytesLabel->setFullText(QStringLiteral("Cancel requested, one moment please..."));
}

void QuickPublishDialog::setBytesText(const QString& text) { bytesLabel->setFullText(text); }

void QuickPublishDialog::setPercent(int percent) {
  // A negative value starts a new file: the bar and label go back to zero and the file's clock
  // restarts; the bar's visibility is left as it is.
  if (percent < 0) {
    prgBar->setValue(0);
    percentLabel->setText(QStringLiteral("0%"));
    m_fileClock.start();
    return;
  }
  // Shown for a transfer that is not over at once; a file that takes longer
  // than a moment shows it too, however far the first report already is.
  if (prgBar->isHidden() && percent < 100 && (percent < 35 || m_fileClock.elapsed() > 300)) prgBar->show();
  prgBar->setValue(percent);
  percentLabel->setText(QString::number(percent) + QLatin1Char('%'));
}

// Calls are counted so that each restoreOverrideCursor matches one earlier setOverrideCursor;
// extra false calls are ignored.
void QuickPublishDialog::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_busyDepth;
  } else if (m_busyDepth > 0) {
    QApplication::restoreOverrideCursor();
    --m_busyDepth;
  }
}

void QuickPublishDialog::holdMessage(int milliseconds) {
  // A nested event loop keeps the window responsive while the message stays up for the given time.
  QEventLoop wait;
  QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
  wait.exec();
}

// Handles pending events for at most 20 ms per call, so a transfer loop calling it often stays
// responsive.
void QuickPublishDialog::serveEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

// Called from closeEvent, so the options are stored each time the window really closes.
void QuickPublishDialog::rememberOptions() {
  QuickPublishOptions& options = m_program.state<PublishState>().quickPublish;
  options.stripWebRoot = stripWebrootCheckBox->isChecked();
  setForceLowerCaseSetting(m_program, convertToLowerCheckBox->isChecked());
  options.fullPath = useFullPathCheckBox->isChecked();
  options.mode = textRadioButton->isChecked() ? PublishMode::Text
                 : binaryRadioButton->isChecked() ? PublishMode::Binary
                                          : PublishMode::Auto;
  options.expanded = pnlOptions->isVisible();
  m_program.options.showAllFiles = showAllFilesCheckBox->isChecked();
}

void QuickPublishDialog::setExpanded(bool expanded) {
  pnlOptions->setVisible(expanded);
  resizeButton->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
  fitHeight();
}

void QuickPublishDialog::fitHeight() {
  // The window's height follows the panels shown.
  if (layout()) layout()->activate();
  resize(width(), minimumSizeHint().height());
}

// Escape goes through close(), so closeEvent can defer it during a transfer instead of the dialog
// simply being hidden.
void QuickPublishDialog::reject() { close(); }

void QuickPublishDialog::closeEvent(QCloseEvent* event) {
  // The close is ignored and recorded; cancelling makes the transfer end, and publish() calls
  // close() again once it has.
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

QuickPublishDialog* showQuickPublish(Program& program, const QString& source, const PublishingSteps& steps,
                                  QWidget* parent) {
  // The window deletes itself when closed, so the pointer returned stays valid only until then;
  // its destructor releases any busy cursor.
  auto* window = new QuickPublishDialog(program, source, steps, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  centerOnScreen(window);
  window->show();
  return window;
}

}  // namespace vt
