/*
 * Provides the Find Text and Find File dialogs on a shared non-modal base, FileSearchDialog. The
 * base holds the pattern box, a directory-only PathBrowser, the results list and the Search, Stop,
 * Close and Open buttons; each subclass adds its own fields to m_form and runs its own search. A
 * search runs inside the button's handler: setSearching locks the controls, and a DialogSink
 * passes each batch of results to the list, pumps events and reports the m_stop flag set by Stop,
 * Esc and Close. Results that are messages rather than paths are marked with MessageRole and
 * skipped when files are opened. The directory, and for Find Text the text and pattern, are kept
 * in MultiFileState from one dialog to the next.
 */
#include "filters/multifile/search_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/documents.h"
#include "editor/editor_host.h"
#include "editor/edit_window.h"
#include "editor/find/search.h"
#include "filters/multifile/file_walk.h"
#include "filters/multifile/multifile_state.h"
#include "filters/multifile/path_browser.h"
#include "filters/multifile/text_search.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// Web pages are named .htm and .html: the default pattern takes both.
const QString PagesPattern = QStringLiteral("*.htm;*.html");
// Both dialogs start on PagesPattern, not on the first item; a typed pattern is used but never
// added to the list.
const QStringList PatternItems = {QStringLiteral("*.*"), PagesPattern, QStringLiteral("*.htm"),
                                  QStringLiteral("*.html"), QStringLiteral("*.url"),
                                  QStringLiteral("*.txt")};

// The program holds one search memory, shared by both dialogs; each writes its drive and directory
// there on close.
FileSearchMemory& memory(Program& p) { return p.state<MultiFileState>().search; }

// Hands the search's batches to the list and its events to the event loop.
class DialogSink : public SearchSink {
 public:
  // Holds a reference to the dialog's m_stop, not a copy, so a Stop click handled during
  // processEvents shows up at the next stopRequested. The sink must not outlive the dialog whose
  // flag it reads.
  DialogSink(std::function<void(const QStringList&)> add, const bool& stop)
      : m_add(std::move(add)), m_stop(stop) {}
  void found(const QStringList& paths) override { m_add(paths); }
  void processEvents() override { QCoreApplication::processEvents(); }
  bool stopRequested() override { return m_stop; }

 private:
  std::function<void(const QStringList&)> m_add;
  const bool& m_stop;
};

// Any text that is not an absolute path counts as a message, so "/home/a.txt" is a file, while the
// interrupt and no-match items and any other text are not.
bool isMessageItem(const QString& text) {
  return text == userInterruptItem() || text == noMatchesItem() || !text.startsWith(QLatin1Char('/'));
}

}  // namespace

FileSearchDialog::FileSearchDialog(Program& program, EditorHost& host, const QString& title,
                                   const QString& directoryCaption, const QString& resultsCaption,
                                   QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host) {
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  searchButton = new QPushButton(QStringLiteral("&Search"), this);
  stopButton = new QPushButton(QStringLiteral("Sto&p"), this);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  searchButton->setObjectName(QStringLiteral("searchButton"));
  stopButton->setObjectName(QStringLiteral("stopButton"));
  closeButton->setObjectName(QStringLiteral("closeButton"));
  for (QPushButton* b : {searchButton, stopButton, closeButton}) b->setAutoDefault(false);
  // Search is the only default button, so an Enter that the fields leave unused presses Search.
  searchButton->setDefault(true);
  stopButton->setEnabled(false);
  openFilesButton = new QPushButton(QStringLiteral("&Open file(s)"), this);
  openFilesButton->setObjectName(QStringLiteral("openFilesButton"));
  openFilesButton->setAutoDefault(false);

  patternCombo = new QComboBox(this);
  patternCombo->setObjectName(QStringLiteral("patternCombo"));
  patternCombo->setEditable(true);
  patternCombo->setInsertPolicy(QComboBox::NoInsert);
  patternCombo->addItems(PatternItems);
  patternCombo->setCurrentText(PagesPattern);
  selectAllOnFocus(patternCombo->lineEdit());

  // No file list: the browser only picks the directory to search.
  browser = new PathBrowser(directoryCaption, false, this);
  filesList = new QListWidget(this);
  filesList->setObjectName(QStringLiteral("filesList"));
  filesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  filesList->setUniformItemSizes(true);

  // Left empty here; each subclass puts its own fields in it, above the pattern row.
  m_form = new QGridLayout;
  auto* patternRow = new QHBoxLayout;
  auto* patternLabel = new QLabel(QStringLiteral("Pattern:"), this);
  patternRow->addWidget(patternLabel);
  patternRow->addWidget(patternCombo, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(m_form);
  left->addLayout(patternRow);
  left->addWidget(browser, 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(new QLabel(resultsCaption, this));
  middle->addWidget(filesList, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {searchButton, stopButton, closeButton}) buttons->addWidget(b);
  buttons->addSpacing(12);
  buttons->addWidget(openFilesButton);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  // The browser column and the results column share the spare width in a 2 to 3 ratio.
  layout->addLayout(left, 2);
  layout->addLayout(middle, 3);
  layout->addLayout(buttons);
  resize(820, 460);

  // Disabled as a group during a search; TextSearchDialog adds its own fields. Stop is left out,
  // being the one control a running search needs.
  m_lockedWhileSearching = {searchButton, closeButton, browser, patternCombo, openFilesButton};

  FileSearchMemory& m = memory(program);
  // Only the directory is restored here; texts are up to each subclass.
  if (!m.directory.isEmpty()) browser->setPath(m.directory);

  connect(searchButton, &QPushButton::clicked, this, [this] { search(); });
  connect(stopButton, &QPushButton::clicked, this, [this] { m_stop = true; });
  connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
  connect(openFilesButton, &QPushButton::clicked, this, [this] { openListedFiles(); });
  // A double click opens the selected files, but not while a search is still filling the list.
  connect(filesList, &QListWidget::itemDoubleClicked, this, [this] {
    if (!m_searching) openListedFiles();
  });
}

// Focus moves to Stop while searching, so Space stops the search without a click.
void FileSearchDialog::setSearching(bool on) {
  m_searching = on;
  for (QWidget* w : m_lockedWhileSearching) w->setEnabled(!on);
  stopButton->setEnabled(on);
  if (on) stopButton->setFocus();
}

void FileSearchDialog::clearResults() { filesList->clear(); }

// Each batch goes in with updates off, so the list repaints once per batch. Message items are
// flagged under MessageRole and set in italics, and listedPaths and openListedFiles use that flag
// to leave them out.
void FileSearchDialog::addResults(const QStringList& items) {
  filesList->setUpdatesEnabled(false);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, filesList);
    if (isMessageItem(text)) {
      item->setData(MessageRole, true);
      QFont f = item->font();
      f.setItalic(true);
      item->setFont(f);
    }
  }
  filesList->setUpdatesEnabled(true);
}

