// A very large page opens with a progress dialog over a main window that keeps
// painting, and Cancel (or Esc) stops the opening at once, leaving nothing
// behind: no window, no slot, no entry in the recent list, the old backup.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "editor/documents.h"
#include "editor/editor_state.h"
#include "editor_fixture.h"
#include "settings/ini_store.h"
#include "support/progress_watch.h"

using namespace vt;
using vt::test::EditorFixture;
using vt::test::ProgressWatch;
using vt::test::visibleProgress;

namespace {

// A page of about `bytes` bytes: many lines of tags and text.
QByteArray largePage(qsizetype bytes) {
  const QByteArray line =
      "<TR><TD CLASS=\"c\"><A HREF=\"page.html\">Some linked words</A></TD><TD>text</TD></TR>\r\n";
  QByteArray page;
  page.reserve(bytes + line.size());
  page += "<HTML>\r\n<BODY>\r\n<TABLE>\r\n";
  while (page.size() < bytes) page += line;
  page += "</TABLE>\r\n</BODY>\r\n</HTML>\r\n";
  return page;
}

class LargeDocument : public ::testing::Test {
 protected:
  EditorFixture f;
  QString recent(int i) {
    return ini::readValue(f.program().settingsPath, "Recent Files", QStringLiteral("RecentFile%1").arg(i),
                          4095)
        .value_or("<missing>");
  }
};

TEST_F(LargeDocument, OpensWithProgressOverAVisibleMainWindow) {
  f.program().options.useColoredTags = true;
  const QByteArray bytes = largePage(qsizetype(LargeDocumentBytes) * 6);
  const QString path = f.home().writeFile("large.htm", bytes);
  bool mainWindowVisible = true;
  ProgressWatch watch([&](QProgressDialog*) {
    mainWindowVisible = mainWindowVisible && f.window().isVisible();
    return false;
  });
  EditWindow* w = openDocument(f.program(), &f.window(), path);
  ASSERT_NE(w, nullptr);
  EXPECT_GT(watch.seen(), 0) << "no progress dialog while a large page opened";
  EXPECT_TRUE(mainWindowVisible);
  // Each step says what it does.
  EXPECT_TRUE(watch.labels().contains(QStringLiteral("Making the backup copy of ") + path) ||
              watch.labels().contains(QStringLiteral("Opening ") + path));
  EXPECT_EQ(visibleProgress(), nullptr) << "the progress dialog stays after the opening";
  EXPECT_TRUE(w->editControl()->textAll().toUtf8() == bytes);
  EXPECT_EQ(f.home().readFile("large.BAK"), bytes);
  EXPECT_FALSE(w->modified());
}

// Cancel or Esc at each step of the opening: the backup copy, the reading and
// the colouring.
TEST_F(LargeDocument, CancelOrEscStopsTheOpeningAndLeavesNothing) {
  f.program().options.useColoredTags = true;
  const QByteArray bytes = largePage(qsizetype(LargeDocumentBytes) * 10);
  const QString path = f.home().writeFile("large.htm", bytes);
  struct Case {
    const char* step;   // the label's first words
    bool escape;        // Esc instead of the Cancel button
  };
  const Case cases[] = {{"Making the backup copy", false}, {"Opening", true}, {"Coloring the tags", false},
                        {"Opening", false}, {"Coloring the tags", true}};
  const QString recentBefore = recent(1);
  for (const Case& c : cases) {
    f.home().writeFile("large.BAK", "older backup");
    vt::test::CancelAtStep cancel(c.step, c.escape);
    const int windowsBefore = f.program().windowTable.size();
    EditWindow* w = openDocument(f.program(), &f.window(), path);
    f.settle();
    const qint64 took = cancel.elapsed();
    ASSERT_TRUE(cancel.cancelled()) << c.step << ": never reached";
    EXPECT_EQ(w, nullptr) << c.step;
    std::printf("[ measured ] cancel during \"%s\" (%s): %lld ms\n", c.step, c.escape ? "Esc" : "button",
                static_cast<long long>(took));
    // A generous deadline; the figure itself is printed above.
    EXPECT_LT(took, 3000) << c.step;
    EXPECT_TRUE(f.window().editWindows().isEmpty()) << c.step;
    int used = 0;
    for (int s = 1; s <= f.program().windowTable.size(); ++s)
      if (!f.program().windowTable.slot(s).free) ++used;
    EXPECT_EQ(used, 0) << c.step << " (" << windowsBefore << " before)";
    EXPECT_EQ(visibleProgress(), nullptr) << c.step;
    EXPECT_EQ(recent(1), recentBefore) << c.step;
    if (QByteArray(c.step).startsWith("Making")) {
      EXPECT_EQ(f.home().readFile("large.BAK"), "older backup");
    }
  }
  // The same file opens afterwards.
  EXPECT_NE(openDocument(f.program(), &f.window(), path), nullptr);
}

}  // namespace
