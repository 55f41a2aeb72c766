// Where the edit windows go: new windows, Cascade and Tile keep every window
// and its whole button bar inside the editing area at a usable size.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "app/main_window.h"
#include "app/window_arrangement.h"
#include "editor/overflow_bar.h"
#include "editor_fixture.h"
#include "settings/program_options.h"

namespace vt {
namespace {

// --- The geometry rules, over a table of areas ---------------------------------------

struct ArrangementCase {
  // Name printed by SCOPED_TRACE when a case fails.
  const char* what;
  // Size of the editing area that is handed to the placement functions.
  QSize area;
  // Smallest size at which a window, including its button bar, can still be used.
  QSize usable;
  int count;
  int tileColumns;  // the grid Tile chooses (its first row), 0: none fits
};

// The expected column counts match a grid built from whole usable sizes. At 900x370 and 640x120
// there is 1 column and 3 rows, so five windows get no tile. At 1900x1050 there are 2 columns and
// 8 rows, so 16 windows tile and 20 do not. With 600-wide windows the same area holds 3 columns.
const ArrangementCase ArrangementCases[] = {
    {"first start, five windows", {900, 370}, {640, 120}, 5, 0},
    {"first start, three windows", {900, 370}, {640, 120}, 3, 1},
    {"first start, one window", {900, 370}, {640, 120}, 1, 1},
    {"large screen, five windows", {1900, 1050}, {640, 120}, 5, 2},
    {"large screen, five narrower windows", {1900, 1050}, {600, 120}, 5, 3},
    {"large screen, four windows", {1900, 1050}, {640, 120}, 4, 2},
    {"large screen, sixteen windows", {1900, 1050}, {640, 120}, 16, 2},
    {"large screen, twenty windows", {1900, 1050}, {640, 120}, 20, 0},
    {"large screen, forty windows", {1900, 1050}, {640, 120}, 40, 0},
    {"area narrower than a bar", {500, 300}, {640, 120}, 5, 0},
    {"area lower than a window", {900, 100}, {640, 120}, 2, 0},
};

// True when a rectangle of size usable fits inside area; width and height are checked separately.
bool fits(const QSize& area, const QSize& usable) {
  return area.width() >= usable.width() && area.height() >= usable.height();
}

TEST(WindowArrangement, EveryPlaceIsInsideTheAreaAndUsableWhereThereIsRoom) {
  for (const ArrangementCase& c : ArrangementCases) {
    SCOPED_TRACE(c.what);
    // The 24 is the step from one window to the next, which the checks below expect as QPoint(24,
    // 24).
    const ArrangementMetrics m{c.usable, 24};
    const QRect area(QPoint(0, 0), c.area);

    for (int i = 0; i < c.count; ++i) {
      const QRect place = newWindowPlace(c.area, m, i);
      EXPECT_TRUE(area.contains(place)) << "new window " << i;
      // The usable size is only required when the area can hold it; in a smaller area a window
      // just has to stay inside.
      if (fits(c.area, c.usable)) {
        EXPECT_TRUE(fits(place.size(), c.usable)) << "new window " << i;
      }
    }
    // Each new window steps down and right of the one before until the cycle starts again.
    const QRect first = newWindowPlace(c.area, m, 0);
    const QRect second = newWindowPlace(c.area, m, 1);
    // When the second window starts at the same place as the first, the cycle has already started
    // over, and no step is checked.
    if (second.topLeft() != first.topLeft()) {
      EXPECT_EQ(second.topLeft() - first.topLeft(), QPoint(24, 24));
    }

    const QVector<QRect> cascade = cascadePlaces(c.area, m, c.count);
    ASSERT_EQ(cascade.size(), c.count);
    for (int i = 0; i < c.count; ++i) {
      EXPECT_TRUE(area.contains(cascade[i])) << "cascade " << i;
      EXPECT_EQ(cascade[i].size(), cascade[0].size()) << "cascade " << i;
      if (fits(c.area, c.usable)) {
        EXPECT_TRUE(fits(cascade[i].size(), c.usable)) << "cascade " << i;
      }
      // The next window leaves this one's title showing, or starts again at the top.
      if (i > 0 && cascade[i].topLeft() != QPoint(0, 0)) {
        EXPECT_EQ(cascade[i].topLeft() - cascade[i - 1].topLeft(), QPoint(24, 24)) << "cascade " << i;
      }
    }

    const QVector<QRect> tile = tilePlaces(c.area, m, c.count);
    // A column count of 0 means Tile must refuse and return no places; the Cascade checks still
    // ran above.
    if (c.tileColumns == 0) {
      EXPECT_TRUE(tile.isEmpty());
      continue;
    }
    ASSERT_EQ(tile.size(), c.count);
    int firstRow = 0;
    qint64 covered = 0;
    for (int i = 0; i < c.count; ++i) {
      // Tiles whose top is 0 make up the first row, and their count is the number of columns.
      if (tile[i].top() == 0) ++firstRow;
      EXPECT_TRUE(area.contains(tile[i])) << "tile " << i;
      EXPECT_TRUE(fits(tile[i].size(), c.usable)) << "tile " << i;
      covered += qint64(tile[i].width()) * tile[i].height();
      for (int j = 0; j < i; ++j) EXPECT_FALSE(tile[i].intersects(tile[j])) << "tiles " << j << " and " << i;
    }
    EXPECT_EQ(firstRow, c.tileColumns);
    // The tiles do not overlap and all lie inside the area, so a summed area equal to the whole
    // area means they fill it without gaps.
    EXPECT_EQ(covered, qint64(c.area.width()) * c.area.height()) << "the tiles fill the area";
  }
}

// 1900/2 gives 950-wide columns and 1050/3 gives 350-high rows. Four windows fill two rows, and
// the fifth, alone in the third row, takes the full width.
TEST(WindowArrangement, FiveWindowsOnALargeScreenTileInTwoColumnsTheLastOneFullWidth) {
  const QVector<QRect> tile = tilePlaces({1900, 1050}, {{640, 120}, 24}, 5);
  const QVector<QRect> expected = {{0, 0, 950, 350},   {950, 0, 950, 350},  {0, 350, 950, 350},
                                   {950, 350, 950, 350}, {0, 700, 1900, 350}};
  EXPECT_EQ(tile, expected);
}

// --- The real main window ------------------------------------------------------------

// The main window at a size, with five windows opened by Ctrl+N.
struct FiveWindows {
  test::EditorFixture f;

