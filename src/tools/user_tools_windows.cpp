/*
 * Builds three tool windows over user tool entries: a palette that applies a list of entries to
 * the edit window, an editor that changes a copy of that list, and a dialog that defines one user
 * button. The palette and editor share UserToolsState from the program, which holds the list, the
 * boxes, the fold state and size, and the default and editor file names. The palette reads the
 * default file once and writes it back on close when the list changed. The editor starts from the
 * palette's list and hands its list back on OK through setItems. In each window, a double or right
 * click in the start box captures the first two tags of the host's selection.
 */
#include "tools/user_tools_windows.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDrag>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/assistant_host.h"
#include "editor/editor_state.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/safe_write.h"
#include "settings/window_helpers.h"
#include "tools/user_tools.h"

namespace vt {

namespace {

// Pairs of description and pattern, each part ended by '|', the form openFileDialog is given here
// and in the editor.
const char* const ToolsFilter =
    "User Tools Files (*.ut)|*.ut|Text Files (*.txt)|*.txt|All files (*.*)|*.*";

QString title() { return QString::fromLatin1(ProductName); }

const char* const NoToolText =
    "There is no User Tool text to apply.\r\n\r\n"
    "If text is entered into the box labelled \"Start Text\",  it will be inserted at the cursor "
    "position.\r\n\r\n"
    "If text is also entered into the \"End Text\" box, the text in the boxes will bracket or "
    "surround any selected text.\r\n\r\n"
    "To enter text, you may either type it or select a list item with the mouse. Selecting a list "
    "item will also cause the text to be placed into the active edit window.";

// The result is always true, and whatever loadListFromFile leaves in lines replaces *out.
bool readList(Program& program, const QString& path, QStringList* out) {
  QStringList lines;
  loadListFromFile(program, path, lines);
  *out = lines;
  return true;
}

// Each item is written as UTF-8 followed by CR LF, the last one included, and the whole file is
// replaced atomically. On failure the reason is shown and false is returned, so callers can keep
// their state unchanged.
bool writeList(Program& program, const QString& path, const QStringList& list) {
  QByteArray bytes;
  for (const QString& item : list) bytes += item.toUtf8() + "\r\n";
  QString error;
  if (!writeFileAtomically(path, bytes, &error)) {
    showErrorObject(program, error);
    return false;
  }
  return true;
}

// A double click or a right click on a start box captures tags.
bool isCaptureClick(QEvent* event) {
  // For the right button only the press is tested; a double click arrives as its own event type.
  return event->type() == QEvent::MouseButtonDblClick ||
         (event->type() == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
}

}  // namespace

// Does nothing when editWindowReady reports no edit window. Otherwise it wraps the selection with
// start and end, or inserts start at the caret, and then returns focus to the edit control.
void applyUserToolEntry(AssistantHost& host, const QString& start,
                        const QString& end, bool brackets) {
  if (!editWindowReady(host)) return;
  // A user tool keeps its letters as written.
  if (brackets)
    host.wrapSelection(start, end);
  else
    host.insertTextBlock(start, true);
  host.focusEditControl();
}

// --- the list ------------------------------------------------------------------------

UserToolList::UserToolList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("lstUserTools"));
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void UserToolList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  m_pressPos = event->position().toPoint();
  // Only a left press arms a drag or a click. The item under the press is remembered, so a release
  // over a different item applies nothing.
  m_pressItem = event->button() == Qt::LeftButton ? itemAt(m_pressPos) : nullptr;
  m_dragged = false;
}

void UserToolList::mouseMoveEvent(QMouseEvent* event) {
  // With no armed item, with the left button up, or after a drag has already run, moves go to the
  // base class unchanged.
  if (!m_pressItem || !(event->buttons() & Qt::LeftButton) || m_dragged) {
    QListWidget::mouseMoveEvent(event);
    return;
  }
  // More than 4 pixels away from the press starts a drag.
  if ((event->position().toPoint() - m_pressPos).manhattanLength() <= 4) return;
  // Set before exec, so the release that ends the drag does not also apply the item in
  // mouseReleaseEvent.
  m_dragged = true;
  auto* data = new QMimeData;
  // The item text travels both under the program's own mime type and as plain text, so a target
  // that only takes text still gets it.
  data->setData(QString::fromLatin1(UserToolMimeType), m_pressItem->text().toUtf8());
  data->setText(m_pressItem->text());
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // exec blocks until the drop or the cancel. Only a copy is offered, so the list keeps its item.
  drag->exec(Qt::CopyAction);
  // Cleared so that later moves in the same press fall through to the base class.
  m_pressItem = nullptr;
}

