#pragma once
// A started main window over a fresh program directory, with the scripted
// prompter, for tests of edit windows and commands.

#include <QString>
#include <memory>

#include "app/main_window.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "support/test_home.h"

namespace vt::test {

class EditorFixture {
 public:
  EditorFixture();
  ~EditorFixture();
  Program& program() { return m_t.program(); }
  ScriptedPrompter& prompter() { return m_t.prompter(); }
  TestHome& home() { return m_t.home(); }
  MainWindow& window() { return *m_window; }
  EditWindow* active() { return m_window->activeEditWindow(); }
  EditControl* control() { return active() ? active()->editControl() : nullptr; }
  // Runs a command of the table as its menu entry would.
  bool run(const QString& id) { return m_window->commands().run(id); }
  // Lets queued work (recolouring, menu switches) run.
  void settle();

 private:
  TestProgram m_t;
  std::unique_ptr<MainWindow> m_window;
};

}  // namespace vt::test
