// The Site Assistant from the main window: both Publish menu entries and the
// right button of the Publish button open one window, after the checks
// before publishing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/command_table.h"
#include "editor_fixture.h"
#include "publish/site_assistant/site_assistant_window.h"

namespace vt {
namespace {

int openWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<SiteAssistantWindow*>(w) && w->isVisible()) ++n;
  return n;
}

TEST(SiteAssistantCommand, PublishMenusAndRightButtonOpenOneWindowAfterTheChecks) {
  test::EditorFixture f;
  QTemporaryDir web;
  f.program().options.webRoot = web.path() + "/";

  // No sites yet: the offer to define them; Cancel opens nothing.
  f.prompter().answer(MsgResult::Cancel);
  f.run("SiteAssistant");
  ASSERT_GE(f.prompter().count(), 1);
  EXPECT_EQ(f.prompter().last().text,
            "You have not yet defined any remote sites on which to\r\n"
            "publish your documents. Do you want to do this now?");
  EXPECT_EQ(openWindows(), 0);

  f.prompter().answer(MsgResult::No);
  f.run("SiteAssistantFromEditMenu");
  EXPECT_EQ(openWindows(), 1);

  f.prompter().answer(MsgResult::No);
  const Command* publish = f.window().commands().find("LowerToolBarButton(0)");
  ASSERT_NE(publish, nullptr);
  ASSERT_TRUE(bool(publish->runRight));
  publish->runRight();
  EXPECT_EQ(openWindows(), 1);  // the open window comes to the front
  EXPECT_EQ(f.window().commands().find("SiteAssistantFromEditMenu")->shortcut, QKeySequence(Qt::CTRL | Qt::Key_F4));
}

}  // namespace
}  // namespace vt