void UserToolList::mouseReleaseEvent(QMouseEvent* event) {
  QListWidget::mouseReleaseEvent(event);
  // A click applies an item only when the left button pressed and released over the same item with
  // no drag in between. itemReleased carries the item to the palette.
  QListWidgetItem* item = itemAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && !m_dragged && item && item == m_pressItem)
    emit itemReleased(item);
  m_pressItem = nullptr;
}

// --- the palette ---------------------------------------------------------------------

UserToolsPalette::UserToolsPalette(Program& program, AssistantHost& host, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("frmUserTools"));
  setWindowTitle(QStringLiteral("User Tools"));
  // Closing only hides the palette, so the object, its list and its editor pointer survive until
  // it is shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);

  m_start = new QLineEdit(this);
  m_start->setObjectName(QStringLiteral("txtEditStart"));
  m_end = new QLineEdit(this);
  m_end->setObjectName(QStringLiteral("txtEditEnd"));
  selectAllOnFocus(m_start);
  selectAllOnFocus(m_end);
  // The filter turns a double or right click in the start box into tag capture, and the context
  // menu is turned off so a right click does not also open the edit menu.
  m_start->installEventFilter(this);
  m_start->setContextMenuPolicy(Qt::NoContextMenu);

  auto makeButton = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  m_apply = makeButton("cmdApplytags", QStringLiteral("&Apply"));
  m_file = makeButton("cmdFile", QStringLiteral("&File..."));
  m_edit = makeButton("cmdEdit", QStringLiteral("&Edit"));
  m_close = makeButton("cmdClose", QStringLiteral("&Close"));
  // Folds and unfolds the list part; its arrow points up while the palette is unfolded.
  m_resize = new QToolButton(this);
  m_resize->setObjectName(QStringLiteral("ToggleLowerToolBar"));
  m_resize->setAutoRaise(true);

  auto* startLabel = new QLabel(QStringLiteral("Start Text"), this);
  auto* endLabel = new QLabel(QStringLiteral("End Text"), this);
  auto* boxes = new QGridLayout;
  boxes->setContentsMargins(0, 0, 0, 0);
  boxes->setVerticalSpacing(2);
  boxes->addWidget(startLabel, 0, 0);
  boxes->addWidget(m_start, 0, 1);
  boxes->addWidget(m_apply, 0, 2);
  boxes->addWidget(m_file, 0, 3);
  boxes->addWidget(endLabel, 1, 0);
  boxes->addWidget(m_end, 1, 1);
  boxes->addWidget(m_edit, 1, 2);
  boxes->addWidget(m_close, 1, 3);
  // The fold button spans both rows in the last column.
  boxes->addWidget(m_resize, 0, 4, 2, 1);
  boxes->setColumnStretch(1, 1);

  m_listPart = new QWidget(this);
  auto* listLayout = new QVBoxLayout(m_listPart);
  listLayout->setContentsMargins(0, 0, 0, 0);
  listLayout->setSpacing(2);
  m_list = new UserToolList(m_listPart);
  listLayout->addWidget(new QLabel(QStringLiteral("User Tools List"), m_listPart));
  listLayout->addWidget(m_list, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 3, 4, 4);
  layout->setSpacing(3);
  layout->addLayout(boxes);
  layout->addWidget(m_listPart, 1);

  // Folded, the palette is 63 pixels high, or as high as its two rows need.
  m_collapsedHeight = std::max(63, boxes->sizeHint().height() + 8);
  // The width the two rows need becomes the least width, and the first size is at least 420 by
  // 300.
  setMinimumWidth(sizeHint().width());
  resize(std::max(sizeHint().width(), 420), 300);

  connect(m_apply, &QPushButton::clicked, this, &UserToolsPalette::applyBoxes);
  connect(m_file, &QPushButton::clicked, this, &UserToolsPalette::chooseFile);
  connect(m_edit, &QPushButton::clicked, this, &UserToolsPalette::openEditor);
  connect(m_close, &QPushButton::clicked, this, &QWidget::close);
  // Toggles from the stored state, because expanded() reads UserToolsState rather than the widget.
  connect(m_resize, &QToolButton::clicked, this, [this] { setExpanded(!expanded()); });
  connect(m_list, &UserToolList::itemReleased, this,
          [this](QListWidgetItem* item) { applyItem(item->text()); });
  // Starts unfolded; load() later applies the stored fold state and size.
  setExpanded(true);
}

UserToolsPalette::~UserToolsPalette() = default;

