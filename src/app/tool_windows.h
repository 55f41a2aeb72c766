#pragma once
// The register of tool windows that follow the main window: each is owned by the
// main window, hidden while it is minimized and shown again with the visibility
// it had, and closed when the program ends.

#include <QPointer>
#include <QVector>
#include <QWidget>

namespace vt {

class ToolWindowRegister {
 public:
  // Adds a window (once); it counts as loaded until it is destroyed.
  void add(QWidget* window);
  bool isLoaded(const QWidget* window) const;
  QVector<QWidget*> loaded() const;
  // Hides every loaded window, remembering which were visible.
  void hideAll();
  // Gives each loaded window back its remembered visibility.
  void restoreAll();
  // Closes every loaded window.
  void closeAll();

 private:
  struct Entry {
    QPointer<QWidget> window;
    bool wasVisible = false;
  };
  void prune();
  QVector<Entry> m_entries;
};

}  // namespace vt
