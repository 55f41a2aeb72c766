#include "filters/multifile/replace_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "assistants/common/collapse_button.h"
#include "editor/documents.h"
#include "editor/editor_host.h"
#include "filters/multifile/file_walk.h"
#include "filters/multifile/multifile_state.h"
#include "filters/multifile/path_browser.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

const QStringList PatternItems = {QStringLiteral("*.htm;*.html"), QStringLiteral("*.url"),
                                  QStringLiteral("*.txt"), QStringLiteral("*.bak"),
                                  QStringLiteral("*.*")};
constexpr int CollapsedHeight = 130;

MultiFileReplaceMemory& memory(Program& p) { return p.state<MultiFileState>().replace; }

}  // namespace

// --- frmMFProgress -----------------------------------------------------------------

frmMFProgress::frmMFProgress(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_program(program) {
  setObjectName(QStringLiteral("frmMFProgress"));
  setWindowTitle(QStringLiteral("Multiple File Replace"));
  lblSearching = new QLabel(QStringLiteral("Searching"), this);
  QFont big = lblSearching->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  lblSearching->setFont(big);
  lblFileName = new QLabel(this);
  lblFileName->setObjectName(QStringLiteral("lblFileName"));
  lblFileName->setMinimumWidth(440);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 14);
  layout->setSpacing(8);
  layout->addWidget(lblSearching);
  layout->addWidget(lblFileName);
  setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

void frmMFProgress::showProgress() {
  Q_EMIT runStarted();
  lblFileName->clear();
  CenterOnScreen(this);
  show();
  raise();
}

void frmMFProgress::showFile(int index, const QString& path) {
  // A long path is shortened in its middle, so its start and its name both show.
  lblFileName->setText(
      lblFileName->fontMetrics().elidedText(path, Qt::ElideMiddle, lblFileName->width()));
  lblFileName->setToolTip(path);
  Q_EMIT fileStarted(index);
  if (onFile) onFile(index);
}

void frmMFProgress::processEvents() { QCoreApplication::processEvents(); }

void frmMFProgress::closeProgress() { hide(); }

void frmMFProgress::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    m_program.InterruptFlag = true;
    return;
  }
  QWidget::keyPressEvent(event);
}

// --- frmMultiFile -----------------------------------------------------------------

