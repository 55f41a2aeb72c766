/*
 * Builds the URL Assistant window and the commands that open it. LinkListWindow is a tool window
 * over a URLAssistantLists model. Its menu choices are checkable actions kept in m_actions under
 * their captions without '&', and readOptions turns their states into m_options. Loading,
 * extraction, search, deletion and transfer all change the model, whose reset and row signals
 * drive refresh of the count and the enabled states. A transfer builds text from the selection
 * mask while letting events run so Esc can stop it, may show the text for editing, inserts it into
 * the active edit window and may then remove the transferred rows.
 */
#include "urls/url_assistant_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assistants/common/assistant_dialog.h"
#include "editor/assistant_host.h"
#include "filters/filter_progress_window.h"
#include "filters/link_extraction.h"
#include "filters/text_filters.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/text_codec.h"
#include "settings/window_helpers.h"
#include "urls/url_files.h"
#include "urls/url_search_dialog.h"

namespace vt {

namespace {

const QString AssistantTitle = QStringLiteral("URL Assistant");
// Used by the window's own extract command; the standalone command below passes its own filter
// without the text-file entry.
const QString HtmlFilter =
    QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|Text Files (*.txt)|*.txt|All files (*.*)|*.*");

// The key under which add and check store an action, e.g. "C&lear list before loading file URLs"
// becomes "Clear list before loading file URLs". readOptions and refresh look actions up by these
// keys, so a caption change must match them there.
QString plain(const QString& caption) {
  QString s = caption;
  return s.remove(QLatin1Char('&'));
}

// Restores the cursor when the scope ends, early returns included. Callers keep it in an inner
// block so the cursor is back before any error message shows.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// --- ShowTextDialog -------------------------------------------------------------------------------

ShowTextDialog::ShowTextDialog(const QString& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ShowTextDialog"));
  setWindowTitle(QStringLiteral("Text to be copied"));
  setModal(true);
  setSizeGripEnabled(true);
  showEdit = new QPlainTextEdit(this);
  showEdit->setObjectName(QStringLiteral("showEdit"));
  showEdit->setPlainText(text);
  // No wrapping, so each transferred item stays on one visible line.
  showEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  transferButton = new QPushButton(QStringLiteral("&Transfer"), this);
  transferButton->setObjectName(QStringLiteral("transferButton"));
  transferButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelButton->setObjectName(QStringLiteral("cancelButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(transferButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(showEdit, 1);
  layout->addLayout(buttons);
  connect(transferButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // The filter sees Enter before the edit does, so the edit never inserts its own newline for it.
  showEdit->installEventFilter(this);
  resize(560, 360);
  centerOnScreen(this);
}

bool ShowTextDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter transfers, as the default button; Ctrl+Enter starts a new line in the text.
  if (watched == showEdit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & Qt::ControlModifier)
        showEdit->insertPlainText(QStringLiteral("\n"));
      else
        accept();
      // The key is consumed in both cases, so the edit gets no second newline.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- LinkListWindow --------------------------------------------------------------------------------

QString LinkListWindow::statusText(const QString& objectName) {
  // Built once. Widgets not listed here get an empty string, which eventFilter ignores.
  static const QHash<QString, QString> texts = {
      {QStringLiteral("previewCheckBox"), QStringLiteral("If checked, then before transfer, preview text to be transferred")},
      {QStringLiteral("hideButton"), QStringLiteral("Close URL Assistant")},
      {QStringLiteral("restoreButton"), QStringLiteral("Restore all links to list box, including deleted links")},
      {QStringLiteral("selectAllButton"), QStringLiteral("Select all items in list")},
      {QStringLiteral("transferButton"), QStringLiteral("Transfer selected link(s) to edit window")},
      {QStringLiteral("deleteButton"), QStringLiteral("Delete selected items from list")},
  };
  return texts.value(objectName);
}

LinkListWindow::LinkListWindow(Program& program, AssistantHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("LinkListWindow"));
  setWindowTitle(AssistantTitle);
  m_lists = new URLAssistantLists(this);

  auto button = [this](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // Auto-default off, so Enter in the window presses no button by itself. The filter lets
    // hovering show the status text.
    b->setAutoDefault(false);
    b->installEventFilter(this);
    return b;
  };
  previewCheckBox = new QCheckBox(QStringLiteral("&Preview"), this);
  previewCheckBox->setObjectName(QStringLiteral("previewCheckBox"));
  previewCheckBox->installEventFilter(this);
  transferButton = button(QStringLiteral("&Transfer"), "transferButton");
  deleteButton = button(QStringLiteral("&Delete"), "deleteButton");
  selectAllButton = button(QStringLiteral("Select &All"), "selectAllButton");
  restoreButton = button(QStringLiteral("&Restore"), "restoreButton");
  hideButton = button(QStringLiteral("Cl&ose"), "hideButton");
  countLabel = new QLabel(this);
  countLabel->setObjectName(QStringLiteral("countLabel"));
  QPalette red = countLabel->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  countLabel->setPalette(red);
  QFont bold = countLabel->font();
  bold.setBold(true);
  countLabel->setFont(bold);

  auto* strip = new QHBoxLayout;
  strip->addWidget(previewCheckBox);
  for (QPushButton* b : {transferButton, deleteButton, selectAllButton, restoreButton, hideButton}) strip->addWidget(b);
  strip->addStretch();
  strip->addWidget(countLabel);

  boxList = new QListView(this);
  boxList->setObjectName(QStringLiteral("boxList"));
  boxList->setModel(m_lists);
  boxList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  boxList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row the same height: the view never measures 50 000 items.
  boxList->setUniformItemSizes(true);
  boxList->setLayoutMode(QListView::Batched);
  boxList->setBatchSize(2000);

  buildMenus();
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->setContentsMargins(4, 2, 4, 4);
  layout->setSpacing(3);
  layout->addLayout(strip);
  layout->addWidget(boxList, 1);

  // Preview is the only option not read from the menus by readOptions; the check box sets it
  // directly.
  connect(previewCheckBox, &QCheckBox::toggled, this, [this](bool on) { m_options.preview = on; });
  connect(transferButton, &QPushButton::clicked, this, &LinkListWindow::transfer);
  connect(deleteButton, &QPushButton::clicked, this, &LinkListWindow::deleteSelected);
  connect(selectAllButton, &QPushButton::clicked, this, &LinkListWindow::selectAll);
  connect(restoreButton, &QPushButton::clicked, this, &LinkListWindow::restore);
  connect(hideButton, &QPushButton::clicked, this, &QWidget::hide);
  connect(boxList, &QListView::doubleClicked, this, [this] { transfer(); });
  // Only changes to the row count refresh the window; dataChanged from a view switch does not.
  connect(m_lists, &QAbstractItemModel::modelReset, this, &LinkListWindow::refresh);
  connect(m_lists, &QAbstractItemModel::rowsRemoved, this, &LinkListWindow::refresh);
  connect(m_lists, &QAbstractItemModel::rowsInserted, this, &LinkListWindow::refresh);

  refresh();
  // A strip of buttons over a few rows of the list.
  resize(qMax(sizeHint().width(), 560), qMax(120, minimumSizeHint().height()) + 120);
}

// Gives null for a name that has no action.
QAction* LinkListWindow::action(const QString& name) const { return m_actions.value(name); }

void LinkListWindow::buildMenus() {
  menuBar = new QMenuBar(this);
  auto add = [this](QMenu* menu, const QString& caption, auto slot, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    a->setShortcut(key);
    // Window shortcuts, so F2 and F3 act only while this window is active.
    a->setShortcutContext(Qt::WindowShortcut);
    m_actions.insert(plain(caption), a);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  // Every checkable action rereads all options when toggled, so m_options always follows the
  // menus.
  auto check = [this](QMenu* menu, const QString& caption, bool on) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    a->setChecked(on);
    m_actions.insert(plain(caption), a);
    connect(a, &QAction::toggled, this, &LinkListWindow::readOptions);
    return a;
  };
  // A QActionGroup is exclusive by default: one member stays checked, and clicking the checked one
  // does not uncheck it.
  auto group = [this](std::initializer_list<QAction*> actions) {
    auto* g = new QActionGroup(this);
    for (QAction* a : actions) g->addAction(a);
  };

  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, QStringLiteral("&Open Veltrane URL file..."), [this] { openURLFile(); });
  add(file, QStringLiteral("&Extract URL links from HTML file..."), [this] { extractFromHTMLFile(); });
  add(file, QStringLiteral("Save as &Veltrane URL file..."), [this] { saveURLFile(); });
  file->addSeparator();
  // Only the Clear action is read; Append is on exactly when Clear is off.
  group({check(file, QStringLiteral("C&lear list before loading file URLs"), true),
         check(file, QStringLiteral("&Append file URLs to list"), false)});
  file->addSeparator();
  add(file, QStringLiteral("Clea&r the list now"), [this] { clearListNow(); });
  add(file, QStringLiteral("&Search..."), [this] { search(); });
  file->addSeparator();
  add(file, QStringLiteral("Cl&ose"), [this] { hide(); }, QKeySequence(Qt::Key_F2));

  QMenu* view = menuBar->addMenu(QStringLiteral("&View"));
  group({check(view, QStringLiteral("&URLs"), false), check(view, QStringLiteral("&Comments"), false),
         check(view, QStringLiteral("&Both"), true)});

  QMenu* mode = menuBar->addMenu(QStringLiteral("&Transfer Mode"));
  add(mode, QStringLiteral("&Transfer"), [this] { transfer(); }, QKeySequence(Qt::Key_F3));
  mode->addSeparator();
  check(mode, QStringLiteral("&Convert to HTML"), true);
  check(mode, QStringLiteral("Re&move from list"), false);
  mode->addSeparator();
  // One of these or none: turning one on turns the others off.
  const QList<QAction*> newlines = {check(mode, QStringLiteral("Do no&t add newline"), false),
                                    check(mode, QStringLiteral("Add newline &only"), false),
                                    check(mode, QStringLiteral("Insert &<P> tag with newline"), false),
                                    check(mode, QStringLiteral("Insert <BR&> tag with newline"), true)};
  // These are not grouped, so all four can be off, which readOptions maps to NotChecked. Checking
  // one first runs readOptions with two checked; the first match in readOptions' order wins. Then
  // each uncheck here reruns readOptions, ending on the final state.
  for (QAction* a : newlines)
    connect(a, &QAction::toggled, this, [a, newlines](bool on) {
      if (!on) return;
      for (QAction* other : newlines)
        if (other != a) other->setChecked(false);
    });
  mode->addSeparator();
  group({check(mode, QStringLiteral("Transfer &URL only"), false),
         check(mode, QStringLiteral("Transfer &comment only"), false),
         check(mode, QStringLiteral("Transfer  &both"), true),
         check(mode, QStringLiteral("User selected &text as comment"), false)});

  // Opening a menu empties the main window's status panel.
  for (QMenu* menu : {file, view, mode})
    connect(menu, &QMenu::aboutToShow, this, [this] { m_host.setStatusText(QString()); });
  // Sets m_options from the initial checks. m_lists already exists, so the view part is applied
  // too.
  readOptions();
}

void LinkListWindow::readOptions() {
  auto on = [this](const char* name) {
    QAction* a = m_actions.value(QString::fromUtf8(name));
    return a && a->isChecked();
  };
  m_options.clearBeforeLoading = on("Clear list before loading file URLs");
  // Both is the fallback when neither URLs nor Comments is checked.
  m_options.view = on("URLs") ? URLViewPart::Urls : on("Comments") ? URLViewPart::Comments : URLViewPart::Both;
  m_options.convertToHtml = on("Convert to HTML");
  m_options.removeFromList = on("Remove from list");
  m_options.newline = on("Do not add newline")             ? URLNewline::DoNotAdd
                      : on("Add newline only")             ? URLNewline::NewlineOnly
                      : on("Insert <P> tag with newline")  ? URLNewline::Paragraph
                      : on("Insert <BR> tag with newline") ? URLNewline::Break
                                                           : URLNewline::NotChecked;
  // The caption "Transfer  &both" (two spaces) is never looked up, because Both is the fallback
  // here.
  m_options.part = on("Transfer URL only")                ? URLTransferPart::UrlOnly
                   : on("Transfer comment only")          ? URLTransferPart::CommentOnly
                   : on("User selected text as comment")  ? URLTransferPart::SelectedTextAsComment
                                                          : URLTransferPart::Both;
  if (m_lists) m_lists->setViewPart(m_options.view);
}

void LinkListWindow::refresh() {
  const int n = m_lists->rowCount();
  countLabel->setText(QStringLiteral(" ") + QString::number(n) + QStringLiteral("  "));
  const bool items = n > 0;
  for (QWidget* w : {static_cast<QWidget*>(deleteButton), static_cast<QWidget*>(selectAllButton),
                     static_cast<QWidget*>(transferButton)})
    w->setEnabled(items);
  // "Transfer" is the Transfer Mode menu action. Restore below depends on the backup list, so it
  // stays usable after the hold list is cleared or emptied.
  for (const char* name : {"Transfer", "Search...", "Clear the list now"})
    if (QAction* a = m_actions.value(QString::fromUtf8(name))) a->setEnabled(items);
  restoreButton->setEnabled(!m_lists->backupList().isEmpty());
}

bool LinkListWindow::eventFilter(QObject* watched, QEvent* event) {
  // Entering a watched button or the check box writes its text to the main window's status panel;
  // leaving does not clear it.
  if (event->type() == QEvent::Enter) {
    const QString text = statusText(watched->objectName());
    if (!text.isEmpty()) m_host.setStatusText(text);
  }
  return QWidget::eventFilter(watched, event);
}

void LinkListWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Stops a transfer loop that lets events run; outside one Esc does nothing,
    // so no stale flag stops the next long operation elsewhere.
    if (m_looping) m_program.interruptFlag = true;
    // Esc is consumed either way, so the base class never handles it.
    return;
  }
  QWidget::keyPressEvent(event);
}

void LinkListWindow::closeEvent(QCloseEvent* event) {
  // The window is only hidden: its lists last for the run.
  event->ignore();
  hide();
}

void LinkListWindow::openURLFile() {
  const QString path = openFileDialog(
      m_program, QStringLiteral("Select URL File"),
      QStringLiteral("URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|All files (*.*)|*.*"), m_openDirectory);
  if (path.isEmpty()) return;
  // Remembered only in this window, unlike the extract directory, which is shared with the
  // program.
  m_openDirectory = splitPath(path).directory;
  QString text;
  QString error;
  bool ok;
  {
    BusyCursor busy;
    ok = readTextFile(path, &text, nullptr, &error);
    // A file that cannot be read leaves the lists as they are.
    if (ok) m_lists->load(splitTextLines(text), m_options.clearBeforeLoading);
  }
  if (!ok) {
    showErrorObject(m_program, error);
    return;
  }
  // The title changes only after a successful read.
  setWindowTitle(path + QStringLiteral(": ") + QStringLiteral("URL File"));
}

void LinkListWindow::extractFromHTMLFile() {
  // Starts from the program's shared dialog directory and writes the choice back to it.
  if (m_extractDirectory.isEmpty()) m_extractDirectory = m_program.dialogDirectory;
  const QString path = openFileDialog(m_program, QStringLiteral("Select HTML File"), HtmlFilter, m_extractDirectory);
  if (path.isEmpty()) return;
  m_extractDirectory = splitPath(path).directory;
  m_program.dialogDirectory = m_extractDirectory;
  extractFrom(path);
}

void LinkListWindow::extractFrom(const QString& path) {
  QStringList links;
  LinkFileInfo info;
  {
    // Parented to this window when it is shown, else to the main window. The progress window
    // closes at the end of the block, before the lists change.
    FilterProgressWindow progress(m_program, isVisible() ? this : m_host.mainWindow());
    progress.setStatusHandler([this](const QString& text) { m_host.setStatusText(text); });
    extractLinksFromFile(m_program, path, links, progress, &info);
  }
  // A file that could not be read at all leaves the lists as they are.
  if (info.readFailed && links.isEmpty()) return;
  m_lists->load(links, m_options.clearBeforeLoading);
  setWindowTitle(path + QStringLiteral(": ") + QStringLiteral("Extract URLS"));
}

void LinkListWindow::saveURLFile() {
  const QStringList& hold = m_lists->holdList();
  // With an empty hold list no file dialog opens.
  if (hold.isEmpty()) {
    m_program.prompter().message(QStringLiteral("List is empty. There is nothing to save."), AssistantTitle,
                                 MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  if (m_saveDirectory.isEmpty()) m_saveDirectory = m_program.options.saveDirectory;
  const QString path = saveFileDialog(m_program, QStringLiteral("Save URL List"),
                                      QStringLiteral("URL Files (*.url)|*.url|All files (*.*)|*.*"),
                                      m_saveDirectory);
  if (path.isEmpty()) return;
  m_saveDirectory = splitPath(path).directory;
  m_program.options.saveDirectory = m_saveDirectory;
  const QString crLf = QStringLiteral("\r\n");
  QString error;
  bool ok;
  {
    BusyCursor busy;
    // Lines joined by CR LF with two trailing CR LFs, in UTF-8: ["a", "b"] gives "a\r\nb\r\n\r\n".
    ok = writeURLFileBytes(path, (hold.join(crLf) + crLf + crLf).toUtf8(), &error);
  }
  if (!ok) showErrorObject(m_program, error);
}

void LinkListWindow::clearListNow() {
  // Checks hold rows only. The clear needs confirmation and keeps the backup, so Restore brings
  // the links back.
  if (m_lists->rowCount() == 0) {
    m_program.prompter().message(QStringLiteral("List is empty. Nothing to clear."), AssistantTitle,
                                 MsgIcon::Information, MsgButtons::OK);
    return;
  }
  if (m_program.prompter().message(QStringLiteral("Clear all links from the list box?"), AssistantTitle,
                                   MsgIcon::Question, MsgButtons::OKCancel) == MsgResult::OK)
    m_lists->clearHold();
}

void LinkListWindow::search() {
  if (m_lists->holdList().isEmpty()) return;
  const bool wasVisible = isVisible();
  // Hidden while the modal search runs and shown again only if it was visible. An accepted search
  // replaces the hold list and leaves the backup.
  hide();
  URLSearchDialog search(m_program, m_lists->holdList(), m_host.mainWindow());
  if (m_program.prompter().runModal(search) == QDialog::Accepted) m_lists->setHoldList(search.resultList());
  if (wasVisible) show();
}

std::vector<bool> LinkListWindow::selectionMask() const {
  // Sized by the current row count, so it must be taken before rows are removed.
  return selectionMaskOf(boxList->selectionModel()->selection(), m_lists->rowCount());
}

QString LinkListWindow::buildTransferText(bool* interrupted) {
  // Clearing the flag before and after keeps an earlier Esc from stopping this loop, and this
  // loop's Esc from stopping later work. m_looping lets keyPressEvent set it, and processEvents
  // delivers the key.
  m_program.interruptFlag = false;
  m_looping = true;
  const QString selected =
      m_options.part == URLTransferPart::SelectedTextAsComment ? m_host.selectedText() : QString();
  const QString text = m_lists->transferText(
      selectionMask(), m_options, selected,
      [this] {
        QCoreApplication::processEvents();
        return !m_program.interruptFlag;
      },
      interrupted);
  m_looping = false;
  m_program.interruptFlag = false;
  return text;
}

void LinkListWindow::nothingSelected() {
  m_program.prompter().message(QStringLiteral("Nothing selected for transfer"), QStringLiteral("Veltrane Pro"),
                               MsgIcon::Information, MsgButtons::OK);
}

void LinkListWindow::insert(const QString& text) {
  PaintingOff off(m_host);
  m_host.insertTaggedText(text);
}

void LinkListWindow::transfer() {
  // With no active edit window the command does nothing, without a message.
  if (!m_host.hasActiveEditWindow()) return;
  bool interrupted = false;
  // The preview path skips the row-count check; an empty list yields empty text, which gives the
  // same message.
  if (m_options.preview) {
    const QString text = buildTransferText(&interrupted);
    if (interrupted) return;
    if (trimBlanks(text).isEmpty()) {
      nothingSelected();
      return;
    }
    ShowTextDialog preview(text, this);
    // The edit window is checked again, since it may have closed while the dialog ran.
    if (m_program.prompter().runModal(preview) != QDialog::Accepted || !m_host.hasActiveEditWindow()) return;
    const auto mask = selectionMask();
    // Newlines from the edit box become CR LF, matching the generated text.
    insert(preview.showEdit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    // In the preview path the rows go after the insertion. The mask was taken before, so it still
    // matches the rows.
    if (m_options.removeFromList) m_lists->removeMarkedRows(mask);
    return;
  }
  if (m_lists->rowCount() == 0) {
    nothingSelected();
    return;
  }
  const QString text = buildTransferText(&interrupted);
  if (interrupted) return;
  if (trimBlanks(text).isEmpty()) {
    nothingSelected();
    return;
  }
  // The mask is taken before removal; removing first leaves the text already built unchanged.
  if (m_options.removeFromList) m_lists->removeMarkedRows(selectionMask());
  insert(text);
}

void LinkListWindow::deleteSelected() {
  // Nothing happens without a current index, even if rows are selected.
  if (!boxList->currentIndex().isValid()) return;
  m_lists->removeMarkedRows(selectionMask());
}

void LinkListWindow::restore() { m_lists->restore(); }

void LinkListWindow::selectAll() { boxList->selectAll(); }

void LinkListWindow::selectRow(int row, bool add) {
  // With add, the row joins the existing selection; otherwise it replaces it. Either way it
  // becomes current.
  const QModelIndex i = m_lists->index(row);
  boxList->selectionModel()->setCurrentIndex(
      i, add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
}

// --- Entry points ------------------------------------------------------------------------------

LinkListWindow* urlAssistant(QPointer<LinkListWindow>& window, Program& program, AssistantHost& host) {
  // One window per slot for the run. The QPointer turns null if the window is destroyed, and a new
  // one is then made.
  if (!window) {
    window = new LinkListWindow(program, host, host.mainWindow());
    if (QWidget* main = host.mainWindow()) {
      ownToMainWindow(window, main);
      // First shown over the upper part of the main window, clear of its tool bars.
      const QRect frame = main->frameGeometry();
      // Centred horizontally and at most 120 pixels down. A 1000-pixel-wide main frame at x 100
      // with a 560-pixel window gives x 320.
      window->move(frame.x() + qMax(0, (frame.width() - window->width()) / 2),
                         frame.y() + qMin(frame.height() / 4, 120));
    } else {
      centerOnScreen(window);
    }
    host.registerToolWindow(window);
  }
  return window;
}

void toggleURLAssistant(QPointer<LinkListWindow>& slot, Program& program, AssistantHost& host) {
  LinkListWindow* window = urlAssistant(slot, program, host);
  if (window->isVisible()) {
    window->hide();
    return;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void extractLinksFromFileCommand(QPointer<LinkListWindow>& slot, Program& program, AssistantHost& host) {
  // The file is chosen before the window exists, so cancelling creates nothing.
  const QString path = openFileDialog(program, QStringLiteral("Extract links from file"),
                                      QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|All files (*.*)|*.*"));
  if (path.isEmpty()) return;
  LinkListWindow* window = urlAssistant(slot, program, host);
  window->show();
  window->raise();
  // The window is shown first so that extractFrom, seeing it visible, parents the progress window
  // to it.
  window->extractFrom(path);
}

}  // namespace vt
