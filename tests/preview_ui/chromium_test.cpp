// One real browser: Chromium, headless, given the display copy the test button
// writes, shows the editor's unsaved text.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "editor/documents.h"
#include "editor_fixture.h"
#include "preview/test_command.h"
#include "preview_support.h"

namespace vt {
namespace {

TEST(RealBrowser, ChromiumShowsTheUnsavedText) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  ASSERT_FALSE(chromium.isEmpty()) << "chromium is installed by scripts/install-deps.sh";
  test::EditorFixture f;
  QTemporaryDir docs, profile;
  const QString page = docs.path() + QStringLiteral("/My #1 page.html");
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<html><body><p>saved</p></body></html>");
  file.close();
  EditWindow* w = openDocument(f.program(), &f.window(), page);
  w->editControl()->setTextAll(QStringLiteral("<html><body><p id=\"t\">unsaved \u00e9dition</p></body></html>"));
  f.prompter().answer(MsgResult::No);
  const std::optional<QString> copy = prepareTestFile(f.program(), w);
  ASSERT_TRUE(copy);
  EXPECT_EQ(*copy, docs.path() + QStringLiteral("/~ez0000.htm"));

  // The way the test button starts a browser: the program and the file as one
  // argument, plus the switches that make it print the page and leave.
  QProcess browser;
  browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                           "--disable-background-networking", "--disable-component-update", "--disable-sync",
                           "--user-data-dir=" + profile.path(), "--dump-dom", *copy});
  ASSERT_TRUE(browser.waitForStarted(30000));
  ASSERT_TRUE(browser.waitForFinished(120000));
  const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
  EXPECT_TRUE(dom.contains(QStringLiteral("<p id=\"t\">unsaved \u00e9dition</p>"))) << dom.toStdString();
}

}  // namespace
}  // namespace vt