// Reads the default file into the shared state only on the first call (listLoaded). Every call
// then refills the list widget and the boxes from that state without touching the disk. A stored
// unfolded size is applied before setExpanded, so a folded palette keeps the stored width.
void UserToolsPalette::load() {
  UserToolsState& s = m_program.state<UserToolsState>();
  if (!s.listLoaded) {
    s.listLoaded = true;
    QStringList items;
    readList(m_program, s.defaultFile, &items);
    s.list = items;
    // A list freshly read matches the file, so nothing is pending to save.
    s.listChanged = false;
  }
  m_list->clear();
  m_list->addItems(s.list);
  m_start->setText(s.startText);
  m_end->setText(s.endText);
  if (s.expandedSize.isValid()) resize(s.expandedSize);
  setExpanded(s.expanded);
}

// Reads the widget rather than UserToolsState, so it returns what is shown.
QStringList UserToolsPalette::items() const {
  QStringList out;
  for (int i = 0; i < m_list->count(); ++i) out << m_list->item(i)->text();
  return out;
}

// The list is marked changed only when it differs from the stored one, so handing back an
// unchanged list does not rewrite the default file at close. listLoaded is set so that a later
// load() does not replace these items with the file's.
void UserToolsPalette::setItems(const QStringList& items) {
  UserToolsState& s = m_program.state<UserToolsState>();
  m_list->clear();
  m_list->addItems(items);
  if (items != s.list) s.listChanged = true;
  s.list = items;
  s.listLoaded = true;
}

bool UserToolsPalette::expanded() const { return m_program.state<UserToolsState>().expanded; }

void UserToolsPalette::setExpanded(bool on) {
  UserToolsState& s = m_program.state<UserToolsState>();
  // The unfolded size is remembered just before folding, and only while the palette is visible, so
  // a size set before the first show is not stored.
  if (!on && s.expanded && isVisible()) s.expandedSize = size();
  s.expanded = on;
  m_listPart->setVisible(on);
  m_resize->setArrowType(on ? Qt::UpArrow : Qt::DownArrow);
  // options.userToolsSize records 2 when unfolded and 0 when folded.
  m_program.options.userToolsSize = on ? 2 : 0;
  if (on) {
    // Unfolded, the palette leaves at least 80 pixels for the list; with m_collapsedHeight at 63
    // the least height is 143.
    setMinimumHeight(m_collapsedHeight + 80);
    setMaximumHeight(QWIDGETSIZE_MAX);
    // Returns to the remembered unfolded height, or to 300 when none was stored.
    resize(width(), s.expandedSize.isValid() ? s.expandedSize.height() : 300);
  } else {
    // Folded, the minimum and maximum heights are both the collapsed height, so the palette cannot
    // be stretched vertically.
    setMinimumHeight(m_collapsedHeight);
    setMaximumHeight(m_collapsedHeight);
    resize(width(), m_collapsedHeight);
  }
}

// The boxes are stored in the shared state before the edit window check, so they are kept even
// when nothing can be applied.
void UserToolsPalette::applyBoxes() {
  UserToolsState& s = m_program.state<UserToolsState>();
  s.startText = m_start->text();
  s.endText = m_end->text();
  if (!editWindowReady(m_host)) return;
  // Recomposes the boxes without autoset and splits the result again. For example, a start box
  // holding "a''b" with a blank end still brackets the selection with "a" and "b".
  const QString entry = composeToolEntry(m_start->text(), m_end->text());
  // Blank means empty or spaces only; the message explains how the two boxes work.
  if (isBlankText(entry)) {
    m_program.prompter().message(QString::fromLatin1(NoToolText), title(), MsgIcon::Information,
                                 MsgButtons::OK);
    return;
  }
  const ToolParts parts = splitToolEntry(entry);
  applyUserToolEntry(m_host, parts.start, parts.end, parts.brackets);
}

void UserToolsPalette::applyItem(const QString& entry) {
  // "\n" pairs become CR LF before the split, so the boxes show the expanded text.
  const ToolParts parts = splitToolEntry(expandToolLineBreaks(entry));
  m_start->setText(parts.start);
  m_end->setText(parts.end);
  // The item itself is applied, not the boxes: an item with the separator and
  // an empty end ("<I>''") brackets the selection, where the boxes alone would
  // read as a start text to put in its place.
  if (!parts.brackets || !isBlankText(parts.end)) {
    // For these cases, recomposing the boxes in applyBoxes gives back the same parts.
    applyBoxes();
    return;
  }
  // State is stored here by hand because applyBoxes is skipped.
  UserToolsState& s = m_program.state<UserToolsState>();
  s.startText = parts.start;
  s.endText = parts.end;
  applyUserToolEntry(m_host, parts.start, parts.end, true);
}

