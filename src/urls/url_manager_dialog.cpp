/*
 * Runs the URL Manager, which keeps a URLManagerData and shows its two index-aligned lists in two
 * list views whose current row and scroll position follow each other. The dialog switches between
 * a new-entry mode, where the boxes start empty and Enter or Accept appends, and an edit mode,
 * where the selected row's url and description fill the boxes for changing. File menu actions load
 * URL files or extract the links of HTML files, clearing or appending as the radio buttons say,
 * and save the lists. Each change goes into m_data first, then refreshLists reloads both models
 * from it. Closing asks about unsaved changes and then, for an open page creator, whether to hand
 * the file over, which runURLManager returns.
 */
#include "urls/url_manager_dialog.h"

#include <QFileInfo>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include "filters/filter_progress_window.h"
#include "filters/link_extraction.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"
#include "urls/url_files.h"

namespace vt {

namespace {

// Caption of the save question and of the new-list confirmation.
const QString ManagerTitle = QStringLiteral("Veltrane Pro - URL Manager");
// Label and pattern pairs separated by '|', passed as they are to openFileDialog through
// chooseFile.
const QString URLFilesFilter =
    QStringLiteral("URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|All files (*.*)|*.*");
const QString SaveFilter = QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*");

// The name chosen for a saved list: one typed without a suffix gets ".url",
// so the file is found again by the URL file filters.
QString withURLSuffix(const QString& chosen) {
  // For example, "links" becomes "links.url" and "links.txt" stays as it is. An empty name stays
  // empty, so callers still see a cancelled dialog.
  if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
  return chosen + QStringLiteral(".url");
}

// Shows the wait cursor for the lifetime of the object. The destructor restores it even when the
// scope is left early.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// A read-only list with single selection. Uniform item sizes spare the view from measuring each
// row of a long extracted list.
QListView* makeList(QWidget* parent, QStringListModel* model, const char* name) {
  auto* list = new QListView(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setModel(model);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->setMinimumHeight(120);
  return list;
}

}  // namespace

// setMode and updateButtons near the end read every button, so all widgets must be built before
// they run.
URLManagerDialog::URLManagerDialog(Program& program, QWidget* parent, std::function<void(const QString&)> status)
    : QDialog(parent), m_program(program), m_status(std::move(status)) {
  setObjectName(QStringLiteral("URLManagerDialog"));
  setModal(true);
  setSizeGripEnabled(true);

  // Owned by the dialog, and refilled from m_data by refreshLists.
  m_urlModel = new QStringListModel(this);
  m_commentModel = new QStringListModel(this);

  auto* title = new QLabel(QStringLiteral("Edit / Build URL Files"), this);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);

  auto* urlPanel = new QGroupBox(QStringLiteral("URL Text"), this);
  urlEdit = new QLineEdit(urlPanel);
  urlEdit->setObjectName(QStringLiteral("urlEdit"));
  urlsList = makeList(urlPanel, m_urlModel, "lstURLs");
  auto* urlLayout = new QVBoxLayout(urlPanel);
  urlLayout->addWidget(urlEdit);
  urlLayout->addWidget(urlsList, 1);

  // Both radio buttons share modeFrame as parent, so they are mutually exclusive. "Clear" is the
  // starting choice read by openURLFile and extractFromHTMLFile.
  auto* modeFrame = new QGroupBox(this);
  clearListsRadioButton = new QRadioButton(QStringLiteral("&Clear before loading new file"), modeFrame);
  clearListsRadioButton->setObjectName(QStringLiteral("clearListsRadioButton"));
  appendRadioButton = new QRadioButton(QStringLiteral("A&ppend new file"), modeFrame);
  appendRadioButton->setObjectName(QStringLiteral("appendRadioButton"));
  clearListsRadioButton->setChecked(true);
  auto* modeLayout = new QHBoxLayout(modeFrame);
  modeLayout->addWidget(clearListsRadioButton);
  modeLayout->addWidget(appendRadioButton);
  modeLayout->addStretch();

  auto* commentPanel = new QGroupBox(QStringLiteral("Comment / Description"), this);
  commentEdit = new QLineEdit(commentPanel);
  commentEdit->setObjectName(QStringLiteral("commentEdit"));
  commentsList = makeList(commentPanel, m_commentModel, "lstComments");
  auto* commentLayout = new QVBoxLayout(commentPanel);
  commentLayout->addWidget(commentEdit);
  commentLayout->addWidget(commentsList, 1);

