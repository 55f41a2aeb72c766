/*
 * Runs the multiple-file replace from a non-modal dialog. The user picks files in a PathBrowser
 * and moves them into a sorted list with no repeats (m_files, shown row for row in selectedList).
 * Replace hands a copy of that list to startMultiFileReplace, with ReplaceProgressWindow as the
 * progress reporter. The progress window's runStarted signal locks the dialog's buttons, and its
 * fileStarted signal highlights the row being worked on. Stop, Esc and a close during a run set
 * the program's interruptFlag instead of closing anything. Texts, directory, pattern, position,
 * fold state and list live in MultiFileState: restore() reads them at construction and remember()
 * writes them on close, so a new dialog starts where the last one ended.
 */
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
#include "editor/document_watcher.h"
#include "editor/editor_host.h"
#include "filters/multifile/file_walk.h"
#include "filters/multifile/multifile_state.h"
#include "filters/multifile/path_browser.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// Offered in the pattern box. restore clamps a remembered index into this list, so with these five
// items an index of 7 selects "*.*" and -1 selects the first item.
const QStringList PatternItems = {QStringLiteral("*.htm;*.html"), QStringLiteral("*.url"),
                                  QStringLiteral("*.txt"), QStringLiteral("*.bak"),
                                  QStringLiteral("*.*")};
// Handed to the CollapseButton that folds away the lower, file-picking part of the dialog.
constexpr int CollapsedHeight = 130;

// The program's MultiFileState holds one replace memory, so it outlasts each dialog, which is
// deleted on close.
MultiFileReplaceMemory& memory(Program& p) { return p.state<MultiFileState>().replace; }

}  // namespace

// --- ReplaceProgressWindow -----------------------------------------------------------------

ReplaceProgressWindow::ReplaceProgressWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_program(program) {
  setObjectName(QStringLiteral("ReplaceProgressWindow"));
  setWindowTitle(QStringLiteral("Multiple File Replace"));
  searchingLabel = new QLabel(QStringLiteral("Searching"), this);
  QFont big = searchingLabel->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  searchingLabel->setFont(big);
  fileNameLabel = new QLabel(this);
  fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
  fileNameLabel->setMinimumWidth(440);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 14);
  layout->setSpacing(8);
  layout->addWidget(searchingLabel);
  layout->addWidget(fileNameLabel);
  // The size is fixed from the layout's hint, but never narrower than 480, so a new file name does
  // not resize the window.
  setFixedSize(sizeHint().expandedTo(QSize(480, 0)));
}

// runStarted goes out first, so the dialog locks its buttons before the window appears. The
// previous run's file name is then cleared, and the window is centred and raised.
void ReplaceProgressWindow::showProgress() {
  Q_EMIT runStarted();
  fileNameLabel->clear();
  centerOnScreen(this);
  show();
  raise();
}

void ReplaceProgressWindow::showFile(int index, const QString& path) {
  // A long path is shortened in its middle, so its start and its name both show.
  fileNameLabel->setText(
      fileNameLabel->fontMetrics().elidedText(path, Qt::ElideMiddle, fileNameLabel->width()));
  fileNameLabel->setToolTip(path);
  // The dialog selects row index of its list on this signal, so the list follows the run file by
  // file.
  Q_EMIT fileStarted(index);
  if (onFile) onFile(index);
}

// Called from inside the run, which works within the Replace click handler, so the windows keep
// answering and Esc or Stop can set interruptFlag.
void ReplaceProgressWindow::processEvents() { QCoreApplication::processEvents(); }

void ReplaceProgressWindow::closeProgress() { hide(); }

// Esc here asks the run to stop through interruptFlag and leaves the window open; other keys take
// the usual path.
void ReplaceProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    m_program.interruptFlag = true;
    return;
  }
  QWidget::keyPressEvent(event);
}

// --- MultiFileReplaceDialog -----------------------------------------------------------------