// Fills the boxes and focuses the start box only when the selection holds two tags; otherwise the
// boxes and focus stay as they are.
void UserToolsPalette::captureTags() {
  if (auto parts = capturedTags(m_host.selectedText())) {
    m_start->setText(parts->start);
    m_end->setText(parts->end);
    m_start->setFocus();
  }
}

// A chosen file replaces the shown list through setItems. It then counts as changed and is written
// to the default file when the palette closes, unless it is empty or equal to the stored list.
void UserToolsPalette::chooseFile() {
  const QString path = openFileDialog(m_program, QStringLiteral("Select User Tools File"),
                                      QString::fromLatin1(ToolsFilter));
  if (path.isEmpty()) return;
  QStringList items;
  readList(m_program, path, &items);
  setItems(items);
}

// Creates the editor only when m_editor is empty. The editor is parented to the main window rather
// than the palette, deletes itself on close and is registered with the host.
void UserToolsPalette::openEditor() {
  if (!m_editor) {
    m_editor = new UserToolsEditor(m_program, m_host, *this, parentWidget());
    m_editor->setAttribute(Qt::WA_DeleteOnClose);
    m_host.registerToolWindow(m_editor);
  }
  m_editor->show();
  m_editor->raise();
  m_editor->activateWindow();
}

// Stores the boxes and the unfolded size. It then writes the list to the default file only when
// the list changed, is not empty and a default file is set. A failed write leaves listChanged set,
// so a later save tries again.
void UserToolsPalette::saveList() {
  UserToolsState& s = m_program.state<UserToolsState>();
  s.startText = m_start->text();
  s.endText = m_end->text();
  if (s.expanded) s.expandedSize = size();
  if (!s.listChanged || s.list.isEmpty() || s.defaultFile.isEmpty()) return;
  if (writeList(m_program, s.defaultFile, s.list)) s.listChanged = false;
}