QStringList FileSearchDialog::listedPaths() const {
  QStringList out;
  for (int i = 0; i < filesList->count(); ++i)
    if (!filesList->item(i)->data(MessageRole).toBool()) out << filesList->item(i)->text();
  return out;
}

void FileSearchDialog::openListedFiles() {
  hide();
  // The shared term is set only for the length of this loop and cleared at its end.
  QString& term = m_program.state<MultiFileState>().searchTermForOpening;
  term = searchTermForOpening();
  QStringList chosen;
  for (int i = 0; i < filesList->count(); ++i) {
    QListWidgetItem* item = filesList->item(i);
    // Message items are not files: nothing to open.
    if (item->isSelected() && !item->data(MessageRole).toBool()) chosen << item->text();
  }
  for (const QString& path : chosen) {
    // Events are handled before each file, so an interrupt requested while the previous file
    // opened is seen here. The flag is reset so it does not stop the next operation.
    QCoreApplication::processEvents();
    if (m_program.interruptFlag) {
      m_program.interruptFlag = false;
      break;
    }
    EditWindow* window = openDocument(m_program, &m_host, path);
    // Searched once, from the start: the first occurrence is selected.
    if (window && !term.isEmpty()) {
      SearchRecord record;
      record.target = term;
      record.direction = 1;
      findNext(window->editControl(), record);
    }
  }
  term.clear();
  hide();
}

void FileSearchDialog::closeEvent(QCloseEvent* event) {
  if (m_searching) {
    // Closing while a search runs stops it first.
    m_stop = true;
    event->ignore();
    return;
  }
  // Both dialogs write the same drive and directory slots, so the one closed last decides where
  // the next opens. rememberOwn then saves the subclass's own fields.
  FileSearchMemory& m = memory(m_program);
  m.drive = browser->drive();
  m.directory = browser->path();
  rememberOwn();
  // The next opening makes a new dialog, even before this one is deleted.
  m_closed = true;
  QDialog::closeEvent(event);
}

