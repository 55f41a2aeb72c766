#pragma once
// A button bound to a row of the command table: the main window's tool bars, the
// palette and each edit window's own bar. It shows the row's caption and tip, its
// status text while the mouse is over it, and hands presses and left and right
// mouse-ups to the table, which applies the routing rules.

#include <QToolButton>

namespace vt {

class CommandTable;
class EditorHost;
class EditWindow;

class CommandButton : public QToolButton {
  Q_OBJECT
 public:
  // window: the edit window the button sits on (its bar), else null.
  CommandButton(CommandTable& table, const QString& id, EditorHost& host, QWidget* parent,
                EditWindow* window = nullptr);
  QString commandId() const { return m_id; }
  // Shows the command's tip and enabled state again.
  void refresh();
  // Runs the command as its menu entry would (from a bar's overflow menu).
  void runFromMenu();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A checkable button shows the state its command sets, not a toggle of its own.
  void nextCheckState() override {}

 private:
  void act(Qt::MouseButton button);

  CommandTable& m_table;
  QString m_id;
  EditorHost& m_host;
  EditWindow* m_window;
  bool m_pressed = false;
};

}  // namespace vt