// Capture clicks on the start box are consumed, so the box does not also handle them itself.
bool UserToolsPalette::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_start) {
    if (isCaptureClick(event)) {
      captureTags();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Any close, Escape included, saves the list and boxes first.
void UserToolsPalette::closeEvent(QCloseEvent* event) {
  saveList();
  QWidget::closeEvent(event);
}

void UserToolsPalette::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Tracks each resize while unfolded, so the stored size is the last one seen.
void UserToolsPalette::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UserToolsState& s = m_program.state<UserToolsState>();
  if (s.expanded && isVisible()) s.expandedSize = size();
}

// Entering the palette clears the host's status text.
void UserToolsPalette::enterEvent(QEnterEvent* event) {
  m_host.setStatusText(QString());
  QWidget::enterEvent(event);
}

// --- the editor ----------------------------------------------------------------------

UserToolsEditor::UserToolsEditor(Program& program, AssistantHost& host, UserToolsPalette& palette,
                                 QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), m_program(program), m_host(host), m_palette(palette) {
  setObjectName(QStringLiteral("frmEditUserTools"));
  setWindowTitle(QStringLiteral("Edit User Tools"));
  UserToolsState& s = m_program.state<UserToolsState>();
  // A new editor starts with no file of its own, so its first Save asks for a name.
  s.editorFile.clear();

  auto* menuBar = new QMenuBar(this);
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&New"), this, &UserToolsEditor::newList);
  file->addAction(QStringLiteral("&Open..."), this, &UserToolsEditor::openList);
  m_saveAction = file->addAction(QStringLiteral("&Save"), this, &UserToolsEditor::saveList);
  file->addAction(QStringLiteral("Save &as..."), this, &UserToolsEditor::saveListAs);
  file->addSeparator();
  // The two checks form an exclusive pair. With "Clear list before loading" (the default), Open
  // replaces the list and makes the file the Save target. With "Append file to list", the file's
  // lines go below the current items and the Save target stays as it was.
  m_appendFile = file->addAction(QStringLiteral("A&ppend file to list"));
  m_clearFirst = file->addAction(QStringLiteral("&Clear list before loading"));
  m_appendFile->setCheckable(true);
  m_clearFirst->setCheckable(true);
  m_clearFirst->setChecked(true);
  auto* pair = new QActionGroup(this);
  pair->addAction(m_appendFile);
  pair->addAction(m_clearFirst);
  pair->setExclusive(true);
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  // Save stays disabled until the list is tied to a file, either by Open with clearing or by a
  // successful Save As.
  m_saveAction->setEnabled(false);

  m_start = new QLineEdit(this);
  m_start->setObjectName(QStringLiteral("txtEditStart"));
  m_end = new QLineEdit(this);
  m_end->setObjectName(QStringLiteral("txtEditEnd"));
  selectAllOnFocus(m_start);
  selectAllOnFocus(m_end);
  m_start->setContextMenuPolicy(Qt::NoContextMenu);
  m_start->installEventFilter(this);
  // These marks are shown only while autoset is on, to show the brackets that composeToolEntry
  // will add.
  m_startOpen = new QLabel(QStringLiteral("< "), this);
  m_startClose = new QLabel(QStringLiteral(" >"), this);
  m_endOpen = new QLabel(QStringLiteral("</ "), this);
  m_endClose = new QLabel(QStringLiteral(" >"), this);
  m_autoset = new QCheckBox(QStringLiteral("Autoset HTML Tags"), this);
  m_autoset->setObjectName(QStringLiteral("chkAutosetHTMLTags"));
  // Autoset is kept in the shared state, so a later editor starts with the last choice.
  m_autoset->setChecked(s.editorAutoset);

  auto makeButton = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* insert = makeButton("cmdInsert", QStringLiteral("&Insert"));
  QPushButton* replace = makeButton("cmdReplace", QStringLiteral("&Replace"));
  QPushButton* append = makeButton("cmdAppend", QStringLiteral("&Append"));
  QPushButton* remove = makeButton("cmdDelete", QStringLiteral("&Delete"));
  QPushButton* ok = makeButton("cmdOK", QStringLiteral("&OK"));
  QPushButton* cancel = makeButton("cmdCancel", QStringLiteral("&Close"));

  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("lstTools"));
  m_list->setContextMenuPolicy(Qt::CustomContextMenu);
  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("p3dstatus"));
  m_status->setFrameShape(QFrame::StyledPanel);
  m_status->setFrameShadow(QFrame::Sunken);
  m_status->setTextFormat(Qt::PlainText);
  // High enough for one line of text even while the label is empty.
  m_status->setMinimumHeight(m_status->fontMetrics().height() + 6);

  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("Start Text"), this), 0, 1);
  boxes->addWidget(m_startOpen, 1, 0);
  boxes->addWidget(m_start, 1, 1);
  boxes->addWidget(m_startClose, 1, 2);
  boxes->addWidget(new QLabel(QStringLiteral("End Text"), this), 0, 4);
  boxes->addWidget(m_endOpen, 1, 3);
  boxes->addWidget(m_end, 1, 4);
  boxes->addWidget(m_endClose, 1, 5);
  boxes->setColumnStretch(1, 1);
  boxes->setColumnStretch(4, 1);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {insert, replace, append, remove}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* middle = new QHBoxLayout;
  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(new QLabel(QStringLiteral("Double click on a list item to edit it"), this));
  listColumn->addWidget(m_list, 1);
  middle->addLayout(listColumn, 1);
  middle->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(boxes);
  layout->addWidget(m_autoset);
  layout->addLayout(middle, 1);
  layout->addWidget(m_status);
  resize(560, 420);

  // Entering each of these widgets shows its text in the status label (see eventFilter).
  const std::pair<QWidget*, const char*> statuses[] = {
      {m_start, "Enter starting tag or text to be inserted"},
      {m_end, "For tags that bracket text, enter end tag here"},
      {m_autoset, "If checked, typing start tag text results in automatic creation of ending tag"},
      {insert, "Insert edited text into list"},
      {replace, "Replace selected list item with edited text"},
      {append, "Append edited text to end of list"},
      {remove, "Delete selected list item"},
      {m_list, "Single click to select an item, double click to copy item to edit boxes"},
      {ok, "Copy edited list to User Tools window and exit User Tools editor"},
      {cancel, "Close this window and exit User Tools editor"},
  };
  for (const auto& [w, text] : statuses) {
    m_statusTexts.insert(w, QString::fromLatin1(text));
    w->installEventFilter(this);
  }
  // The list's mouse events arrive at its viewport.
  m_statusTexts.insert(m_list->viewport(), m_statusTexts.value(m_list));
  m_list->viewport()->installEventFilter(this);

  connect(insert, &QPushButton::clicked, this, &UserToolsEditor::insertEntry);
  connect(replace, &QPushButton::clicked, this, &UserToolsEditor::replaceEntry);
  connect(append, &QPushButton::clicked, this, &UserToolsEditor::appendEntry);
  connect(remove, &QPushButton::clicked, this, &UserToolsEditor::deleteEntry);
  connect(ok, &QPushButton::clicked, this, &UserToolsEditor::transfer);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(m_list, &QListWidget::itemDoubleClicked, this, &UserToolsEditor::editItem);
  // The menu runs modally at the clicked point; pos is in viewport coordinates.
  connect(m_list, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& pos) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("&Insert"), this, &UserToolsEditor::insertEntry);
    menu.addAction(QStringLiteral("&Replace"), this, &UserToolsEditor::replaceEntry);
    menu.addAction(QStringLiteral("&Append"), this, &UserToolsEditor::appendEntry);
    menu.addAction(QStringLiteral("&Delete"), this, &UserToolsEditor::deleteEntry);
    menu.exec(m_list->viewport()->mapToGlobal(pos));
  });
  // Turning autoset on copies a non-blank start box into the end box, since with autoset both name
  // the same tag: start "b" and end "b" compose "<b>''</b>". Turning it off leaves both boxes as
  // they are.
  connect(m_autoset, &QCheckBox::toggled, this, [this](bool on) {
    m_program.state<UserToolsState>().editorAutoset = on;
    showAutosetLabels(on);
    if (on && !isBlankText(m_start->text())) m_end->setText(m_start->text());
  });
  // textEdited fires only for typing, not for setText, so filling the boxes from code does not
  // overwrite the end box.
  connect(m_start, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (m_autoset->isChecked()) m_end->setText(text);
  });
  showAutosetLabels(m_autoset->isChecked());

  // The editor starts with the palette's list (loaded for it when needed).
  m_palette.load();
  // The editor works on its own copy; the palette changes only on OK (transfer).
  m_list->addItems(m_palette.items());
}