  // With autoDefault off, a focused button does not take over Enter; only okButton becomes the
  // default, in new-entry mode.
  auto button = [this](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  deleteButton = button(QStringLiteral("&Delete URL"), "cmdDelete");
  // Shown only in new-entry mode, and reject maps Esc to it.
  cancelButton = button(QStringLiteral("&Go To Edit Mode"), "cmdCancel");
  okButton = button(QStringLiteral("&Accept New URL"), "cmdOK");
  modifyButton = button(QStringLiteral("Accept &Edited Text"), "cmdModify");
  newButton = button(QStringLiteral("Add &New URL"), "NewButton");
  exitButton = button(QStringLiteral("&Close"), "cmdExit");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {deleteButton, cancelButton, okButton, modifyButton, newButton, exitButton}) buttons->addWidget(b);

  // Creates menuBar, which the layout needs on the next lines.
  buildMenu();
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(title);
  layout->addWidget(urlPanel, 1);
  layout->addWidget(modeFrame);
  layout->addWidget(commentPanel, 1);
  layout->addLayout(buttons);

  connect(deleteButton, &QPushButton::clicked, this, &URLManagerDialog::deleteURL);
  connect(cancelButton, &QPushButton::clicked, this, &URLManagerDialog::goToEditMode);
  connect(okButton, &QPushButton::clicked, this, &URLManagerDialog::acceptNewURL);
  connect(modifyButton, &QPushButton::clicked, this, &URLManagerDialog::acceptEditedText);
  connect(newButton, &QPushButton::clicked, this, &URLManagerDialog::addNewURL);
  connect(exitButton, &QPushButton::clicked, this, &QDialog::close);

  // The two lists move together: the same current item and the same top row.
  auto follow = [this](QListView* from, QListView* to) {
    // Selecting the row in the other list fires that list's own currentChanged. m_syncing stops
    // the echo from coming back and stops a second showEntry.
    connect(from->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, to](const QModelIndex& current) {
              if (m_syncing || !current.isValid()) return;
              m_syncing = true;
              to->setCurrentIndex(to->model()->index(current.row(), 0));
              m_syncing = false;
              // Only edit mode lets the selection overwrite the boxes, so text typed for a new
              // entry survives clicks in the lists.
              if (m_mode == Mode::Edit) showEntry(current.row());
            });
    // A slider emits valueChanged only when its value actually changes, so the two mutual
    // connections stop after one round.
    connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(),
            [to](int value) { to->verticalScrollBar()->setValue(value); });
  };
  follow(urlsList, commentsList);
  follow(commentsList, urlsList);

  // The filter below handles Ctrl+H and Enter before the boxes see them.
  for (QLineEdit* box : {urlEdit, commentEdit}) box->installEventFilter(this);
  // Tab goes from the url to its description, as an entry is typed.
  setTabOrder(urlEdit, commentEdit);
  setTabOrder(commentEdit, urlsList);
  setTabOrder(urlsList, commentsList);

  // Hides Accept Edited Text and Add New URL, clears the boxes and focuses the url box.
  setMode(Mode::NewEntry);
  updateCaption();
  resize(620, 560);
  centerOnScreen(this);
  urlEdit->setFocus();
}

void URLManagerDialog::buildMenu() {
  menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  // An empty key sequence means the action has no shortcut.
  auto add = [this, file](const QString& caption, const char* name, void (URLManagerDialog::*slot)(),
                          const QKeySequence& key = {}) {
    QAction* a = file->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add(QStringLiteral("&New"), "mnuNew", &URLManagerDialog::newList);
  // Ctrl+O, the key for Open: Ctrl+A selects all in the text boxes.
  add(QStringLiteral("Open &Veltrane URL File..."), "mnuOpen", &URLManagerDialog::openURLFile,
      QKeySequence(Qt::CTRL | Qt::Key_O));
  add(QStringLiteral("Extract URLs from &HTML file..."), "mnuExtract", &URLManagerDialog::extractFromHTMLFile,
      QKeySequence(Qt::CTRL | Qt::Key_H));
  add(QStringLiteral("&Save"), "mnuSave", &URLManagerDialog::save);
  add(QStringLiteral("Save &as..."), "mnuSaveAs", &URLManagerDialog::saveAs);
  // Goes through close(), and so through closeEvent and its save question, like the Close button.
  QAction* exit = file->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QDialog::close);
}

