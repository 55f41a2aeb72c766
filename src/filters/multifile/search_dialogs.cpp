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

const QStringList PatternItems = {QStringLiteral("*.*"), QStringLiteral("*.htm"),
                                  QStringLiteral("*.html"), QStringLiteral("*.url"),
                                  QStringLiteral("*.txt")};

FileSearchMemory& memory(Program& p) { return p.state<MultiFileState>().search; }

// Hands the search's batches to the list and its events to the event loop.
class DialogSink : public SearchSink {
 public:
  DialogSink(std::function<void(const QStringList&)> add, const bool& stop)
      : m_add(std::move(add)), m_stop(stop) {}
  void found(const QStringList& paths) override { m_add(paths); }
  void processEvents() override { QCoreApplication::processEvents(); }
  bool stopRequested() override { return m_stop; }

 private:
  std::function<void(const QStringList&)> m_add;
  const bool& m_stop;
};

bool isMessageItem(const QString& text) {
  return text == UserInterruptItem() || text == NoMatchesItem() || !text.startsWith(QLatin1Char('/'));
}

}  // namespace

FileSearchDialog::FileSearchDialog(Program& program, EditorHost& host, const QString& title,
                                   const QString& directoryCaption, const QString& resultsCaption,
                                   QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host) {
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  Command1[0] = new QPushButton(QStringLiteral("&Search"), this);
  Command1[1] = new QPushButton(QStringLiteral("Sto&p"), this);
  Command1[2] = new QPushButton(QStringLiteral("&Close"), this);
  for (int i = 0; i < 3; ++i) {
    Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    Command1[i]->setAutoDefault(false);
  }
  Command1[0]->setDefault(true);
  Command1[1]->setEnabled(false);
  cmdOpenFiles = new QPushButton(QStringLiteral("&Open file(s)"), this);
  cmdOpenFiles->setObjectName(QStringLiteral("cmdOpenFiles"));
  cmdOpenFiles->setAutoDefault(false);

  cmbPattern = new QComboBox(this);
  cmbPattern->setObjectName(QStringLiteral("cmbPattern"));
  cmbPattern->setEditable(true);
  cmbPattern->setInsertPolicy(QComboBox::NoInsert);
  cmbPattern->addItems(PatternItems);
  cmbPattern->setCurrentText(QStringLiteral("*.htm"));
  SelectAllOnFocus(cmbPattern->lineEdit());

  browser = new PathBrowser(directoryCaption, false, this);
  lstFiles = new QListWidget(this);
  lstFiles->setObjectName(QStringLiteral("lstFiles"));
  lstFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstFiles->setUniformItemSizes(true);

  m_form = new QGridLayout;
  auto* patternRow = new QHBoxLayout;
  auto* patternLabel = new QLabel(QStringLiteral("Pattern:"), this);
  patternRow->addWidget(patternLabel);
  patternRow->addWidget(cmbPattern, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(m_form);
  left->addLayout(patternRow);
  left->addWidget(browser, 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(new QLabel(resultsCaption, this));
  middle->addWidget(lstFiles, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : Command1) buttons->addWidget(b);
  buttons->addSpacing(12);
  buttons->addWidget(cmdOpenFiles);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 2);
  layout->addLayout(middle, 3);
  layout->addLayout(buttons);
  resize(820, 460);

  m_lockedWhileSearching = {Command1[0], Command1[2], browser, cmbPattern, cmdOpenFiles};

  FileSearchMemory& m = memory(program);
  if (!m.directory.isEmpty()) browser->setPath(m.directory);

  connect(Command1[0], &QPushButton::clicked, this, [this] { search(); });
  connect(Command1[1], &QPushButton::clicked, this, [this] { m_stop = true; });
  connect(Command1[2], &QPushButton::clicked, this, [this] { close(); });
  connect(cmdOpenFiles, &QPushButton::clicked, this, [this] { OpenListedFiles(); });
  connect(lstFiles, &QListWidget::itemDoubleClicked, this, [this] {
    if (!m_searching) OpenListedFiles();
  });
}

void FileSearchDialog::setSearching(bool on) {
  m_searching = on;
  for (QWidget* w : m_lockedWhileSearching) w->setEnabled(!on);
  Command1[1]->setEnabled(on);
  if (on) Command1[1]->setFocus();
}

void FileSearchDialog::clearResults() { lstFiles->clear(); }

void FileSearchDialog::addResults(const QStringList& items) {
  lstFiles->setUpdatesEnabled(false);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, lstFiles);
    if (isMessageItem(text)) {
      item->setData(MessageRole, true);
      QFont f = item->font();
      f.setItalic(true);
      item->setFont(f);
    }
  }
  lstFiles->setUpdatesEnabled(true);
}

QStringList FileSearchDialog::listedPaths() const {
  QStringList out;
  for (int i = 0; i < lstFiles->count(); ++i)
    if (!lstFiles->item(i)->data(MessageRole).toBool()) out << lstFiles->item(i)->text();
  return out;
}

