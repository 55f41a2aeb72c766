#pragma once
// A window a feature keeps for the run (a dialog that stays loaded while
// hidden, a tool window): the feature holds the slot and the window goes with
// it. Functions that show such a window take the slot's QPointer, so they work
// on the feature's window or, in a test, on one the test keeps.

#include <QPointer>

namespace vt {

template <class Window>
class KeptWindow {
 public:
  KeptWindow() = default;
  KeptWindow(const KeptWindow&) = delete;
  KeptWindow& operator=(const KeptWindow&) = delete;
  ~KeptWindow() { delete m_window.data(); }

  operator QPointer<Window>&() { return m_window; }
  Window* get() const { return m_window.data(); }
  Window* operator->() const { return m_window.data(); }
  explicit operator bool() const { return !m_window.isNull(); }

 private:
  QPointer<Window> m_window;
};

}  // namespace vt
