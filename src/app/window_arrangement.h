#pragma once
// Where the edit windows go in the editing area: a new window, Cascade and
// Tile. The rules are pure geometry over the area's size, so each is tested
// with a table of sizes; the functions at the end apply them to the area.
// Every place lies inside the area; a window is given at least its usable
// size (its title, its whole button bar and a few lines of text) wherever the
// area has room for that.

#include <QRect>
#include <QSize>
#include <QVector>

class QMdiArea;

namespace vt {

class EditWindow;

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

// The sizes the rules work with in this area, from an edit window's bar and
// font and the area's sub-window frame.
ArrangementMetrics arrangementMetrics(const QMdiArea* area, const EditWindow* window);

// Window menu: the shown, not minimized edit windows of the area arranged,
// a maximized one brought back first. Tile falls back to a cascade when the
// area cannot show them side by side at a usable size.
void cascadeEditWindows(QMdiArea* area);
void tileEditWindows(QMdiArea* area);

}  // namespace vt