void FileSearchDialog::keyPressEvent(QKeyEvent* event) {
  // Outside a search, Esc goes to QDialog's own handling.
  if (event->key() == Qt::Key_Escape && m_searching) {
    m_stop = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- TextSearchDialog ---------------------------------------------------------------------

TextSearchDialog::TextSearchDialog(Program& program, EditorHost& host, QWidget* parent)
    : FileSearchDialog(program, host, QStringLiteral("Find Text"), QStringLiteral("Select directory:"),
                       QStringLiteral("Matches found in:"), parent) {
  setObjectName(QStringLiteral("TextSearchDialog"));
  auto* label = new QLabel(QStringLiteral("Text to find:"), this);
  findEdit = new QPlainTextEdit(this);
  findEdit->setObjectName(QStringLiteral("findEdit"));
  // Tab moves focus instead of inserting a tab. The box is three lines high plus 12 pixels.
  findEdit->setTabChangesFocus(true);
  findEdit->setFixedHeight(findEdit->fontMetrics().lineSpacing() * 3 + 12);
  // The dialog filters the box's events so that focus selects all its text.
  findEdit->installEventFilter(this);
  caseSensitiveCheckBox = new QCheckBox(QStringLiteral("Case sensitive"), this);
  caseSensitiveCheckBox->setObjectName(QStringLiteral("caseSensitiveCheckBox"));
  m_form->addWidget(label, 0, 0);
  m_form->addWidget(findEdit, 1, 0);
  m_form->addWidget(caseSensitiveCheckBox, 2, 0);
  // The text box and the case box lock with the base's controls during a search.
  m_lockedWhileSearching << findEdit << caseSensitiveCheckBox;
  browser->directoryList->setObjectName(QStringLiteral("directoryList"));

  const FileSearchMemory& m = memory(program);
  findEdit->setPlainText(m.findText);
  // An empty remembered pattern leaves the base's PagesPattern in place.
  if (!m.patternText.isEmpty()) patternCombo->setCurrentText(m.patternText);
  centerOnScreen(this);
}

QString TextSearchDialog::searchTermForOpening() const { return findEdit->toPlainText(); }

void TextSearchDialog::rememberOwn() {
  FileSearchMemory& m = memory(m_program);
  m.findText = findEdit->toPlainText();
  m.patternText = patternCombo->currentText();
}

bool TextSearchDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == findEdit && event->type() == QEvent::FocusIn) findEdit->selectAll();
  // Every event is passed on; the filter only adds the selection and swallows nothing.
  return FileSearchDialog::eventFilter(watched, event);
}

void TextSearchDialog::findTextInFiles() {
  clearResults();
  const QString text = findEdit->toPlainText();
  // An empty text ends here, with the old results already cleared.
  if (text.isEmpty()) {
    m_program.prompter().message(QStringLiteral("No search text specified."),
                                 QStringLiteral("No search text"), MsgIcon::Critical, MsgButtons::OK);
    return;
  }
  // Both the listing and the search get the directory with a trailing separator.
  const QString directory = withSeparator(browser->path());
  const FilePatterns patterns(patternCombo->currentText());
  QStringList files;
  // Stops only when the listing succeeds and finds nothing; a failed listing does not prevent the
  // search.
  if (listMatchingFiles(directory, patterns, &files) && files.isEmpty()) {
    m_program.prompter().message(QStringLiteral("No matching files."), QStringLiteral("File not found"),
                                 MsgIcon::Critical, MsgButtons::OK);
    return;
  }
  // m_stop is reset before each search, since the sink reads it live and a leftover stop would end
  // the new search at once.
  m_stop = false;
  setSearching(true);
  DialogSink sink([this](const QStringList& items) { addResults(items); }, m_stop);
  // Returns when the search ends or is stopped; batches reach the list while it runs.
  findTextInDirectory(directory, patterns, text, caseSensitiveCheckBox->isChecked(), sink);
  setSearching(false);
  // Focus goes to the results, since Stop, which had it, is disabled again.
  filesList->setFocus();
}

// --- FindFileDialog ---------------------------------------------------------------------

FindFileDialog::FindFileDialog(Program& program, EditorHost& host, QWidget* parent)
    : FileSearchDialog(program, host, QStringLiteral("Find File"), QStringLiteral("Select starting directory:"),
                       QStringLiteral("Files found:"), parent) {
  setObjectName(QStringLiteral("FindFileDialog"));
  browser->directoryList->setObjectName(QStringLiteral("DirStart"));
  centerOnScreen(this);
}

void FindFileDialog::findFiles() {
  // Same order as a text search but without the checks: the tree walk gets the path as shown,
  // without a trailing separator, and the pattern even when it is empty.
  m_stop = false;
  clearResults();
  setSearching(true);
  DialogSink sink([this](const QStringList& items) { addResults(items); }, m_stop);
  findFilesInTree(browser->path(), FilePatterns(patternCombo->currentText()), sink);
  setSearching(false);
}

namespace {

template <typename Dialog>
Dialog* showSearchDialog(Program& program, EditorHost& host, QPointer<Dialog>& window) {
  // A dialog that has closed may exist until it is deleted, so it is replaced just as a missing
  // one is; both dialog types go through this one path.
  if (!window || window->closed()) window = new Dialog(program, host, host.hostWidget());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace

TextSearchDialog* showFindTextDialog(Program& program, EditorHost& host, QPointer<TextSearchDialog>& window) {
  return showSearchDialog(program, host, window);
}

FindFileDialog* showFindFileDialog(Program& program, EditorHost& host, QPointer<FindFileDialog>& window) {
  return showSearchDialog(program, host, window);
}

}  // namespace vt
