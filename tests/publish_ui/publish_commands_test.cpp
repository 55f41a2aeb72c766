// Quick Publish from the main window: F4's row runs the checks, then opens the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include "app/main_window.h"
#include "editor/documents.h"
#include "editor/edit_window.h"
#include "editor_fixture.h"
#include "publish/quick_publish_dialog.h"
#include "publish/sites.h"

namespace vt {
namespace {

// Finds the first visible Quick Publish window among the top-level widgets, or null if none is
// open.
QuickPublishDialog* openWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* q = qobject_cast<QuickPublishDialog*>(w); q && q->isVisible()) return q;
  return nullptr;
}

TEST(PublishCommands, QuickPublishAsksFirstThenOpensOnTheActiveDocument) {
  test::EditorFixture f;
  f.program().options.webRootQuery = "Done";
  // No sites yet: the offer to define them; Cancel opens nothing.
  f.prompter().answer(MsgResult::Cancel);
  // The command itself succeeds even when the offer to define sites is cancelled.
  EXPECT_TRUE(f.run("QuickPublish"));
  EXPECT_EQ(f.prompter().messages(),
            QStringList{"You have not yet defined any remote sites on which to\r\n"
                        "publish your documents. Do you want to do this now?"});
  EXPECT_EQ(openWindow(), nullptr);

  SiteDefinition site;
  site.name = "Mine";
  site.address = "127.0.0.1:1";
  site.userName = "u";
  site.password = "p";
  f.program().state<PublishState>().sites = {site};
  // The sites are also written to the sites file, along with being set in the state.
  ASSERT_TRUE(writeSites(f.program()));
  const QString page = f.home().writeFile("page.htm", "<p>x</p>");
  ASSERT_NE(openDocument(f.program(), &f.window(), page), nullptr);
  f.settle();
  f.prompter().clear();
  EXPECT_TRUE(f.run("QuickPublishFromEditMenu"));
  QuickPublishDialog* window = openWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(f.prompter().messages().isEmpty()) << f.prompter().messages().join("|").toStdString();
  // The window starts on the active document: its caption as source and the bare file name as
  // destination.
  EXPECT_EQ(window->sourceFileEdit->text(), f.active()->caption());
  EXPECT_EQ(window->destFileEdit->text(), "page.htm");
  // Closes the window so it does not outlive the fixture.
  window->close();
}

}  // namespace
}  // namespace vt
