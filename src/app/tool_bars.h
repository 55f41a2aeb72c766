#pragma once
// A button of the main window's tool bars and palette, bound to a row of the
// command table: its tip, its status text while the mouse is over it, the press
// guard, and the left and right mouse buttons on mouse-up.

#include <QToolButton>

namespace vt {

class CommandTable;
class MDIfrmMainForm;

class CommandButton : public QToolButton {
  Q_OBJECT
 public:
  CommandButton(CommandTable& table, const QString& id, MDIfrmMainForm& window, QWidget* parent);
  QString commandId() const { return m_id; }
  // Shows the command's tip and enabled state again.
  void refresh();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void onClicked();

  CommandTable& m_table;
  QString m_id;
  MDIfrmMainForm& m_window;
  bool m_pressed = false;
};

}  // namespace vt
