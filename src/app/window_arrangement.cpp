#include "app/window_arrangement.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

// New windows step through this many places before starting again.
constexpr int NewWindowCycle = 6;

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

}  // namespace vt
