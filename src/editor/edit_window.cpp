/*
 * Builds one document window: a button bar, filled by the host, stacked above an edit control that
 * takes the program's font and colour options. The window's modified flag lives in its
 * window-table slot. takeSlot acquires that slot, and freeSlot releases it on close or
 * destruction. showModified is the only writer of the flag and follows each change with the title
 * and modifiedChanged. Edit-control signals for text changes, keys, focus loss and mouse presses
 * come back through this window to the host. Closing asks through queryClose unless
 * closeWithoutAsking cleared m_askOnClose, then removes the display file and tells the host.
 */
#include "editor/edit_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "editor/overflow_bar.h"
#include "settings/program.h"
#include "settings/temporary_files.h"

namespace vt {

namespace {

const char* const RightButtonStatus = "Click the right mousebutton to see a menu";

}  // namespace

EditorState& editorState(Program& program) { return program.state<EditorState>(); }

EditWindow::EditWindow(Program& program, EditorHost* host, QWidget* parent)
    : QWidget(parent), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("EditWindow"));
  // An accepted close deletes the window, so the destructor's freeSlot runs after closeEvent's;
  // freeSlot zeroes m_slot, so that second call does nothing.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildButtons();
  layout->addWidget(m_buttonBar);
  m_editControl = new EditControl(this);
  m_editControl->setObjectName(QStringLiteral("editControl"));
  layout->addWidget(m_editControl, 1);

  // Appearance from the default font and colours.
  const ProgramOptions& o = program.options;
  QFont font(o.fontName);
  font.setStyleHint(QFont::TypeWriter);
  bool ok = false;
  const double size = o.fontSize.toDouble(&ok);
  // The size option is text: "11.5" gives 11.5 points, while an empty, non-numeric, zero or
  // negative value gives 9.
  font.setPointSizeF(ok && size > 0 ? size : 9);
  // Only "True", in any case, turns bold or italic on; any other text leaves the font's default.
  if (o.fontBold.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) font.setBold(true);
  if (o.fontItalic.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) font.setItalic(true);
  m_editControl->setFont(font);
  m_editControl->setForeColor(quint32(o.foreColor));
  m_editControl->setBackColor(quint32(o.backColor));
  setWordWrap(true);

  connect(m_editControl, &EditControl::Change, this, &EditWindow::onTextChange);
  connect(m_editControl, &EditControl::dirtyChanged, this,
          [this](bool dirty) { showModified(dirty || m_modifiedBesideText); });
  connect(m_editControl, &EditControl::keyPress, this, &EditWindow::onKeyPress);
  connect(m_editControl, &EditControl::keyDown, this, &EditWindow::onKeyDown);
  connect(m_editControl, &EditControl::lostFocus, this, [this] { setStatus(QString()); });
  connect(m_editControl, &EditControl::willSaveAsUtf8, this, [this] {
    setStatus(QStringLiteral("This document now holds characters that Windows-1252 cannot store: "
                             "it will be saved as UTF-8."));
  });
  connect(m_editControl, &EditControl::mouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
            if (button == Qt::RightButton) {
              // The host is null for a window on its own, and then a right click shows no menu.
              if (EditorHost* host = m_host) host->showRightButtonMenu(this);
            }
          });
  // Both the control and its inner surface are filtered, so entering either shows the right-button
  // hint in eventFilter.
  m_editControl->installEventFilter(this);
  m_editControl->surface()->installEventFilter(this);
}

EditWindow::~EditWindow() { freeSlot(); }

void EditWindow::buildButtons() {
  // Buttons keep their natural width; those that do not fit a narrow window
  // are reached through the bar's overflow button, so the window can be as
  // narrow as Tile makes it.
  m_buttonBar = new OverflowBar(this, QStringLiteral("picButtons"));
  m_buttonBar->setFrameShape(QFrame::StyledPanel);
  m_buttonBar->row()->setContentsMargins(2, 1, 2, 1);
  m_buttonBar->row()->setSpacing(1);
  m_buttonBar->installEventFilter(this);
  m_buttonBar->setContextMenuPolicy(Qt::PreventContextMenu);
  // The buttons are rows of the main window's command table.
  if (EditorHost* host = m_host) host->fillButtonBar(this);
}

QToolButton* EditWindow::button(const QString& name) const {
  return m_buttonBar->findChild<QToolButton*>(name);
}

void EditWindow::takeSlot() {
  // A second call keeps the slot already held.
  if (m_slot == 0) m_slot = m_program.windowTable.takeSlot(this);
}

void EditWindow::freeSlot() {
  if (m_slot != 0) m_program.windowTable.freeSlot(m_slot);
  m_slot = 0;
}