QStringList UserToolsEditor::items() const {
  QStringList out;
  for (int i = 0; i < m_list->count(); ++i) out << m_list->item(i)->text();
  return out;
}

// Looks up a push button by its object name, such as "cmdInsert".
QPushButton* UserToolsEditor::button(const QString& name) const {
  return findChild<QPushButton*>(name);
}

// Centred only on the first show; later shows keep the position the user chose.
void UserToolsEditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!m_placed) {
    m_placed = true;
    centerOnScreen(this);
  }
}

void UserToolsEditor::showAutosetLabels(bool on) {
  for (QLabel* l : {m_startOpen, m_startClose, m_endOpen, m_endClose}) l->setVisible(on);
}

// The entry the boxes stand for, with the autoset brackets when the box is checked.
QString UserToolsEditor::composed() const {
  return composeToolEntry(m_start->text(), m_end->text(), m_autoset->isChecked());
}

// An empty boxTitle uses the product name.
void UserToolsEditor::tell(const QString& text, const QString& boxTitle) {
  m_program.prompter().message(text, boxTitle.isEmpty() ? title() : boxTitle,
                               MsgIcon::Information, MsgButtons::OK);
}

void UserToolsEditor::insertEntry() {
  const QString entry = composed();
  if (isBlankText(entry)) {
    tell(QStringLiteral("There is no text to insert."));
  } else if (m_list->currentRow() < 0 && m_list->count() > 0) {
    tell(QStringLiteral("Please select a list item to indicate where the text should be inserted."));
  } else if (m_list->count() == 0) {
    m_list->addItem(entry);
  } else {
    const int row = m_list->currentRow();
    // The entry goes at the selected row and pushes that item down; selecting the row again
    // selects the new entry.
    m_list->insertItem(row, entry);
    m_list->setCurrentRow(row);
  }
  // Focus returns to the start box after each action, whether or not a message was shown.
  m_start->setFocus();
}

void UserToolsEditor::replaceEntry() {
  const QString entry = composed();
  if (isBlankText(entry)) {
    tell(QStringLiteral("There is no replace text."));
  } else if (m_list->currentRow() >= 0) {
    m_list->currentItem()->setText(entry);
  } else if (m_list->count() == 0) {
    m_list->addItem(entry);
  } else {
    tell(QStringLiteral("Please select a list item to replace."));
  }
  m_start->setFocus();
}

void UserToolsEditor::appendEntry() {
  const QString entry = composed();
  if (isBlankText(entry))
    tell(QStringLiteral("There is no text to append."));
  else
    m_list->addItem(entry);
  m_start->setFocus();
}