void FileSearchDialog::OpenListedFiles() {
  hide();
  QString& term = m_program.state<MultiFileState>().searchTermForOpening;
  term = searchTermForOpening();
  QStringList chosen;
  for (int i = 0; i < lstFiles->count(); ++i) {
    QListWidgetItem* item = lstFiles->item(i);
    // Message items are not files: nothing to open.
    if (item->isSelected() && !item->data(MessageRole).toBool()) chosen << item->text();
  }
  for (const QString& path : chosen) {
    QCoreApplication::processEvents();
    if (m_program.InterruptFlag) {
      m_program.InterruptFlag = false;
      break;
    }
    frmZideEditor* window = OpenDocument(m_program, &m_host, path);
    // Searched once, from the start: the first occurrence is selected.
    if (window && !term.isEmpty()) {
      SearchRecord record;
      record.target = term;
      record.direction = 1;
      FindNext(window->text1(), record);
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
  FileSearchMemory& m = memory(m_program);
  m.drive = browser->drive();
  m.directory = browser->path();
  rememberOwn();
  // The next opening makes a new dialog, even before this one is deleted.
  m_closed = true;
  QDialog::closeEvent(event);
}

void FileSearchDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && m_searching) {
    m_stop = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- frmFindText ---------------------------------------------------------------------

frmFindText::frmFindText(Program& program, EditorHost& host, QWidget* parent)
    : FileSearchDialog(program, host, QStringLiteral("Find Text"), QStringLiteral("Select directory:"),
                       QStringLiteral("Matches found in:"), parent) {
  setObjectName(QStringLiteral("frmFindText"));
  auto* label = new QLabel(QStringLiteral("Text to find:"), this);
  txtFind = new QPlainTextEdit(this);
  txtFind->setObjectName(QStringLiteral("txtFind"));
  txtFind->setTabChangesFocus(true);
  txtFind->setFixedHeight(txtFind->fontMetrics().lineSpacing() * 3 + 12);
  txtFind->installEventFilter(this);
  chkCaseSensitive = new QCheckBox(QStringLiteral("Case sensitive"), this);
  chkCaseSensitive->setObjectName(QStringLiteral("chkCaseSensitive"));
  m_form->addWidget(label, 0, 0);
  m_form->addWidget(txtFind, 1, 0);
  m_form->addWidget(chkCaseSensitive, 2, 0);
  m_lockedWhileSearching << txtFind << chkCaseSensitive;
  browser->Dir1->setObjectName(QStringLiteral("Dir1"));

  const FileSearchMemory& m = memory(program);
  txtFind->setPlainText(m.findText);
  if (!m.patternText.isEmpty()) cmbPattern->setCurrentText(m.patternText);
  CenterOnScreen(this);
}

QString frmFindText::searchTermForOpening() const { return txtFind->toPlainText(); }

void frmFindText::rememberOwn() {
  FileSearchMemory& m = memory(m_program);
  m.findText = txtFind->toPlainText();
  m.patternText = cmbPattern->currentText();
}

bool frmFindText::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtFind && event->type() == QEvent::FocusIn) txtFind->selectAll();
  return FileSearchDialog::eventFilter(watched, event);
}

void frmFindText::FindTextInFiles() {
  clearResults();
  const QString text = txtFind->toPlainText();
  if (text.isEmpty()) {
    m_program.prompter().message(QStringLiteral("No search text specified."),
                                 QStringLiteral("No search text"), MsgIcon::Critical, MsgButtons::OK);
    return;
  }
  const QString directory = WithSeparator(browser->path());
  const FilePatterns patterns(cmbPattern->currentText());
  QStringList files;
  if (ListMatchingFiles(directory, patterns, &files) && files.isEmpty()) {
    m_program.prompter().message(QStringLiteral("No matching files."), QStringLiteral("File not found"),
                                 MsgIcon::Critical, MsgButtons::OK);
    return;
  }
  m_stop = false;
  setSearching(true);
  DialogSink sink([this](const QStringList& items) { addResults(items); }, m_stop);
  FindTextInDirectory(directory, patterns, text, chkCaseSensitive->isChecked(), sink);
  setSearching(false);
  lstFiles->setFocus();
}

// --- frmFindFile ---------------------------------------------------------------------

frmFindFile::frmFindFile(Program& program, EditorHost& host, QWidget* parent)
    : FileSearchDialog(program, host, QStringLiteral("Find File"), QStringLiteral("Select starting directory:"),
                       QStringLiteral("Files found:"), parent) {
  setObjectName(QStringLiteral("frmFindFile"));
  browser->Dir1->setObjectName(QStringLiteral("DirStart"));
  CenterOnScreen(this);
}

void frmFindFile::FindFiles() {
  m_stop = false;
  clearResults();
  setSearching(true);
  DialogSink sink([this](const QStringList& items) { addResults(items); }, m_stop);
  FindFilesInTree(browser->path(), FilePatterns(cmbPattern->currentText()), sink);
  setSearching(false);
}

namespace {

template <typename Dialog>
Dialog* showSearchDialog(Program& program, EditorHost& host, QPointer<Dialog>& window) {
  if (!window || window->closed()) window = new Dialog(program, host, host.hostWidget());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace

frmFindText* ShowFindTextDialog(Program& program, EditorHost& host, QPointer<frmFindText>& window) {
  return showSearchDialog(program, host, window);
}

frmFindFile* ShowFindFileDialog(Program& program, EditorHost& host, QPointer<frmFindFile>& window) {
  return showSearchDialog(program, host, window);
}

}  // namespace vt
