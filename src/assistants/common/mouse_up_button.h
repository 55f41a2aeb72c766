#pragma once
// A tool bar button with two functions: it acts when a mouse button is
// released over it after being pressed on it, and tells the left button from
// the right. A click that did not start with a press on it (the keyboard) does
// nothing. While the mouse is over it, it asks for its status text.

#include <QToolButton>

namespace vt {

class MouseUpButton : public QToolButton {
  Q_OBJECT
 public:
  explicit MouseUpButton(QWidget* parent = nullptr);

 Q_SIGNALS:
  // Qt::LeftButton or Qt::RightButton.
  void mouseUp(Qt::MouseButton button);
  // The mouse entered or moves over the button.
  void hovered();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  Qt::MouseButton m_pressed = Qt::NoButton;
};

}  // namespace vt