// An empty list returns silently. Otherwise a selected row is needed, and it is removed only when
// the prompt answers OK.
void UserToolsEditor::deleteEntry() {
  if (m_list->count() == 0) return;
  const int row = m_list->currentRow();
  if (row < 0) {
    tell(QStringLiteral("Please select a list item to delete."));
    return;
  }
  if (m_program.prompter().message(QStringLiteral("Delete list item?"), QStringLiteral("User Tools"),
                                   MsgIcon::Exclamation, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  // takeItem hands over the item, which is deleted here.
  delete m_list->takeItem(row);
  // The item that moved up into row becomes current; after deleting the last row this step is
  // skipped.
  if (row < m_list->count()) m_list->setCurrentRow(row);
}

// An empty editor list is never handed to the palette, so OK cannot empty it. In both cases a
// message reports the outcome and the editor closes.
void UserToolsEditor::transfer() {
  const QStringList list = items();
  if (!list.isEmpty()) {
    m_palette.setItems(list);
    tell(QString::number(list.size()) + QStringLiteral(" User Tools transferred."),
         QStringLiteral("Edit User Tools"));
  } else {
    tell(QStringLiteral("No Tools transferred."), QStringLiteral("Edit User Tools"));
  }
  close();
}

// Clears only the editor's list; the palette keeps its items until OK, and the Save target stays
// as it was.
void UserToolsEditor::newList() {
  if (m_program.prompter().message(QStringLiteral("Clear list?"), QStringLiteral("MODIFY USER TOOLS"),
                                   MsgIcon::Question, MsgButtons::OKCancel) == MsgResult::OK)
    m_list->clear();
}

void UserToolsEditor::openList() {
  const QString path = openFileDialog(m_program, QStringLiteral("Select User Tools File"),
                                      QString::fromLatin1(ToolsFilter));
  if (path.isEmpty()) return;
  QStringList lines;
  readList(m_program, path, &lines);
  if (m_clearFirst->isChecked()) {
    m_list->clear();
    // The list is now that file's: Save writes it back there.
    m_program.state<UserToolsState>().editorFile = path;
    m_saveAction->setEnabled(true);
  }
  // The file's lines follow the cleared list, or the current items when Append is checked.
  m_list->addItems(lines);
}

// With no target file this falls through to Save As; write errors are shown by writeList.
void UserToolsEditor::saveList() {
  UserToolsState& s = m_program.state<UserToolsState>();
  if (s.editorFile.isEmpty()) {
    saveListAs();
    return;
  }
  writeList(m_program, s.editorFile, items());
}

// Only a file actually written becomes the Save target; a cancelled dialog or a failed write keeps
// the old one. The filter offers no "All files" entry, and "ut" is the default suffix.
void UserToolsEditor::saveListAs() {
  const QString path = saveFileDialog(m_program, QStringLiteral("Enter file name for saved User Tools"),
                                      QStringLiteral("User Tools Files (*.ut)|*.ut|Text Files (*.txt)|*.txt"),
                                      QString(), QString(), QStringLiteral("ut"));
  if (path.isEmpty()) return;
  if (writeList(m_program, path, items())) {
    m_program.state<UserToolsState>().editorFile = path;
    m_saveAction->setEnabled(true);
  }
}

void UserToolsEditor::editItem(QListWidgetItem* item) {
  if (!item) return;
  // Autoset is turned off so that composing the boxes again gives the item back unchanged: with
  // autoset, "<b>''</b>" split and recomposed would become "<<b>>''</</b>>".
  m_autoset->setChecked(false);
  // Unlike the palette and the button dialog, "\n" pairs are kept literal here, so they survive
  // editing and saving.
  const ToolParts parts = splitToolEntry(item->text());
  m_start->setText(parts.start);
  m_end->setText(parts.end);
}

// Unlike the palette, this clears autoset and focuses the start box even when no tags are found.
void UserToolsEditor::captureTags() {
  m_autoset->setChecked(false);
  if (auto parts = capturedTags(m_host.selectedText())) {
    m_start->setText(parts->start);
    m_end->setText(parts->end);
  }
  m_start->setFocus();
}

bool UserToolsEditor::eventFilter(QObject* watched, QEvent* event) {
  // Enter events on any widget in m_statusTexts set the status text. The event is not consumed, so
  // it still reaches the widget.
  if (event->type() == QEvent::Enter) {
    auto it = m_statusTexts.constFind(watched);
    if (it != m_statusTexts.constEnd()) m_status->setText(it.value());
  }
  if (watched == m_start) {
    if (isCaptureClick(event)) {
      captureTags();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// --- the button dialog ---------------------------------------------------------------

UserButtonDialog::UserButtonDialog(int index, const QString& entry, const QString& caption,
                                   AssistantHost& host, QWidget* parent)
    : QDialog(parent), m_index(index), m_host(host) {
  setObjectName(QStringLiteral("frmEditUserDefinedButtons"));
  setWindowTitle(QStringLiteral("Edit User Defined Button"));

  m_start = new QLineEdit(this);
  m_start->setObjectName(QStringLiteral("txtEditStart"));
  m_end = new QLineEdit(this);
  m_end->setObjectName(QStringLiteral("txtEditEnd"));
  selectAllOnFocus(m_start);
  selectAllOnFocus(m_end);
  m_start->setContextMenuPolicy(Qt::NoContextMenu);
  m_start->installEventFilter(this);
  m_autoset = new QCheckBox(QStringLiteral("Autoset HTML Tags"), this);
  m_autoset->setObjectName(QStringLiteral("chkAutosetHTMLTags"));
  m_autoset->setToolTip(
      QStringLiteral("If checked, typing start tag text results in automatic creation of ending tag"));
  m_caption = new QLineEdit(this);
  m_caption->setObjectName(QStringLiteral("txtButtonCaption"));
  // setMaxLength limits setText as well as typing, so a longer stored caption shows cut to this
  // length.
  m_caption->setMaxLength(UserButtonCaptionLength);
  m_ok = new QPushButton(QStringLiteral("&OK"), this);
  m_ok->setObjectName(QStringLiteral("okButton"));
  // OK is the default button, so Enter in a box accepts the dialog.
  m_ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  cancel->setAutoDefault(false);

  const char* marks[4] = {"< ", " >", "</ ", " >"};
  // The marks go in this order: around the start box "< " and " >", around the end box "</ " and "
  // >".
  for (int i = 0; i < 4; ++i) m_labels[i] = new QLabel(QString::fromLatin1(marks[i]), this);

  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("Start Text"), this), 0, 1);
  boxes->addWidget(m_labels[0], 1, 0);
  boxes->addWidget(m_start, 1, 1);
  boxes->addWidget(m_labels[1], 1, 2);
  boxes->addWidget(new QLabel(QStringLiteral("End Text"), this), 0, 4);
  boxes->addWidget(m_labels[2], 1, 3);
  boxes->addWidget(m_end, 1, 4);
  boxes->addWidget(m_labels[3], 1, 5);
  boxes->setColumnStretch(1, 1);
  boxes->setColumnStretch(4, 1);

  auto* instruct1 = new QLabel(
      QStringLiteral("To create a bracketing tool, enter text into both text boxes."), this);
  instruct1->setObjectName(QStringLiteral("lblInstruct1"));
  auto* instruct2 = new QLabel(
      QStringLiteral("To create an insertion tool, enter text into left box only."), this);
  instruct2->setObjectName(QStringLiteral("Label3"));

  auto* captionRow = new QHBoxLayout;
  captionRow->addWidget(new QLabel(QStringLiteral("Button caption:"), this));
  captionRow->addWidget(m_caption);
  // Wide enough for eight W characters, matching the eight-character caption limit.
  m_caption->setMinimumWidth(m_caption->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")) + 12);
  captionRow->addStretch(1);
  captionRow->addWidget(m_ok);
  captionRow->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(m_autoset);
  layout->addWidget(instruct1);
  layout->addWidget(instruct2);
  layout->addLayout(captionRow);
  resize(std::max(sizeHint().width(), 520), sizeHint().height());

  // The stored entry has its "\n" pairs expanded before it is split into the boxes.
  const ToolParts parts = splitToolEntry(expandToolLineBreaks(entry));
  m_start->setText(parts.start);
  m_end->setText(parts.end);
  m_caption->setText(caption);
  // The marks start hidden, matching autoset, which starts unchecked.
  for (QLabel* l : m_labels) l->setVisible(false);

  connect(m_autoset, &QCheckBox::toggled, this, [this](bool on) {
    for (QLabel* l : m_labels) l->setVisible(on);
    if (on && !isBlankText(m_start->text())) m_end->setText(m_start->text());
  });
  connect(m_start, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (m_autoset->isChecked()) m_end->setText(text);
  });
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  centerOnScreen(this);
}

// m_definition is set only on OK, through the rules of definitionFromDialog; Cancel leaves it as
// constructed.
void UserButtonDialog::accept() {
  m_definition = definitionFromDialog(m_index, m_caption->text(), m_start->text(), m_end->text(),
                                      m_autoset->isChecked());
  QDialog::accept();
}

// Same capture as in the editor: autoset off, boxes filled when two tags are found, focus to the
// start box, and the event consumed.
bool UserButtonDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_start) {
    if (isCaptureClick(event)) {
      m_autoset->setChecked(false);
      if (auto parts = capturedTags(m_host.selectedText())) {
        m_start->setText(parts->start);
        m_end->setText(parts->end);
      }
      m_start->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vt
