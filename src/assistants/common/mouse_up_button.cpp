/*
 * Tracks which mouse button pressed the button, so that only the release of that same button over
 * the button emits mouseUp. Hovering is reported on every move.
 */
#include "assistants/common/mouse_up_button.h"

#include <QMouseEvent>

namespace vt {

MouseUpButton::MouseUpButton(QWidget* parent) : QToolButton(parent) {
  // Tracking delivers moves without a pressed button, so hovered fires on each one.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void MouseUpButton::mousePressEvent(QMouseEvent* event) {
  const Qt::MouseButton b = event->button();
  if (b != Qt::LeftButton && b != Qt::RightButton) {
    event->ignore();
    return;
  }
  m_pressed = b;
  setDown(true);
  event->accept();
}

void MouseUpButton::mouseReleaseEvent(QMouseEvent* event) {
  const Qt::MouseButton b = event->button();
  if (b != m_pressed) {
    event->ignore();
    return;
  }
  m_pressed = Qt::NoButton;
  setDown(false);
  event->accept();
  // Released outside the button, the press is dropped without a signal.
  if (rect().contains(event->position().toPoint())) Q_EMIT mouseUp(b);
}

void MouseUpButton::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT hovered();
  if (m_pressed != Qt::NoButton) setDown(rect().contains(event->position().toPoint()));
  event->accept();
}

void MouseUpButton::enterEvent(QEnterEvent* event) {
  Q_EMIT hovered();
  QToolButton::enterEvent(event);
}

}  // namespace vt
