/*
 * Keeps a list of tool windows as guarded pointers, each with a remembered visibility flag, so
 * they can be hidden together and later shown again only where they had been visible. prune drops
 * entries whose window was destroyed before each change.
 */
#include "app/tool_windows.h"

namespace vt {

void ToolWindowRegister::prune() {
  m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                 [](const Entry& e) { return e.window.isNull(); }),
                  m_entries.end());
}

void ToolWindowRegister::add(QWidget* window) {
  prune();
  if (!window || isLoaded(window)) return;
  m_entries.push_back({window, window->isVisible()});
}

bool ToolWindowRegister::isLoaded(const QWidget* window) const {
  for (const Entry& e : m_entries)
    if (e.window == window) return true;
  return false;
}

QVector<QWidget*> ToolWindowRegister::loaded() const {
  QVector<QWidget*> out;
  for (const Entry& e : m_entries)
    if (e.window) out << e.window.data();
  return out;
}

void ToolWindowRegister::hideAll() {
  prune();
  for (Entry& e : m_entries) {
    e.wasVisible = e.window->isVisible();
    e.window->hide();
  }
}

void ToolWindowRegister::restoreAll() {
  prune();
  for (Entry& e : m_entries)
    if (e.wasVisible) e.window->show();
}

void ToolWindowRegister::closeAll() {
  prune();
  // Closing may destroy windows or run code that changes the register, so the loop walks a copy
  // and checks each pointer; the last prune drops whatever was destroyed.
  const auto entries = m_entries;
  for (const Entry& e : entries)
    if (e.window) e.window->close();
  prune();
}

}  // namespace vt