// Ctrl+H is often taken by the text boxes themselves. Ignoring the ShortcutOverride event hands it
// back to the menu shortcut.
bool URLManagerDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool keyEvent =
      event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
  if ((watched == urlEdit || watched == commentEdit) && keyEvent) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The menu's Ctrl+H wins over the text boxes' own meaning.
    if (event->type() == QEvent::ShortcutOverride &&
        key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_H) {
      event->ignore();
      return true;
    }
    // Enter never reaches the boxes; in new-entry mode it presses the default button.
    if (event->type() == QEvent::KeyPress &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // In edit mode Enter is swallowed and does nothing; edits are kept only through Accept
      // Edited Text.
      if (m_mode == Mode::NewEntry) acceptNewURL();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// -1 when no row is current, for example right after refreshLists has reset the models.
int URLManagerDialog::currentIndex() const {
  const QModelIndex i = urlsList->currentIndex();
  return i.isValid() ? i.row() : -1;
}

// Indices out of range do nothing. showEntry is also called here because picking a row that is
// already current fires no currentChanged.
void URLManagerDialog::selectIndex(int i) {
  if (i < 0 || i >= m_data.count()) return;
  urlsList->setCurrentIndex(m_urlModel->index(i));
  urlsList->scrollTo(m_urlModel->index(i));
  if (m_mode == Mode::Edit) showEntry(i);
}

void URLManagerDialog::showEntry(int i) {
  if (i < 0 || i >= m_data.count()) return;
  urlEdit->setText(m_data.urls()[i]);
  commentEdit->setText(m_data.descriptions()[i]);
}

// Resetting the models drops the current index. m_syncing keeps the follow handlers quiet
// meanwhile, and select -1 leaves the choice of row to the caller.
void URLManagerDialog::refreshLists(int select) {
  m_syncing = true;
  m_urlModel->setStringList(m_data.urls());
  m_commentModel->setStringList(m_data.descriptions());
  m_syncing = false;
  if (select >= 0) selectIndex(select);
  updateButtons();
}

// Entering edit mode with entries but no current row selects row 0. With empty lists currentIndex
// is -1 and showEntry leaves the boxes as they are.
void URLManagerDialog::setMode(Mode mode) {
  m_mode = mode;
  const bool edit = mode == Mode::Edit;
  cancelButton->setVisible(!edit);
  okButton->setVisible(!edit);
  // The default button takes Enter only in new-entry mode, matching what eventFilter does.
  okButton->setDefault(!edit);
  modifyButton->setVisible(edit);
  newButton->setVisible(edit);
  if (edit) {
    urlsList->setFocus();
    if (currentIndex() < 0 && !m_data.isEmpty()) selectIndex(0);
    showEntry(currentIndex());
  } else {
    urlEdit->clear();
    commentEdit->clear();
    urlEdit->setFocus();
  }
  updateButtons();
}

// Disabling Go To Edit Mode on empty lists also turns Esc into a no-op, since reject checks
// isEnabled.
void URLManagerDialog::updateButtons() {
  deleteButton->setEnabled(m_mode == Mode::Edit && !m_data.isEmpty());
  cancelButton->setEnabled(!m_data.isEmpty());
}

// For example "URL Manager - [New File]" until the lists get a file path.
void URLManagerDialog::updateCaption() {
  setWindowTitle(QStringLiteral("URL Manager - [") +
                 (m_data.filePath.isEmpty() ? QStringLiteral("New File") : m_data.filePath) +
                 QLatin1Char(']'));
}

// The first use starts in the program's shared dialog directory. A chosen file's directory is
// remembered here and written back to the program. A cancel changes neither.
QString URLManagerDialog::chooseFile(const QString& title, const QString& filter) {
  if (m_openDirectory.isEmpty()) m_openDirectory = m_program.dialogDirectory;
  const QString chosen = openFileDialog(m_program, title, filter, m_openDirectory);
  if (chosen.isEmpty()) return chosen;
  m_openDirectory = splitPath(chosen).directory;
  m_program.dialogDirectory = m_openDirectory;
  return chosen;
}

// No lets the caller discard the edits. Cancel, a refused confirmation, a dismissed name dialog or
// a failed write all return false, so the caller stops.
bool URLManagerDialog::askToSaveChanges() {
  if (!m_data.modified) return true;
  const MsgResult answer =
      m_program.prompter().message(QStringLiteral("Data has changed.  Do you want to save your file?"),
                                   ManagerTitle, MsgIcon::Question, MsgButtons::YesNoCancel);
  if (answer == MsgResult::No) return true;
  if (answer != MsgResult::Yes) return false;
  if (!m_data.filePath.isEmpty()) {
    const QString path = m_data.filePath;
    if (m_program.prompter().message(
            QStringLiteral("Please confirm save of Veltrane URL file as ") + path + QLatin1Char('?'),
            QStringLiteral("VELTRANE - ") + path, MsgIcon::Information,
            MsgButtons::OKCancel) != MsgResult::OK)
      return false;
    return saveURLFile(path);
  }
  // No file yet: ask for a name, adding ".url" when none is typed.
  const QString chosen = withURLSuffix(saveFileDialog(
      m_program, QStringLiteral("Enter Name For Saved Veltrane URL File"), SaveFilter, QString(), QString(),
      QStringLiteral("url")));
  if (chosen.isEmpty()) return false;
  return saveURLFile(chosen);
}

// Asks only when there are entries, then forgets the file and the modified flag.
void URLManagerDialog::newList() {
  if (!m_data.isEmpty() &&
      m_program.prompter().message(
          QStringLiteral("This will clear all text from the list boxes.  Do you want to continue?"),
          ManagerTitle, MsgIcon::Question, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  m_data.clear();
  refreshLists(-1);
  setMode(Mode::NewEntry);
  updateCaption();
}

// Appending discards nothing, so only clear mode asks about unsaved changes.
void URLManagerDialog::openURLFile() {
  const bool clear = clearListsRadioButton->isChecked();
  if (clear && !askToSaveChanges()) return;
  const QString path = chooseFile(QStringLiteral("Select Veltrane URL File"), URLFilesFilter);
  if (path.isEmpty()) return;
  QVector<URLEntry> entries;
  {
    BusyCursor busy;
    entries = readURLFile(path);
  }
  // The current lists stay untouched when the file yields no entries.
  if (entries.isEmpty()) {
    m_program.prompter().message(QStringLiteral("No URLs found in file, ") + path + QLatin1Char('.'),
                                 QStringLiteral("VELTRANE"), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  // Clear mode makes the opened file the lists' file, unmodified. Append mode keeps the old path
  // but marks the lists changed, since they no longer match any file.
  m_data.load(entries, clear);
  if (clear) {
    m_data.filePath = path;
    m_data.modified = false;
    updateCaption();
  } else {
    m_data.modified = true;
  }
  refreshLists(-1);
  // load drops entries with blank urls, so the lists can still be empty here.
  if (!m_data.isEmpty()) {
    setMode(Mode::Edit);
    selectIndex(0);
  }
}

// The same clear or append rule as openURLFile. The extracted lines are split into url and
// description by splitURLLine before loading.
void URLManagerDialog::extractFromHTMLFile() {
  const bool clear = clearListsRadioButton->isChecked();
  if (clear && !askToSaveChanges()) return;
  const QString path = chooseFile(
      QStringLiteral("Select HTML File"),
      QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|Text Files (*.txt)|*.txt|All files (*.*)|*.*"));
  if (path.isEmpty()) return;
  QStringList scratch;
  {
    // The progress window lives only for the extraction and is gone before the lists change.
    // Status texts go to the caller's handler when one was given.
    FilterProgressWindow progress(m_program, this);
    if (m_status) progress.setStatusHandler(m_status);
    extractLinksFromFile(m_program, path, scratch, progress);
  }
  if (scratch.isEmpty()) return;
  QVector<URLEntry> entries;
  entries.reserve(scratch.size());
  for (const QString& line : scratch) entries.append(splitURLLine(line));
  scratch.clear();
  m_data.load(entries, clear);
  // Extracted links have no file: clear mode forgets the path, so Save asks for a name. Either way
  // the lists count as modified.
  if (clear) {
    m_data.filePath.clear();
    updateCaption();
  }
  m_data.modified = true;
  refreshLists(-1);
  setMode(Mode::Edit);
  // With nothing kept by load, selectIndex's bounds check makes this a no-op.
  selectIndex(0);
}

// On success the path becomes the lists' file and the caption. On failure the error is shown and
// the old path and modified flag stay.
bool URLManagerDialog::saveURLFile(const QString& path) {
  if (m_data.isEmpty() &&
      m_program.prompter().message(QStringLiteral("There are no URLs to save.  Save the empty file?"),
                                   QStringLiteral("VELTRANE - ") + path, MsgIcon::Question,
                                   MsgButtons::OKCancel) != MsgResult::OK)
    return false;
  QString error;
  bool ok;
  {
    BusyCursor busy;
    // The vt:: qualifier calls the free file writer, not this member of the same name.
    ok = vt::saveURLFile(path, m_data.entries(), &error);
  }
  if (!ok) {
    showErrorObject(m_program, error);
    return false;
  }
  m_data.filePath = path;
  m_data.modified = false;
  updateCaption();
  return true;
}

// Does nothing on empty lists. Without a file it falls through to saveAs, otherwise the user
// confirms before the file is overwritten.
void URLManagerDialog::save() {
  if (m_data.isEmpty()) return;
  if (m_data.filePath.isEmpty()) {
    saveAs();
    return;
  }
  const QString path = m_data.filePath;
  if (m_program.prompter().message(
          QStringLiteral("Please confirm save of Veltrane URL file as ") + path + QLatin1Char('?'),
          QStringLiteral("VELTRANE - ") + path, MsgIcon::Information, MsgButtons::OKCancel) == MsgResult::OK)
    saveURLFile(path);
}

// Empty lists and a cancelled name dialog both leave everything as it is.
void URLManagerDialog::saveAs() {
  if (m_data.isEmpty()) return;
  const QString chosen = withURLSuffix(saveFileDialog(m_program, QStringLiteral("Enter Name For Saved URL File"),
                                                      SaveFilter, QString(), QString(), QStringLiteral("url")));
  if (!chosen.isEmpty()) saveURLFile(chosen);
}

// A blank url is refused with -1 and focus returns to the url box. On success the new row is
// selected and the boxes are cleared for the next entry.
void URLManagerDialog::acceptNewURL() {
  const int i = m_data.append(urlEdit->text(), commentEdit->text());
  if (i < 0) {
    urlEdit->setFocus();
    return;
  }
  refreshLists(i);
  setMode(Mode::NewEntry);
}

// Replaces the current row. No current row or a blank url changes nothing, and the same row is
// reselected after the refresh.
void URLManagerDialog::acceptEditedText() {
  const int i = currentIndex();
  if (!m_data.modify(i, urlEdit->text(), commentEdit->text())) return;
  refreshLists(i);
}

// After a delete the selection goes back to row 0, not to a neighbour. An emptied list returns to
// new-entry mode.
void URLManagerDialog::deleteURL() {
  const int i = currentIndex();
  if (m_data.isEmpty() || i < 0) return;
  m_data.remove(i);
  refreshLists(-1);
  if (m_data.isEmpty()) {
    setMode(Mode::NewEntry);
  } else {
    selectIndex(0);
  }
  urlEdit->setFocus();
}

void URLManagerDialog::goToEditMode() {
  if (m_data.isEmpty()) return;
  setMode(Mode::Edit);
}

void URLManagerDialog::addNewURL() { setMode(Mode::NewEntry); }

// Always returns true. It asks only with the page creator open and the lists non-empty with a file
// path. m_handOverAsked tells a No answer apart from no question.
bool URLManagerDialog::handOver() {
  if (!m_pageCreatorOpen || m_data.isEmpty() || m_data.filePath.isEmpty()) return true;
  m_handOverAsked = true;
  const QString path = m_data.filePath;
  const MsgResult answer = m_program.prompter().message(
      QStringLiteral("Do you want to use URLs in file \"") + path +
          QStringLiteral("\" in your automatically created URL page?"),
      QStringLiteral("VELTRANE - AUTO CREATE MODULE"), MsgIcon::Question, MsgButtons::YesNo);
  m_handedOver = answer == MsgResult::Yes ? path : QString();
  return true;
}

// A cancelled save question keeps the dialog open. Otherwise done(Accepted) ends the modal loop
// after the hand-over question.
void URLManagerDialog::closeEvent(QCloseEvent* event) {
  if (!askToSaveChanges()) {
    event->ignore();
    return;
  }
  handOver();
  event->accept();
  QDialog::done(QDialog::Accepted);
}

// QDialog::reject is never called, so Esc cannot close the dialog.
void URLManagerDialog::reject() {
  // Esc is the "Go To Edit Mode" button while it is there; it never closes.
  if (m_mode == Mode::NewEntry && cancelButton->isEnabled()) goToEditMode();
}

// The page-creator flag must be set before the dialog runs, because closeEvent reads it through
// handOver.
std::optional<QString> runURLManager(Program& program, QWidget* parent, bool pageCreatorOpen,
                                     std::function<void(const QString&)> status) {
  URLManagerDialog dialog(program, parent, std::move(status));
  dialog.setPageCreatorOpen(pageCreatorOpen);
  program.prompter().runModal(dialog);
  if (!dialog.handOverAsked()) return std::nullopt;
  return dialog.handedOver();
}

}  // namespace vt
