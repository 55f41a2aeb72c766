/*
 * FloatingToolBar builds its row of buttons from a FloatingToolBarDesign. It turns each button's
 * release into buttonUp and each hover into a status text. FloatingToolBarSlot creates the bar on
 * show and forwards buttonUp to the feature's action. When the bar closes, the slot stores its
 * place and visibility in the program options through the design's member pointers. The bar
 * deletes itself on close, and the slot's QPointer then goes null; window() already treats a bar
 * that has begun closing as gone.
 */
#include "assistants/common/floating_tool_bar.h"

#include <QCloseEvent>
#include <QHBoxLayout>

#include "editor/assistant_host.h"
#include "assistants/common/mouse_up_button.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

FloatingToolBar::FloatingToolBar(const FloatingToolBarDesign& design, AssistantHost& host,
                                 bool toolTips)
    : QWidget(host.mainWindow()), m_host(host) {
  setObjectName(design.windowName);
  setWindowTitle(design.caption);
  if (!design.icon.isNull()) setWindowIcon(design.icon);
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(1);
  for (size_t i = 0; i < design.buttons.size(); ++i) {
    const FloatingToolBarDesign::Button& d = design.buttons[i];
    auto* b = new MouseUpButton(this);
    b->setObjectName(design.buttonName + QString::number(i));
    b->setIcon(d.picture);
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(32, 32);
    const int index = int(i);
    // The index is copied into the lambda so each button reports its own position in
    // design.buttons.
    connect(b, &MouseUpButton::mouseUp, this,
            [this, index](Qt::MouseButton button) { Q_EMIT buttonUp(index, button); });
    const QString status = d.status;
    connect(b, &MouseUpButton::hovered, this, [this, status] { m_host.setStatusText(status); });
    m_buttons.push_back(b);
    m_tips << d.tip;
    row->addWidget(b);
  }
  // layout() is the row created above; fixing its size keeps the bar no larger than its buttons.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  applyToolTips(toolTips);
}

void FloatingToolBar::applyToolTips(bool on) {
  for (size_t i = 0; i < m_buttons.size(); ++i)
    m_buttons[i]->setToolTip(on ? m_tips.at(qsizetype(i)) : QString());
}

void FloatingToolBar::closeEvent(QCloseEvent* event) {
  // The flag makes closing fire only once, even if a close is asked for again before the bar is
  // deleted.
  if (!m_closed) {
    m_closed = true;
    Q_EMIT closing();
  }
  event->accept();
}

void FloatingToolBar::changeEvent(QEvent* event) {
  // Brought back from a minimised state: still a tool window of the main window.
  if (event->type() == QEvent::WindowStateChange && !isMinimized())
    ownToMainWindow(this, m_host.mainWindow());
  QWidget::changeEvent(event);
}

FloatingToolBarSlot::FloatingToolBarSlot(Program& program, AssistantHost& host,
                                         FloatingToolBarDesign design, ButtonAction onButton,
                                         std::function<void()> onClose)
    : m_program(program),
      m_host(host),
      m_design(std::move(design)),
      m_onButton(std::move(onButton)),
      m_onClose(std::move(onClose)) {}

// Deleting the bar directly sends no close event, so neither closing nor onClose runs, and the
// options keep what rememberState or the last close wrote. The QPointer is null if the bar has
// already deleted itself.
FloatingToolBarSlot::~FloatingToolBarSlot() { delete m_bar.data(); }

FloatingToolBar* FloatingToolBarSlot::window() const {
  return m_bar && !m_bar->closed() ? m_bar.data() : nullptr;
}

void FloatingToolBarSlot::show() {
  ProgramOptions& o = m_program.options;
  if (!window()) {
    auto* bar = new FloatingToolBar(m_design, m_host, o.toolTips);
    // Both connections use the bar as context, so they end with it. The captured slot stays valid
    // because the slot deletes the bar in its destructor.
    QObject::connect(bar, &FloatingToolBar::buttonUp, bar,
                     [this](int index, Qt::MouseButton button) { m_onButton(index, button); });
    QObject::connect(bar, &FloatingToolBar::closing, bar, [this, bar] { closed(bar); });
    m_bar = bar;
    // The design's left, top and visible pointers must all be set; they are read and written here,
    // in keepPlace and in rememberState.
    placeToolWindow(bar, o.*m_design.left, o.*m_design.top, m_host.mainWindow());
    m_host.registerToolWindow(bar);
  }
  o.*m_design.visible = true;
  m_bar->showNormal();
  m_bar->raise();
}

void FloatingToolBarSlot::close() {
  if (FloatingToolBar* bar = window()) bar->close();
}

void FloatingToolBarSlot::keepPlace(const FloatingToolBar* bar) {
  // A minimised bar keeps the place it had before.
  if (bar->isMinimized()) return;
  // Positions are taken as whole pixels and kept in the double options.
  m_program.options.*m_design.left = bar->x();
  m_program.options.*m_design.top = bar->y();
}

void FloatingToolBarSlot::closed(FloatingToolBar* bar) {
  keepPlace(bar);
  m_program.options.*m_design.visible = false;
  if (m_onClose) m_onClose();
}

void FloatingToolBarSlot::rememberState() {
  FloatingToolBar* bar = window();
  if (bar) keepPlace(bar);
  // visible becomes false when there is no bar or the bar has begun closing.
  m_program.options.*m_design.visible = bar != nullptr;
}

void FloatingToolBarSlot::applyToolTips(bool on) {
  if (FloatingToolBar* bar = window()) bar->applyToolTips(on);
}

}  // namespace vt