MultiFileReplaceDialog::MultiFileReplaceDialog(Program& program, EditorHost& host, QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("MultiFileReplaceDialog"));
  setWindowTitle(QStringLiteral("Multiple File Replace"));
  // Deleted when closed; the next show makes a new dialog from the remembered state.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  build();
  // When a parent is given, the progress window belongs to that parent rather than to the dialog
  // and would outlive it; the destructor deletes it in that case.
  progress = new ReplaceProgressWindow(program, parent ? parent : this);
  connect(progress, &ReplaceProgressWindow::fileStarted, this, [this](int index) {
    // The index refers to the run's copy of m_files, whose order matches the rows of selectedList;
    // an index outside those rows is ignored.
    if (index >= 0 && index < selectedList->count()) selectedList->setCurrentRow(index);
  });
  restore();
}

MultiFileReplaceDialog::~MultiFileReplaceDialog() {
  // Only a progress window parented elsewhere needs this; one parented to the dialog is destroyed
  // with it. deleteLater waits for control to return to the event loop.
  if (progress && progress->parent() != this) progress->deleteLater();
}

void MultiFileReplaceDialog::build() {
  auto* findLabel = new QLabel(QStringLiteral("Find:"), this);
  findEdit = new QLineEdit(this);
  findEdit->setObjectName(QStringLiteral("findEdit"));
  findLabel->setBuddy(findEdit);
  auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
  replaceEdit = new QLineEdit(this);
  replaceEdit->setObjectName(QStringLiteral("replaceEdit"));
  replaceLabel->setBuddy(replaceEdit);
  matchCaseCheckBox = new QCheckBox(QStringLiteral("Match Case"), this);
  matchCaseCheckBox->setObjectName(QStringLiteral("matchCaseCheckBox"));
  wholeWordCheckBox = new QCheckBox(QStringLiteral("Whole Word"), this);
  wholeWordCheckBox->setObjectName(QStringLiteral("wholeWordCheckBox"));
  createBackupsCheckBox = new QCheckBox(QStringLiteral("Create backups"), this);
  createBackupsCheckBox->setObjectName(QStringLiteral("createBackupsCheckBox"));

  okButton = new QPushButton(QStringLiteral("&Replace"), this);
  okButton->setObjectName(QStringLiteral("okButton"));
  cancelButton = new QPushButton(QStringLiteral("&Close"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  stopSearchButton = new QPushButton(QStringLiteral("&Stop search"), this);
  stopSearchButton->setObjectName(QStringLiteral("stopSearchButton"));
  stopSearchButton->setEnabled(false);
  // No button here is auto-default, so Enter in the find or replace field presses none of them.
  for (QPushButton* b : {okButton, cancelButton, stopSearchButton}) b->setAutoDefault(false);

  auto* top = new QGridLayout;
  top->addWidget(findLabel, 0, 0);
  top->addWidget(findEdit, 0, 1, 1, 3);
  top->addWidget(replaceLabel, 1, 0);
  top->addWidget(replaceEdit, 1, 1, 1, 3);
  top->addWidget(matchCaseCheckBox, 2, 1);
  top->addWidget(wholeWordCheckBox, 2, 2);
  top->addWidget(createBackupsCheckBox, 2, 3);
  top->setColumnStretch(3, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  buttons->addWidget(stopSearchButton);
  buttons->addStretch(1);

  // The part that folds away.
  auto* extra = new QWidget(this);
  filesGroup = new QGroupBox(QStringLiteral("Files"), extra);
  patternsCombo = new QComboBox(filesGroup);
  patternsCombo->setObjectName(QStringLiteral("patternsCombo"));
  patternsCombo->setEditable(true);
  // A typed pattern is used as it stands but never added to the list.
  patternsCombo->setInsertPolicy(QComboBox::NoInsert);
  // Built with a file list, which the transfer and Transfer all buttons read from.
  browser = new PathBrowser(QString(), true, filesGroup);
  transferButton = new QPushButton(QStringLiteral("--&>"), filesGroup);
  transferButton->setObjectName(QStringLiteral("transferButton"));
  selectAllButton = new QPushButton(QStringLiteral("Transfer &all"), filesGroup);
  selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
  auto* filesLayout = new QVBoxLayout(filesGroup);
  filesLayout->addWidget(patternsCombo);
  filesLayout->addWidget(browser, 1);
  auto* transferRow = new QHBoxLayout;
  transferRow->addWidget(selectAllButton);
  transferRow->addStretch(1);
  transferRow->addWidget(transferButton);
  filesLayout->addLayout(transferRow);

  selectedGroup = new QGroupBox(QStringLiteral("Files to be searched"), extra);
  selectedList = new QListWidget(selectedGroup);
  selectedList->setObjectName(QStringLiteral("selectedList"));
  selectedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  countLabel = new QLabel(QStringLiteral("0"), selectedGroup);
  countLabel->setObjectName(QStringLiteral("countLabel"));
  removeSelectedButton = new QPushButton(QStringLiteral("&Remove from list"), selectedGroup);
  removeSelectedButton->setObjectName(QStringLiteral("removeSelectedButton"));
  selectAllSelectedButton = new QPushButton(QStringLiteral("C&lear list"), selectedGroup);
  selectAllSelectedButton->setObjectName(QStringLiteral("selectAllSelectedButton"));
  editButton = new QPushButton(QStringLiteral("&Edit"), selectedGroup);
  editButton->setObjectName(QStringLiteral("editButton"));
  for (QPushButton* b : {transferButton, selectAllButton, removeSelectedButton, selectAllSelectedButton, editButton})
    b->setAutoDefault(false);
  auto* selectedLayout = new QVBoxLayout(selectedGroup);
  selectedLayout->addWidget(selectedList, 1);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(QStringLiteral("File count:"), selectedGroup));
  countRow->addWidget(countLabel);
  countRow->addStretch(1);
  selectedLayout->addLayout(countRow);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(removeSelectedButton);
  listButtons->addWidget(selectAllSelectedButton);
  listButtons->addWidget(editButton);
  selectedLayout->addLayout(listButtons);

  auto* extraLayout = new QHBoxLayout(extra);
  extraLayout->setContentsMargins(0, 0, 0, 0);
  extraLayout->addWidget(filesGroup, 1);
  extraLayout->addWidget(selectedGroup, 1);

  resizeButton = new CollapseButton(this, extra, CollapsedHeight, this);
  resizeButton->setObjectName(QStringLiteral("ToggleLowerToolBar"));
  buttons->addWidget(resizeButton, 0, Qt::AlignRight);

  auto* upper = new QHBoxLayout;
  upper->addLayout(top, 1);
  upper->addSpacing(8);
  upper->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(upper);
  layout->addWidget(extra, 1);
  resize(760, 560);
  setMinimumWidth(640);

  connect(patternsCombo, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { browser->setPattern(text); });
  connect(transferButton, &QPushButton::clicked, this, [this] { addFiles(browser->selectedFiles()); });
  // An activated file transfers all of the browser's selected files, not only the path the signal
  // carries.
  connect(browser, &PathBrowser::fileActivated, this, [this](const QString&) {
    addFiles(browser->selectedFiles());
  });
  connect(selectAllButton, &QPushButton::clicked, this, [this] {
    addFiles(browser->allFiles());
    // The files are now in the list, so the browser's selection is dropped.
    browser->fileList->clearSelection();
  });
  connect(removeSelectedButton, &QPushButton::clicked, this, [this] { removeSelected(); });
  connect(selectAllSelectedButton, &QPushButton::clicked, this, [this] { clearList(); });
  connect(editButton, &QPushButton::clicked, this, [this] { editSelected(); });
  connect(selectedList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // During a run the list only shows progress, and a double click opens nothing.
    if (m_running) return;
    if (m_program.prompter().message(QStringLiteral("Open file \"") + item->text() + QStringLiteral("\"?"),
                                     QString::fromLatin1(MultiFileTitle), MsgIcon::Information,
                                     MsgButtons::YesNo) == MsgResult::Yes)
      editSelected();
  });
  // The same flag that Esc sets on either window.
  connect(stopSearchButton, &QPushButton::clicked, this, [this] { m_program.interruptFlag = true; });
  connect(okButton, &QPushButton::clicked, this, [this] { runReplace(); });
  connect(cancelButton, &QPushButton::clicked, this, [this] { close(); });
}

// On the first opening in a program run, the dialog records its natural height and current width
// as the expanded size, centres itself and starts expanded. Later openings bring back the list,
// texts, directory and position saved by remember().
void MultiFileReplaceDialog::restore() {
  MultiFileReplaceMemory& m = memory(m_program);
  if (!m.opened) {
    m.opened = true;
    m.expandedHeight = sizeHint().height();
    m.expandedWidth = width();
    centerOnScreen(this);
    m.expanded = true;
  } else {
    m_files = m.files;
    findEdit->setText(m.findText);
    replaceEdit->setText(m.replaceText);
    if (!m.directory.isEmpty()) browser->setPath(m.directory);
    move(m.position);
  }
  showList();
  patternsCombo->addItems(PatternItems);
  // A remembered typed text wins over the remembered index; the index is clamped into the item
  // range.
  if (!m.patternText.isEmpty())
    patternsCombo->setCurrentText(m.patternText);
  else
    patternsCombo->setCurrentIndex(std::clamp(m.patternIndex, 0, int(PatternItems.size()) - 1));
  // Connected after the items are in place; activated comes only from a user's pick, so the stored
  // index is a row the user chose.
  connect(patternsCombo, &QComboBox::activated, this,
          [this](int index) { memory(m_program).patternIndex = index; });
  // Sets the browser's pattern directly, whatever change signals the steps above did or did not
  // send.
  browser->setPattern(patternsCombo->currentText());
  // The full size is recorded while the lower part still shows, before any collapse, so expanding
  // later returns to it.
  resizeButton->rememberFullSize();
  if (!m.expanded) resizeButton->setCollapsed(true);
}

void MultiFileReplaceDialog::remember() {
  MultiFileReplaceMemory& m = memory(m_program);
  m.findText = findEdit->text();
  m.replaceText = replaceEdit->text();
  m.drive = browser->drive();
  m.directory = browser->path();
  m.patternText = patternsCombo->currentText();
  m.position = pos();
  m.expanded = !resizeButton->collapsed();
  // Kept however the dialog is closed, so no list the user built is lost.
  m.files = m_files;
}

void MultiFileReplaceDialog::showList() {
  // Updates stay off while the list is rebuilt, so a long list repaints once. Rows follow m_files
  // order, which removeSelected and editSelected rely on.
  selectedList->setUpdatesEnabled(false);
  selectedList->clear();
  selectedList->addItems(m_files);
  selectedList->setUpdatesEnabled(true);
  countLabel->setText(QString::number(m_files.size()));
}

void MultiFileReplaceDialog::addFiles(const QStringList& paths) {
  if (paths.isEmpty()) return;
  // Each path is first reduced to its real path, so two spellings of one file end up as the same
  // string.
  for (const QString& p : paths) m_files << realFilePath(p);
  std::sort(m_files.begin(), m_files.end());
  // After sorting, equal paths sit next to each other, so dropping adjacent repeats leaves each
  // path once. Adding /a/x and /a/y to a list holding /a/y gives /a/x, /a/y.
  removeAdjacentDuplicates(m_files);
  showList();
}

void MultiFileReplaceDialog::removeSelected() {
  // Walks from the last row down, so removing an entry does not shift the rows still to be
  // checked. Row i is m_files[i] because showList fills rows in that order.
  for (int i = selectedList->count() - 1; i >= 0; --i)
    if (selectedList->item(i)->isSelected()) m_files.removeAt(i);
  showList();
}

void MultiFileReplaceDialog::clearList() {
  // An empty list is left as it is without asking.
  if (m_files.isEmpty()) return;
  if (m_program.prompter().message(
          QStringLiteral("Remove all file names from the list of files to be searched?"),
          QString::fromLatin1(MultiFileTitle), MsgIcon::Information, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  m_files.clear();
  showList();
}

void MultiFileReplaceDialog::editSelected() {
  // With no files at all, help on building the list is shown instead of a message about selection.
  if (m_files.isEmpty()) {
    m_program.prompter().message(emptyListHelpText(), QString::fromLatin1(MultiFileHelpTitle),
                                 MsgIcon::Information, MsgButtons::OK);
    return;
  }
  QStringList chosen;
  for (int i = 0; i < selectedList->count(); ++i)
    if (selectedList->item(i)->isSelected()) chosen << m_files.at(i);
  if (chosen.isEmpty()) {
    m_program.prompter().message(
        QStringLiteral("No file has been selected. To edit a file, click on its name, and then click "
                       "the \"Edit\" button."),
        QString::fromLatin1(MultiFileHelpTitle), MsgIcon::Information, MsgButtons::OK);
    return;
  }
  // Each chosen file opens in the host's edit windows, in list order.
  for (const QString& path : chosen) openDocument(m_program, &m_host, path);
}

void MultiFileReplaceDialog::runReplace() {
  if (m_running) return;
  ReplaceOptions options{findEdit->text(), replaceEdit->text(), matchCaseCheckBox->isChecked(),
                         wholeWordCheckBox->isChecked()};
  const bool backups = createBackupsCheckBox->isChecked();
  // The list goes into the program's memory before the run starts.
  memory(m_program).files = m_files;
  // Nothing may start a second run or change the list once a run has begun
  // (after the question); Close then acts as Stop.
  m_running = true;
  // Close is among the locked buttons; a close from the title bar then reaches closeEvent, which
  // turns it into a stop.
  const QList<QWidget*> locked = {okButton, editButton, transferButton, selectAllButton, removeSelectedButton,
                                  selectAllSelectedButton, cancelButton};
  // The lambda captures locals by reference, which holds only because the connection is dropped
  // below before they leave scope. It fires from showProgress, so if that is never called, nothing
  // is locked.
  const QMetaObject::Connection lock = connect(progress, &ReplaceProgressWindow::runStarted, this, [&] {
    for (QWidget* w : locked) w->setEnabled(false);
    stopSearchButton->setEnabled(true);
  });
  ReplaceRunResult result;
  // The run works on a copy, so the list it walks cannot change under it.
  const QStringList list = m_files;
  {
    // The windows of the files replaced show the new text at the end of the run,
    // not a notice for each file while it runs.
    DocumentWatchHold hold(m_program);
    // Returns only when the run has ended; meanwhile events are handled through the progress
    // window's processEvents.
    startMultiFileReplace(m_program, list, backups, options, *progress, &result);
  }
  // The lock connection is dropped before the controls are re-enabled, so a later runStarted
  // cannot disable them again.
  disconnect(lock);
  m_lastRun = result;
  stopSearchButton->setEnabled(false);
  for (QWidget* w : locked) w->setEnabled(true);
  m_running = false;
}

void MultiFileReplaceDialog::closeEvent(QCloseEvent* event) {
  // A close during a run becomes a stop request, and the dialog stays open.
  if (m_running) {
    m_program.interruptFlag = true;
    event->ignore();
    return;
  }
  remember();
  // Clears any stop request left over from the run, so the next long operation does not start
  // interrupted.
  m_program.interruptFlag = false;
  // The progress window may belong to another parent and would stay up, so it is hidden here.
  progress->hide();
  // The next opening makes a new dialog, even before this one is deleted.
  m_closed = true;
  QDialog::closeEvent(event);
}

void MultiFileReplaceDialog::keyPressEvent(QKeyEvent* event) {
  // Esc interrupts a run; it never closes the dialog, and outside a run it
  // leaves no flag behind for the next long operation.
  if (event->key() == Qt::Key_Escape) {
    if (m_running) m_program.interruptFlag = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

MultiFileReplaceDialog* showMultiFileDialog(Program& program, EditorHost& host, QPointer<MultiFileReplaceDialog>& window) {
  // A dialog that has closed but is not yet deleted still fills the QPointer, so closed() is
  // checked too. In either case a new dialog is made over the host's main window from the
  // remembered state.
  if (!window || window->closed()) window = new MultiFileReplaceDialog(program, host, host.hostWidget());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vt
