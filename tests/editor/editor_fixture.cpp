/*
 * Builds and starts a main window over the test program's freshly loaded state, and closes it on
 * destruction without any save questions. settle() pumps the Qt event loop so queued work has
 * finished before a test reads results.
 */
#include "editor_fixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/startup.h"

namespace vt::test {

EditorFixture::EditorFixture() {
  loadProgramState(m_t.program());
  m_window = std::make_unique<MainWindow>(m_t.program());
  m_window->start();
  QApplication::setActiveWindow(m_window.get());
}

EditorFixture::~EditorFixture() {
  // Leave without questions: windows close as they are.
  for (EditWindow* w : m_window->editWindows()) w->setModified(false);
  m_window->mdiArea()->closeAllSubWindows();
  QApplication::processEvents();
}

void EditorFixture::settle() {
  // Several passes give work posted during an earlier pass its own turn to run.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

}  // namespace vt::test
