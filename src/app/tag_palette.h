#pragma once
// The tag tools palette "Basic Tags": a borderless floating strip of 13 buttons
// that insert tags at the caret, preceded by a small title image that moves the
// palette (drag) and hides it (click on its close mark).

#include <QPoint>
#include <QWidget>

namespace vt {

class CommandTable;
class MainWindow;

class TagPalette : public QWidget {
  Q_OBJECT
 public:
  TagPalette(MainWindow& window, CommandTable& table);
  QWidget* titleBar() const { return m_title; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  MainWindow& m_window;
  QWidget* m_title;
  QPoint m_pressGlobal;
  QPoint m_pressPos;
  bool m_dragging = false;
};

}  // namespace vt
