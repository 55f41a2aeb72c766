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

namespace vt {

namespace {

const char* const RightButtonStatus = "Click the right mousebutton to see a menu";

}  // namespace

EditorState& editorState(Program& program) { return program.state<EditorState>(); }

frmZideEditor::frmZideEditor(Program& program, EditorHost* host, QWidget* parent)
    : QWidget(parent), m_program(program), m_host(host) {
  setObjectName(QStringLiteral("frmZideEditor"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildButtons();
  layout->addWidget(m_buttonBar);
  m_text1 = new EditControl(this);
  m_text1->setObjectName(QStringLiteral("text1"));
  layout->addWidget(m_text1, 1);

  // Appearance from the default font and colours.
  const ProgramOptions& o = program.Options;
  QFont font(o.FontName);
  font.setStyleHint(QFont::TypeWriter);
  bool ok = false;
  const double size = o.FontSize.toDouble(&ok);
  font.setPointSizeF(ok && size > 0 ? size : 9);
  if (o.FontBold.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) font.setBold(true);
  if (o.FontItalic.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) font.setItalic(true);
  m_text1->setFont(font);
  m_text1->setForeColor(quint32(o.ForeColor));
  m_text1->setBackColor(quint32(o.BackColor));
  setWordWrap(true);

  connect(m_text1, &EditControl::Change, this, &frmZideEditor::onTextChange);
  connect(m_text1, &EditControl::KeyPress, this, &frmZideEditor::onKeyPress);
  connect(m_text1, &EditControl::KeyDown, this, &frmZideEditor::onKeyDown);
  connect(m_text1, &EditControl::LostFocus, this, [this] { setStatus(QString()); });
  connect(m_text1, &EditControl::WillSaveAsUtf8, this, [this] {
    setStatus(QStringLiteral("This document now holds characters that Windows-1252 cannot store: "
                             "it will be saved as UTF-8."));
  });
  connect(m_text1, &EditControl::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
            if (button == Qt::RightButton) {
              if (EditorHost* host = m_host) host->showRightButtonMenu(this);
            }
          });
  m_text1->installEventFilter(this);
  m_text1->surface()->installEventFilter(this);
}

frmZideEditor::~frmZideEditor() { freeSlot(); }

void frmZideEditor::buildButtons() {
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

QToolButton* frmZideEditor::button(const QString& name) const {
  return m_buttonBar->findChild<QToolButton*>(name);
}

void frmZideEditor::takeSlot() {
  if (m_slot == 0) m_slot = m_program.WindowTable.takeSlot(this);
}

void frmZideEditor::freeSlot() {
  if (m_slot != 0) m_program.WindowTable.freeSlot(m_slot);
  m_slot = 0;
}

void frmZideEditor::setCaption(const QString& caption) {
  m_caption = caption;
  setWindowTitle(caption);
  Q_EMIT captionChanged(caption);
}

bool frmZideEditor::modified() const {
  return m_slot != 0 && m_program.WindowTable.valid(m_slot) &&
         m_program.WindowTable.slot(m_slot).Modified;
}

void frmZideEditor::setModified(bool modified) {
  if (m_slot == 0 || !m_program.WindowTable.valid(m_slot)) return;
  bool& flag = m_program.WindowTable.slot(m_slot).Modified;
  if (flag == modified) return;
  flag = modified;
  Q_EMIT modifiedChanged(modified);
}

void frmZideEditor::setWordWrap(bool on) {
  m_text1->setWrapAutomatically(on);
  m_text1->setScrollBars(on ? 2 : 3);
}

bool frmZideEditor::wordWrap() const { return m_text1->WrapAutomatically(); }

bool frmZideEditor::coloredTags() const { return m_coloredTags; }

void frmZideEditor::setColoredTags(bool on, const QString& tip) {
  m_coloredTags = on;
  if (QToolButton* b = button(QStringLiteral("cmdUseColoredTags"))) {
    b->setChecked(on);
    b->setToolTip(tip);
  }
}

void frmZideEditor::onTextChange() {
  setModified(true);
  if (coloredTags() && !m_text1->programChanging()) ScheduleColorCaretLine(this);
}

void frmZideEditor::onKeyPress(int& keyAscii, Qt::KeyboardModifiers modifiers) {
  HandleTypingKey(InsertionOf(m_program), this, keyAscii, modifiers);
}

void frmZideEditor::onKeyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled) {
  Q_UNUSED(modifiers);
  // Esc interrupts a long operation of this window.
  if (key == Qt::Key_Escape) m_program.InterruptFlag = true;
  Q_UNUSED(handled);
}

void frmZideEditor::setStatus(const QString& text) {
  if (EditorHost* host = m_host) host->setStatusText(text);
}

bool frmZideEditor::queryClose() { return CloseDocument(m_program, this); }

void frmZideEditor::closeWithoutAsking() {
  m_askOnClose = false;
  if (QWidget* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow"))
    sub->close();
  else
    close();
}

void frmZideEditor::closeEvent(QCloseEvent* event) {
  if (m_askOnClose && !queryClose()) {
    event->ignore();
    return;
  }
  m_askOnClose = false;
  // The window goes: its display copy, its slot, and the main window's tool bars.
  if (!m_displayFile.isEmpty() && QFile::exists(m_displayFile)) QFile::remove(m_displayFile);
  m_displayFile.clear();
  m_mode = WindowMode::Edit;
  Q_EMIT closing(this);
  if (EditorHost* host = m_host) host->editWindowClosing(this);
  freeSlot();
  event->accept();
}

bool frmZideEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter &&
      (watched == m_buttonBar || watched == m_text1 || watched == m_text1->surface()))
    setStatus(QString::fromLatin1(RightButtonStatus));
  if (watched == m_buttonBar && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (EditorHost* host = m_host) host->showRightButtonMenu(this);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmZideEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_mode == WindowMode::Edit && m_text1) m_text1->setVisible(true);
}

void frmZideEditor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_firstShow) {
    m_firstShow = false;
    if (m_text1) m_text1->SetFocus();
  }
}

}  // namespace vt