frmMultiFile::frmMultiFile(Program& program, EditorHost& host, QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("frmMultiFile"));
  setWindowTitle(QStringLiteral("Multiple File Replace"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  build();
  progress = new frmMFProgress(program, parent ? parent : this);
  connect(progress, &frmMFProgress::fileStarted, this, [this](int index) {
    if (index >= 0 && index < lstSelected->count()) lstSelected->setCurrentRow(index);
  });
  restore();
}

frmMultiFile::~frmMultiFile() {
  if (progress && progress->parent() != this) progress->deleteLater();
}

void frmMultiFile::build() {
  auto* findLabel = new QLabel(QStringLiteral("Find:"), this);
  txtFind = new QLineEdit(this);
  txtFind->setObjectName(QStringLiteral("txtFind"));
  findLabel->setBuddy(txtFind);
  auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
  txtReplace = new QLineEdit(this);
  txtReplace->setObjectName(QStringLiteral("txtReplace"));
  replaceLabel->setBuddy(txtReplace);
  chkMatchCase = new QCheckBox(QStringLiteral("Match Case"), this);
  chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
  chkWholeWord = new QCheckBox(QStringLiteral("Whole Word"), this);
  chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
  chkCreateBackups = new QCheckBox(QStringLiteral("Create backups"), this);
  chkCreateBackups->setObjectName(QStringLiteral("chkCreateBackups"));

  cmdOK = new QPushButton(QStringLiteral("&Replace"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdStopSearch = new QPushButton(QStringLiteral("&Stop search"), this);
  cmdStopSearch->setObjectName(QStringLiteral("cmdStopSearch"));
  cmdStopSearch->setEnabled(false);
  for (QPushButton* b : {cmdOK, cmdCancel, cmdStopSearch}) b->setAutoDefault(false);

  auto* top = new QGridLayout;
  top->addWidget(findLabel, 0, 0);
  top->addWidget(txtFind, 0, 1, 1, 3);
  top->addWidget(replaceLabel, 1, 0);
  top->addWidget(txtReplace, 1, 1, 1, 3);
  top->addWidget(chkMatchCase, 2, 1);
  top->addWidget(chkWholeWord, 2, 2);
  top->addWidget(chkCreateBackups, 2, 3);
  top->setColumnStretch(3, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdStopSearch);
  buttons->addStretch(1);

  // The part that folds away.
  auto* extra = new QWidget(this);
  fraFiles = new QGroupBox(QStringLiteral("Files"), extra);
  lstPatterns = new QComboBox(fraFiles);
  lstPatterns->setObjectName(QStringLiteral("lstPatterns"));
  lstPatterns->setEditable(true);
  lstPatterns->setInsertPolicy(QComboBox::NoInsert);
  browser = new PathBrowser(QString(), true, fraFiles);
  cmdTransfer = new QPushButton(QStringLiteral("--&>"), fraFiles);
  cmdTransfer->setObjectName(QStringLiteral("cmdTransfer"));
  cmdSelectAll = new QPushButton(QStringLiteral("Transfer &all"), fraFiles);
  cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
  auto* filesLayout = new QVBoxLayout(fraFiles);
  filesLayout->addWidget(lstPatterns);
  filesLayout->addWidget(browser, 1);
  auto* transferRow = new QHBoxLayout;
  transferRow->addWidget(cmdSelectAll);
  transferRow->addStretch(1);
  transferRow->addWidget(cmdTransfer);
  filesLayout->addLayout(transferRow);

  fraSelected = new QGroupBox(QStringLiteral("Files to be searched"), extra);
  lstSelected = new QListWidget(fraSelected);
  lstSelected->setObjectName(QStringLiteral("lstSelected"));
  lstSelected->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lblCount = new QLabel(QStringLiteral("0"), fraSelected);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  cmdRemoveSelected = new QPushButton(QStringLiteral("&Remove from list"), fraSelected);
  cmdRemoveSelected->setObjectName(QStringLiteral("cmdRemoveSelected"));
  cmdSelectAllSelected = new QPushButton(QStringLiteral("C&lear list"), fraSelected);
  cmdSelectAllSelected->setObjectName(QStringLiteral("cmdSelectAllSelected"));
  cmdEdit = new QPushButton(QStringLiteral("&Edit"), fraSelected);
  cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
  for (QPushButton* b : {cmdTransfer, cmdSelectAll, cmdRemoveSelected, cmdSelectAllSelected, cmdEdit})
    b->setAutoDefault(false);
  auto* selectedLayout = new QVBoxLayout(fraSelected);
  selectedLayout->addWidget(lstSelected, 1);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(QStringLiteral("File count:"), fraSelected));
  countRow->addWidget(lblCount);
  countRow->addStretch(1);
  selectedLayout->addLayout(countRow);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(cmdRemoveSelected);
  listButtons->addWidget(cmdSelectAllSelected);
  listButtons->addWidget(cmdEdit);
  selectedLayout->addLayout(listButtons);

  auto* extraLayout = new QHBoxLayout(extra);
  extraLayout->setContentsMargins(0, 0, 0, 0);
  extraLayout->addWidget(fraFiles, 1);
  extraLayout->addWidget(fraSelected, 1);

  cmdResize = new CollapseButton(this, extra, CollapsedHeight, this);
  cmdResize->setObjectName(QStringLiteral("cmdResize"));
  buttons->addWidget(cmdResize, 0, Qt::AlignRight);

  auto* upper = new QHBoxLayout;
  upper->addLayout(top, 1);
  upper->addSpacing(8);
  upper->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(extra, 1);
  resize(760, 560);
  setMinimumWidth(640);

  connect(lstPatterns, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { browser->setPattern(text); });
  connect(cmdTransfer, &QPushButton::clicked, this, [this] { AddFiles(browser->selectedFiles()); });
  connect(browser, &PathBrowser::fileActivated, this, [this](const QString&) {
    AddFiles(browser->selectedFiles());
  });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
    AddFiles(browser->allFiles());
    browser->File1->clearSelection();
  });
  connect(cmdRemoveSelected, &QPushButton::clicked, this, [this] { removeSelected(); });
  connect(cmdSelectAllSelected, &QPushButton::clicked, this, [this] { clearList(); });
  connect(cmdEdit, &QPushButton::clicked, this, [this] { editSelected(); });
  connect(lstSelected, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (m_running) return;
    if (m_program.prompter().message(QStringLiteral("Open file \"") + item->text() + QStringLiteral("\"?"),
                                     QString::fromLatin1(MultiFileTitle), MsgIcon::Information,
                                     MsgButtons::YesNo) == MsgResult::Yes)
      editSelected();
  });
  connect(cmdStopSearch, &QPushButton::clicked, this, [this] { m_program.InterruptFlag = true; });
  connect(cmdOK, &QPushButton::clicked, this, [this] { runReplace(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void frmMultiFile::restore() {
  MultiFileReplaceMemory& m = memory(m_program);
  if (!m.opened) {
    m.opened = true;
    m.expandedHeight = sizeHint().height();
    m.expandedWidth = width();
    CenterOnScreen(this);
    m.expanded = true;
  } else {
    m_files = m.files;
    txtFind->setText(m.findText);
    txtReplace->setText(m.replaceText);
    if (!m.directory.isEmpty()) browser->setPath(m.directory);
    move(m.position);
  }
  showList();
  lstPatterns->addItems(PatternItems);
  if (!m.patternText.isEmpty())
    lstPatterns->setCurrentText(m.patternText);
  else
    lstPatterns->setCurrentIndex(std::clamp(m.patternIndex, 0, int(PatternItems.size()) - 1));
  connect(lstPatterns, &QComboBox::activated, this,
          [this](int index) { memory(m_program).patternIndex = index; });
  browser->setPattern(lstPatterns->currentText());
  cmdResize->rememberFullSize();
  if (!m.expanded) cmdResize->setCollapsed(true);
}

void frmMultiFile::remember() {
  MultiFileReplaceMemory& m = memory(m_program);
  m.findText = txtFind->text();
  m.replaceText = txtReplace->text();
  m.drive = browser->drive();
  m.directory = browser->path();
  m.patternText = lstPatterns->currentText();
  m.position = pos();
  m.expanded = !cmdResize->collapsed();
  // Kept however the dialog is closed, so no list the user built is lost.
  m.files = m_files;
}

void frmMultiFile::showList() {
  lstSelected->setUpdatesEnabled(false);
  lstSelected->clear();
  lstSelected->addItems(m_files);
  lstSelected->setUpdatesEnabled(true);
  lblCount->setText(QString::number(m_files.size()));
}

void frmMultiFile::AddFiles(const QStringList& paths) {
  if (paths.isEmpty()) return;
  for (const QString& p : paths) m_files << RealFilePath(p);
  std::sort(m_files.begin(), m_files.end());
  RemoveAdjacentDuplicates(m_files);
  showList();
}

void frmMultiFile::removeSelected() {
  for (int i = lstSelected->count() - 1; i >= 0; --i)
    if (lstSelected->item(i)->isSelected()) m_files.removeAt(i);
  showList();
}

void frmMultiFile::clearList() {
  if (m_files.isEmpty()) return;
  if (m_program.prompter().message(
          QStringLiteral("Remove all file names from the list of files to be searched?"),
          QString::fromLatin1(MultiFileTitle), MsgIcon::Information, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  m_files.clear();
  showList();
}

void frmMultiFile::editSelected() {
  if (m_files.isEmpty()) {
    m_program.prompter().message(EmptyListHelpText(), QString::fromLatin1(MultiFileHelpTitle),
                                 MsgIcon::Information, MsgButtons::OK);
    return;
  }
  QStringList chosen;
  for (int i = 0; i < lstSelected->count(); ++i)
    if (lstSelected->item(i)->isSelected()) chosen << m_files.at(i);
  if (chosen.isEmpty()) {
    m_program.prompter().message(
        QStringLiteral("No file has been selected. To edit a file, click on its name, and then click "
                       "the \"Edit\" button."),
        QString::fromLatin1(MultiFileHelpTitle), MsgIcon::Information, MsgButtons::OK);
    return;
  }
  for (const QString& path : chosen) OpenDocument(m_program, &m_host, path);
}

void frmMultiFile::runReplace() {
  if (m_running) return;
  ReplaceOptions options{txtFind->text(), txtReplace->text(), chkMatchCase->isChecked(),
                         chkWholeWord->isChecked()};
  const bool backups = chkCreateBackups->isChecked();
  memory(m_program).files = m_files;
  // Nothing may start a second run or change the list once a run has begun
  // (after the question); Close then acts as Stop.
  m_running = true;
  const QList<QWidget*> locked = {cmdOK, cmdEdit, cmdTransfer, cmdSelectAll, cmdRemoveSelected,
                                  cmdSelectAllSelected, cmdCancel};
  const QMetaObject::Connection lock = connect(progress, &frmMFProgress::runStarted, this, [&] {
    for (QWidget* w : locked) w->setEnabled(false);
    cmdStopSearch->setEnabled(true);
  });
  ReplaceRunResult result;
  const QStringList list = m_files;
  StartMultiFileReplace(m_program, list, backups, options, *progress, &result);
  disconnect(lock);
  m_lastRun = result;
  cmdStopSearch->setEnabled(false);
  for (QWidget* w : locked) w->setEnabled(true);
  m_running = false;
}

void frmMultiFile::closeEvent(QCloseEvent* event) {
  if (m_running) {
    m_program.InterruptFlag = true;
    event->ignore();
    return;
  }
  remember();
  m_program.InterruptFlag = false;
  progress->hide();
  // The next opening makes a new dialog, even before this one is deleted.
  m_closed = true;
  QDialog::closeEvent(event);
}

void frmMultiFile::keyPressEvent(QKeyEvent* event) {
  // Esc interrupts a run; it never closes the dialog, and outside a run it
  // leaves no flag behind for the next long operation.
  if (event->key() == Qt::Key_Escape) {
    if (m_running) m_program.InterruptFlag = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

frmMultiFile* ShowMultiFileDialog(Program& program, EditorHost& host, QPointer<frmMultiFile>& window) {
  if (!window || window->closed()) window = new frmMultiFile(program, host, host.hostWidget());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vt
