/*
 * Checks FilterProgressWindow: a fixed-size tool window with no close button that stays hidden
 * until setActivity shows it with a label. It clamps given percentages into 0..100 and hides once
 * 100 is reached. Other tests run applyFilter and extractLinksFromFile through it. A posted Esc
 * must interrupt a running filter, leaving a prefix of the page and one message to the user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include "filters/filter_progress_window.h"
#include "filters/link_extraction.h"
#include "filters/text_filters.h"
#include "settings/program.h"
#include "support/test_home.h"

using namespace vt;

namespace {

TEST(FilterProgressWindow, AFixedToolWindowWithoutControlBox) {
  test::TestProgram t;
  FilterProgressWindow window(t.program());
  EXPECT_EQ(window.windowTitle(), "Filtering");
  EXPECT_EQ(window.filterLabel->objectName(), "filterLabel");
  EXPECT_EQ(window.progressBar->objectName(), "progressBar");
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.windowType(), Qt::Tool);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(window.isVisible());

  window.setActivity("Stripping HTML");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.filterLabel->text(), "Stripping HTML");
  // Centred across, slightly above the middle.
  const QRect area = window.screen()->availableGeometry();
  EXPECT_NEAR(window.frameGeometry().center().x(), area.center().x(), 2);
  EXPECT_LE(window.frameGeometry().center().y(), area.center().y());
}

TEST(FilterProgressWindow, ShowPercentClampsAndClosesAt100) {
  test::TestProgram t;
  FilterProgressWindow window(t.program());
  window.setActivity("Converting Symbols");
  struct Case {
    int given;
    int shown;
    bool open;
  } cases[] = {{-5, 0, true}, {0, 0, true}, {42, 42, true}, {99, 99, true}, {150, 100, false}};
  for (const Case& c : cases) {
    window.showPercentNow(c.given);
    EXPECT_EQ(window.progressBar->value(), c.shown) << c.given;
    EXPECT_EQ(window.isVisible(), c.open) << c.given;
  }
  // A new activity reopens the closed window and resets the bar to 0.
  window.setActivity("Removing extra newlines");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.progressBar->value(), 0);
  window.showPercentNow(100);
  EXPECT_FALSE(window.isVisible());
}

QString bigPage() {
  QString text;
  for (int i = 0; i < 5000; ++i)
    text += QStringLiteral("<TR><TD><A HREF=\"p%1.html\">Page %1</A> &amp; more</TD></TR>\r\n").arg(i);
  return text;
}

TEST(FilterProgressWindow, AFilterRunsToItsEndAndTheWindowCloses) {
  test::TestProgram t;
  FilterProgressWindow window(t.program());
  FilterEnd end = FilterEnd::Failed;
  applyFilter(t.program(), "stripHTML", bigPage(), window, &end);
  EXPECT_EQ(end, FilterEnd::Done);
  // The label ends on the last step of stripHTML, and the window has closed at 100 with no message
  // to the user.
  EXPECT_EQ(window.filterLabel->text(), "Removing extra newlines");
  EXPECT_EQ(window.progressBar->value(), 100);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(t.prompter().count(), 0);
}

// Esc waiting in the event queue reaches the interrupt flag while the filter
// runs, because the window lets events run.
TEST(FilterProgressWindow, EscDuringAFilterInterruptsIt) {
  test::TestProgram t;
  FilterProgressWindow window(t.program());
  window.show();
  // Posted before the filter starts; it reaches the window only when events are processed during
  // the run.
  QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  FilterEnd end = FilterEnd::Done;
  const QString page = bigPage();
  const QString partial = applyFilter(t.program(), "UNIXToDOS", page, window, &end);
  EXPECT_EQ(end, FilterEnd::Interrupted);
  // UNIXToDOS leaves this CRLF page as it is, so the interrupted result must be a strict prefix of
  // the page.
  EXPECT_LT(partial.size(), page.size());
  EXPECT_TRUE(page.startsWith(partial));
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(t.prompter().messages(),
            QStringList{"Operation has been interrupted by the user. The result is not "
                        "predictable and may be in error."});
}

TEST(FilterProgressWindow, StatusTextsGoToTheirHandler) {
  test::TestProgram t;
  const QString path = t.home().writeFile("page.html", bigPage().toUtf8());
  FilterProgressWindow window(t.program());
  QStringList statuses;
  window.setStatusHandler([&](const QString& text) { statuses << text; });
  QStringList links;
  // The returned total must equal the number of links collected; more than 4990 of the 5000 links
  // are expected.
  const int total = extractLinksFromFile(t.program(), path, links, window);
  EXPECT_EQ(total, links.size());
  EXPECT_GT(total, 4990);
  ASSERT_FALSE(statuses.isEmpty());
  // The last status gives the total, and the first reports links extracted so far.
  EXPECT_EQ(statuses.last(), "Total Links extracted: " + QString::number(total));
  EXPECT_TRUE(statuses.first().startsWith("Links extracted: "));
  EXPECT_EQ(window.filterLabel->text(), "Extracting links");
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
