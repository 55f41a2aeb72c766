#pragma once
// Where the edit windows go in the editing area: a new window, Cascade and
// Tile. Pure geometry over the area's size, so every rule is tested with a
// table of sizes. Every place lies inside the area; a window is given at least
// its usable size (its title, its whole button bar and a few lines of text)
// wherever the area has room for that.

#include <QRect>
#include <QSize>
#include <QVector>

namespace vt {

struct ArrangementMetrics {
  QSize usable;   // the smallest size at which a window is fully usable
  int step = 24;  // cascade offset: one title bar, so every title shows
};

// The place of the new window that is the index-th opened (0 first): the
// windows step down and right in a short cycle, all at one size that keeps the
// last of the cycle inside the area.
QRect newWindowPlace(const QSize& area, const ArrangementMetrics& metrics, int index);

// Cascade: count windows one title bar apart, all of one size, the largest
// that keeps each inside the area. When the titles would push the windows
// below their usable size the cascade starts again at the top left.
QVector<QRect> cascadePlaces(const QSize& area, const ArrangementMetrics& metrics, int count);

// Tile: count windows side by side in a grid that fills the area, each cell
// at least the usable size; the last row's windows share its whole width.
// The grid is the squarest one that fits; empty when none fits (too many
// windows for the area).
QVector<QRect> tilePlaces(const QSize& area, const ArrangementMetrics& metrics, int count);

}  // namespace vt