  // Ctrl+N goes to the focused widget when there is one, because a shortcut only fires where the
  // keyboard is. Settling after each key lets the new window appear before the next one is made.
  explicit FiveWindows(const QSize& size) {
    f.window().resize(size);
    f.settle();
    for (int i = 0; i < 5; ++i) {
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f.window();
      QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
      f.settle();
    }
  }
  QList<QMdiSubWindow*> windows() { return f.window().mdiArea()->subWindowList(); }
  void choose(const char* entry) {
    // The menu entry is looked up by its object name, and triggering it runs Cascade or Tile as a
    // user click would.
    QAction* a = f.window().editMenuBar()->findChild<QAction*>(QString::fromLatin1(entry));
    ASSERT_NE(a, nullptr) << entry;
    a->trigger();
    f.settle();
  }
  // What is wrong with the windows: outside the editing area, or a button bar
  // not showing every button. Empty when all is well.
  QString faults() {
    QString out;
    QWidget* viewport = f.window().mdiArea()->viewport();
    const QRect area = viewport->rect();
    for (QMdiSubWindow* sub : windows()) {
      auto* w = qobject_cast<EditWindow*>(sub->widget());
      const QString name = sub->windowTitle();
      if (!area.contains(sub->geometry()))
        out += QStringLiteral("%1 at %2,%3 %4x%5 is not inside the area %6x%7\n")
                   .arg(name)
                   .arg(sub->x())
                   .arg(sub->y())
                   .arg(sub->width())
                   .arg(sub->height())
                   .arg(area.width())
                   .arg(area.height());
      OverflowBar* bar = w->buttonBar();
      if (!bar->hiddenButtons().isEmpty() || bar->height() < bar->sizeHint().height())
        out += QStringLiteral("%1: the button bar is cut (%2 buttons hidden, %3 px high)\n")
                   .arg(name)
                   .arg(bar->hiddenButtons().size())
                   .arg(bar->height());
      for (const char* id : {"SaveButton", "TestButton", "QuickView"}) {
        QToolButton* b = w->button(QString::fromLatin1(id));
        const QRect shown(b->mapTo(viewport, QPoint(0, 0)), b->size());
        if (!b->isVisible() || !area.contains(shown) || !QRect(QPoint(0, 0), bar->size()).contains(
                                                              QRect(b->mapTo(bar, QPoint(0, 0)), b->size())))
          out += QStringLiteral("%1: %2 cannot be reached\n").arg(name, QString::fromLatin1(id));
      }
      if (w->editControl()->height() < 3 * QFontMetrics(w->editControl()->font()).lineSpacing())
        out += QStringLiteral("%1: only %2 px for the text\n").arg(name).arg(w->editControl()->height());
    }
    return out;
  }
};

// The size a fresh program directory gives the main window on a screen wide
// enough for its upper tool bar.
QSize firstStartSize(MainWindow& window) {
  const ProgramOptions fresh;
  // A fresh program uses its default size, widened to the upper tool bar's preferred width so that
  // the bar is not cut.
  return {std::max(int(fresh.windowWidth), window.upperToolBar()->sizeHint().width()), int(fresh.windowHeight)};
}

TEST(WindowPlacement, NewCascadeAndTileKeepEveryWindowAndItsBarInsideTheArea) {
  QSize firstStart;
  {
    test::EditorFixture probe;
    firstStart = firstStartSize(probe.window());
  }
  for (const QSize& size : {firstStart, QSize(1920, 1200)}) {
    SCOPED_TRACE(QStringLiteral("main window %1x%2").arg(size.width()).arg(size.height()).toStdString());
    FiveWindows x(size);
    ASSERT_EQ(x.windows().size(), 5);
    EXPECT_EQ(x.faults(), QString()) << "after New x5";

    x.choose("Cascade");
    EXPECT_EQ(x.faults(), QString()) << "after Cascade";
    // Every title shows: no window above covers the top of one below.
    const QList<QMdiSubWindow*> stack = x.f.window().mdiArea()->subWindowList(QMdiArea::StackingOrder);
    // The offset of the content widget inside the topmost window gives the height of a title bar.
    const int titleHeight = stack.last()->widget()->y();
    // For each pair in stacking order, the later (higher) window must not cover the title strip of
    // the earlier one.
    for (int i = 0; i < stack.size(); ++i)
      for (int j = i + 1; j < stack.size(); ++j)
        EXPECT_FALSE(QRect(stack[i]->x(), stack[i]->y(), stack[i]->width(), titleHeight).intersects(stack[j]->geometry()))
            << stack[j]->windowTitle().toStdString() << " covers the title of " << stack[i]->windowTitle().toStdString();

    x.choose("Tile");
    EXPECT_EQ(x.faults(), QString()) << "after Tile";
  }
}

TEST(WindowPlacement, TileOnALargeScreenPutsTheWindowsSideBySide) {
  FiveWindows x(QSize(1920, 1200));
  x.choose("Tile");
  const QList<QMdiSubWindow*> subs = x.windows();
  for (int i = 0; i < subs.size(); ++i)
    for (int j = 0; j < i; ++j)
      EXPECT_FALSE(subs[i]->geometry().intersects(subs[j]->geometry()))
          << subs[i]->windowTitle().toStdString() << " overlaps " << subs[j]->windowTitle().toStdString();
  EXPECT_EQ(x.faults(), QString());
}

TEST(WindowPlacement, CascadeAndTileBringBackAMaximizedWindow) {
  FiveWindows x(QSize(1920, 1200));
  x.f.window().mdiArea()->activeSubWindow()->showMaximized();
  x.f.settle();
  for (const char* entry : {"Tile", "Cascade"}) {
    SCOPED_TRACE(entry);
    x.choose(entry);
    for (QMdiSubWindow* sub : x.windows()) EXPECT_FALSE(sub->isMaximized()) << sub->windowTitle().toStdString();
    EXPECT_EQ(x.faults(), QString());
    // The window is maximized again so that the next entry also starts from a maximized window.
    x.f.window().mdiArea()->activeSubWindow()->showMaximized();
    x.f.settle();
  }
}

}  // namespace
}  // namespace vt