void EditWindow::setCaption(const QString& caption) {
  m_caption = caption;
  setWindowTitle(title());
  Q_EMIT captionChanged(caption);
}

// For example, caption "a.htm" while modified gives "a.htm *".
QString EditWindow::title() const { return modified() ? m_caption + QStringLiteral(" *") : m_caption; }

bool EditWindow::modified() const {
  // A window with no slot, or with a slot the table no longer holds, counts as unmodified.
  return m_slot != 0 && m_program.windowTable.valid(m_slot) &&
         m_program.windowTable.slot(m_slot).modified;
}

void EditWindow::setModified(bool modified) {
  // For example, setModified(true) right after opening finds the text clean, so the mark survives
  // a later undo; if the text is already dirty, the mark simply follows the text.
  m_modifiedBesideText = modified && !m_editControl->isDirty();
  // Unmodified: the text as it stands is the one on disk, and undo comes back to it.
  if (!modified) m_editControl->setIsDirty(false);
  showModified(modified);
}

void EditWindow::showModified(bool modified) {
  // Before takeSlot there is nowhere to store the flag, so the call is dropped and no signal goes
  // out.
  if (m_slot == 0 || !m_program.windowTable.valid(m_slot)) return;
  bool& flag = m_program.windowTable.slot(m_slot).modified;
  // onTextChange calls this on every edit; the early return keeps modifiedChanged from firing per
  // keystroke.
  if (flag == modified) return;
  flag = modified;
  setWindowTitle(title());
  Q_EMIT modifiedChanged(modified);
}

void EditWindow::setWordWrap(bool on) {
  m_editControl->setWrapAutomatically(on);
  m_editControl->setScrollBars(on ? 2 : 3);
}

bool EditWindow::wordWrap() const { return m_editControl->wrapAutomatically(); }

bool EditWindow::coloredTags() const { return m_coloredTags; }

void EditWindow::setColoredTags(bool on, const QString& tip) {
  m_coloredTags = on;
  if (QToolButton* b = button(QStringLiteral("UseColoredTagsButton"))) {
    b->setChecked(on);
    b->setToolTip(tip);
  }
}

void EditWindow::onTextChange() {
  showModified(true);
  // Recolouring is scheduled only for the user's own edits and only while coloured tags are on for
  // this window.
  if (coloredTags() && !m_editControl->programChanging()) scheduleColorCaretLine(this);
}

void EditWindow::onKeyPress(int& keyAscii, Qt::KeyboardModifiers modifiers) {
  handleTypingKey(insertionOf(m_program), this, keyAscii, modifiers);
}

void EditWindow::onKeyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled) {
  Q_UNUSED(modifiers);
  // Esc interrupts a long operation of this window.
  if (key == Qt::Key_Escape) m_program.interruptFlag = true;
  Q_UNUSED(handled);
}

void EditWindow::setStatus(const QString& text) {
  if (EditorHost* host = m_host) host->setStatusText(text);
}

bool EditWindow::queryClose() { return closeDocument(m_program, this); }

void EditWindow::closeWithoutAsking() {
  m_askOnClose = false;
  // m_askOnClose is cleared first so closeEvent skips queryClose; inside an MDI area the subwindow
  // frame is closed rather than this widget alone.
  if (QWidget* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
    sub->close();
  else
    close();
}

void EditWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open when the user declines to close.
  if (m_askOnClose && !queryClose()) {
    event->ignore();
    return;
  }
  m_askOnClose = false;
  // The window goes: its display copy, its slot, and the main window's tool bars.
  if (!m_displayFile.isEmpty() && QFile::exists(m_displayFile) && QFile::remove(m_displayFile))
    noteTemporaryFileGone(m_displayFile);
  m_displayFile.clear();
  m_mode = WindowMode::Edit;
  // The closing signal and the host are told before freeSlot, so handlers still see the slot and
  // its modified flag.
  Q_EMIT closing(this);
  if (EditorHost* host = m_host) host->editWindowClosing(this);
  freeSlot();
  event->accept();
}

bool EditWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter &&
      (watched == m_buttonBar || watched == m_editControl || watched == m_editControl->surface()))
    setStatus(QString::fromLatin1(RightButtonStatus));
  if (watched == m_buttonBar && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (EditorHost* host = m_host) host->showRightButtonMenu(this);
    // Returning true consumes the press, so the bar itself never handles a right click.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void EditWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The edit control is reshown only in Edit mode; in Display mode its visibility is left as it
  // is.
  if (m_mode == WindowMode::Edit && m_editControl) m_editControl->setVisible(true);
}

void EditWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Focus goes to the text on the first show only, not each time the window is shown again.
  if (m_firstShow) {
    m_firstShow = false;
    if (m_editControl) m_editControl->focusText();
  }
}

}  // namespace vt
