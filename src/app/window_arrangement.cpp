#include "app/window_arrangement.h"

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>
#include <cmath>

#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/overflow_bar.h"

namespace vt {

namespace {

// New windows step through this many places before starting again.
constexpr int NewWindowCycle = 6;
// Lines of text a usable window shows below its button bar.
constexpr int UsableTextLines = 3;

// How many places one step apart fit a window of the usable size in a length.
int placesThatFit(int area, int usable, int step) {
  if (area <= usable || step <= 0) return 1;
  return 1 + (area - usable) / step;
}

// Places one step apart for at most `limit` windows, all of one size.
QVector<QRect> steppedPlaces(const QSize& area, const ArrangementMetrics& m, int count, int limit) {
  const int places = std::clamp(std::min(placesThatFit(area.width(), m.usable.width(), m.step),
                                         placesThatFit(area.height(), m.usable.height(), m.step)),
                                1, std::max(1, limit));
  const QSize size(std::max(1, area.width() - m.step * (places - 1)),
                   std::max(1, area.height() - m.step * (places - 1)));
  QVector<QRect> out;
  for (int i = 0; i < count; ++i) {
    const int offset = m.step * (i % places);
    out << QRect(QPoint(offset, offset), size);
  }
  return out;
}

}  // namespace

QRect newWindowPlace(const QSize& area, const ArrangementMetrics& metrics, int index) {
  const QVector<QRect> cycle = steppedPlaces(area, metrics, NewWindowCycle, NewWindowCycle);
  return cycle[std::max(0, index) % NewWindowCycle];
}

QVector<QRect> cascadePlaces(const QSize& area, const ArrangementMetrics& metrics, int count) {
  if (count <= 0) return {};
  return steppedPlaces(area, metrics, count, count);
}

QVector<QRect> tilePlaces(const QSize& area, const ArrangementMetrics& metrics, int count) {
  if (count <= 0) return {};
  // The squarest grid first, then fewer columns (wider windows, which the
  // button bar usually needs), then more.
  const int square = int(std::ceil(std::sqrt(double(count))));
  QVector<int> order;
  for (int cols = square; cols >= 1; --cols) order << cols;
  for (int cols = square + 1; cols <= count; ++cols) order << cols;
  for (int cols : order) {
    const int rows = (count + cols - 1) / cols;
    if (area.width() / cols < metrics.usable.width() || area.height() / rows < metrics.usable.height()) continue;
    QVector<QRect> out;
    for (int i = 0; i < count; ++i) {
      const int row = i / cols;
      const int col = i % cols;
      const int inRow = row == rows - 1 ? count - cols * (rows - 1) : cols;
      const int left = area.width() * col / inRow;
      const int right = area.width() * (col + 1) / inRow;
      const int top = area.height() * row / rows;
      const int bottom = area.height() * (row + 1) / rows;
      out << QRect(left, top, right - left, bottom - top);
    }
    return out;
  }
  return {};
}

ArrangementMetrics arrangementMetrics(const QMdiArea* area, const EditWindow* window) {
  // A sub-window adds its frame on every side and its title bar on top.
  QStyleOptionTitleBar title;
  title.initFrom(area);
  title.titleBarFlags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  const QStyle* style = area->style();
  const int titleHeight = style->pixelMetric(QStyle::PM_TitleBarHeight, &title, area);
  const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, area);
  QSize content;
  if (window) {
    // The bar at its full width, and a few lines of text with the text's frame.
    const QSize bar = window->buttonBar()->sizeHint();
    const int text = QFontMetrics(window->editControl()->font()).lineSpacing() * UsableTextLines + 2 * frame;
    content = QSize(bar.width(), bar.height() + text);
  }
  ArrangementMetrics m;
  m.usable = QSize(content.width() + 2 * frame, content.height() + titleHeight + frame);
  m.step = titleHeight + frame;
  return m;
}

namespace {

QList<QMdiSubWindow*> arrangeable(const QMdiArea* area, QMdiArea::WindowOrder order) {
  QList<QMdiSubWindow*> out;
  for (QMdiSubWindow* sub : area->subWindowList(order))
    if (!sub->isHidden() && !sub->isMinimized()) out << sub;
  return out;
}

ArrangementMetrics metricsOf(const QMdiArea* area, const QList<QMdiSubWindow*>& subs) {
  return arrangementMetrics(area, qobject_cast<const EditWindow*>(subs.first()->widget()));
}

}  // namespace

void cascadeEditWindows(QMdiArea* area) {
  // Bottom to top, so the front window stays in front, its title the last.
  const QList<QMdiSubWindow*> subs = arrangeable(area, QMdiArea::StackingOrder);
  if (subs.isEmpty()) return;
  QMdiSubWindow* active = area->activeSubWindow();
  for (QMdiSubWindow* sub : subs)
    if (sub->isMaximized()) sub->showNormal();
  const QVector<QRect> places = cascadePlaces(area->maximumViewportSize(), metricsOf(area, subs), int(subs.size()));
  for (int i = 0; i < subs.size(); ++i) {
    subs[i]->setGeometry(places[i]);
    subs[i]->raise();
  }
  if (active) area->setActiveSubWindow(active);
}

void tileEditWindows(QMdiArea* area) {
  const QList<QMdiSubWindow*> subs = arrangeable(area, QMdiArea::CreationOrder);
  if (subs.isEmpty()) return;
  const QVector<QRect> places = tilePlaces(area->maximumViewportSize(), metricsOf(area, subs), int(subs.size()));
  // More windows than the area can show side by side at a usable size: a
  // cascade keeps every title and button bar in reach.
  if (places.isEmpty()) {
    cascadeEditWindows(area);
    return;
  }
  for (QMdiSubWindow* sub : subs)
    if (sub->isMaximized()) sub->showNormal();
  for (int i = 0; i < subs.size(); ++i) subs[i]->setGeometry(places[i]);
}

}  // namespace vt
