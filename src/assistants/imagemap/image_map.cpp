/*
 * Implements the hot-spot shapes of a client-side image map and the ImageMapModel that edits them
 * from mouse events in picture pixels. The model keeps the regions in list order, one selected
 * index and a DrawState. mouseDown either grabs the selected region (Moving) or starts a shape in
 * m_drawing (Drawing). mouseMove resizes or moves it, and mouseUp, or doubleClick for polygons,
 * passes the shape to finishDrawing, which appends and selects it. Each shape's testPoint hit
 * codes drive grabbing and pointer shapes, and createMapText collects one AREA line per region
 * inside a MAP block.
 */
#include "assistants/imagemap/image_map.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

#include "assistants/common/assistant_values.h"

namespace vt {
namespace {

const QString CrLf = QStringLiteral("\r\n");

// Inclusive: with NearPixels 2, pixels 10 and 12 are near, but 10 and 13 are not.
bool near(int a, int b) { return std::abs(a - b) <= NearPixels; }
bool nearPoint(QPoint a, QPoint b) { return near(a.x(), b.x()) && near(a.y(), b.y()); }
// Returns -1, 0 or 1.
int sign(int v) { return (v > 0) - (v < 0); }

// The opening of an AREA tag up to the first coordinate.
QString areaStart(const TagStyle& style, const char* shape) {
  // The shape word is inserted before styling, so it follows the tag case as well.
  return style(QStringLiteral("<AREA SHAPE=\"%1\" COORDS=\"").arg(QLatin1String(shape)));
}

QString areaEnd(const TagStyle& style, const QString& url) {
  return QLatin1Char('"') + style(QStringLiteral(" HREF=\"")) + url +
         QStringLiteral("\">") + CrLf;
}

}  // namespace

// ---- boxes ----

void BoxHotSpot::correct() {
  // A drag that ends up and left of its start, such as (50,40)-(10,20), becomes (10,20)-(50,40).
  // Negatives are then raised to 0, but nothing clamps at the right or bottom.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::max(x2, 0);
  y2 = std::max(y2, 0);
}

QVector<QPoint> BoxHotSpot::handles() const {
  // The order matches hit codes 1..8, clockwise from top-left. Midpoints use integer division, so
  // x1 10 and x2 15 give 12.
  const int mx = (x1 + x2) / 2;
  const int my = (y1 + y2) / 2;
  return {QPoint(x1, y1), QPoint(mx, y1), QPoint(x2, y1), QPoint(x2, my),
          QPoint(x2, y2), QPoint(mx, y2), QPoint(x1, y2), QPoint(x1, my)};
}

int BoxHotSpot::handleAt(int tx, int ty) const {
  const QVector<QPoint> h = handles();
  for (int i = 0; i < h.size(); ++i)
    if (nearPoint(h[i], QPoint(tx, ty))) return i + 1;
  return 0;
}

int BoxHotSpot::testPoint(int tx, int ty) const {
  // Handles come before the interior, so a press near an edge handle resizes the box instead of
  // moving it.
  if (int h = handleAt(tx, ty)) return h;
  return inside(tx, ty) ? HitInside : HitOutside;
}

bool RectangleHotSpot::inside(int tx, int ty) const {
  return x1 <= tx && tx <= x2 && y1 <= ty && ty <= y2;
}

// Handle targets only set the coordinates they own, with no bounds check. The box may be inverted
// until correct() runs on mouseUp.
void RectangleHotSpot::move(int target, int x, int y, const PictureBounds& bounds, QPoint& last) {
  switch (target) {
    case 1: x1 = x; y1 = y; break;
    case 2: y1 = y; break;
    case 3: x2 = x; y1 = y; break;
    case 4: x2 = x; break;
    case 5: x2 = x; y2 = y; break;
    case 6: y2 = y; break;
    case 7: x1 = x; y2 = y; break;
    case 8: x1 = x; break;
    case HitInside: {
      // Pushed back against an edge of the picture, keeping its size.
      int nx1 = x1 + x - last.x(), nx2 = x2 + x - last.x();
      int ny1 = y1 + y - last.y(), ny2 = y2 + y - last.y();
      // Example: picture width 100, box 80..95, moved right by 10 gives 90..105. The overshoot of
      // 5 shifts both sides back, giving 85..100.
      if (nx1 < 0) { nx2 -= nx1; nx1 = 0; }
      if (nx2 > bounds.width) { nx1 -= nx2 - bounds.width; nx2 = bounds.width; }
      if (ny1 < 0) { ny2 -= ny1; ny1 = 0; }
      if (ny2 > bounds.height) { ny1 -= ny2 - bounds.height; ny2 = bounds.height; }
      init(nx1, ny1, nx2, ny2);
      break;
    }
    default: break;
  }
  // Updated every time, so the next delta starts from this mouse position even when the box was
  // pushed back.
  last = QPoint(x, y);
}

QString RectangleHotSpot::createAreaTag(const TagStyle& style) const {
  return areaStart(style, "RECT") + QStringLiteral("%1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2) +
         areaEnd(style, URL);
}

bool CircleHotSpot::inside(int tx, int ty) const {
  // The radius comes from the x extent only. The 64-bit products keep the squares from
  // overflowing. Example: box (0,0)-(20,20) has centre 10,10 and radius 10, so (17,17), at squared
  // distance 98 ≤ 100, is inside.
  const qint64 cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, r = (x2 - x1) / 2;
  return (tx - cx) * (tx - cx) + (ty - cy) * (ty - cy) <= r * r;
}

void CircleHotSpot::move(int target, int x, int y, const PictureBounds& bounds, QPoint& last) {
  const int dx = x - last.x(), dy = y - last.y();
  last = QPoint(x, y);
  // Corners move both axes by the same amount d, so the box stays square.
  const int d = std::max(std::abs(dx), std::abs(dy));
  m_toggle = !m_toggle;
  // Corners follow the horizontal direction; a purely vertical drag follows
  // the vertical one, so the square still grows and shrinks with the mouse.
  int s = sign(dx);
  // Example: dragging handle 3 straight up with dy -4 gives s 1. x2 grows by 4 and y1 rises by 4,
  // so the square grows.
  if (dx == 0) s = (target == 3 || target == 7) ? -sign(dy) : sign(dy);
  // An edge drag shares its change between the two sides across it.
  auto split = [this](int delta) {
    // Halves the delta, and m_toggle picks which side gets the odd pixel. Delta 5 gives (3,2) on
    // one move and (2,3) on the next.
    const int half = delta / 2;
    const int first = m_toggle ? delta - half : half;
    return std::pair<int, int>(first, delta - first);
  };
  int n1 = x1, m1 = y1, n2 = x2, m2 = y2;
  switch (target) {
    case 1: n1 += d * s; m1 += d * s; break;
    case 3: n2 += d * s; m1 -= d * s; break;
    case 5: n2 += d * s; m2 += d * s; break;
    case 7: n1 += d * s; m2 -= d * s; break;
    // The grabbed side moves by the whole delta and the two sides across it share the delta. Width
    // therefore changes by as much as height, keeping the square.
    case 2: { m1 += dy; auto [a, b] = split(dy); n1 += a; n2 -= b; break; }
    case 4: { n2 += dx; auto [a, b] = split(dx); m1 -= a; m2 += b; break; }
    case 6: { m2 += dy; auto [a, b] = split(dy); n1 -= a; n2 += b; break; }
    case 8: { n1 += dx; auto [a, b] = split(dx); m1 += a; m2 -= b; break; }
    case HitInside: n1 += dx; n2 += dx; m1 += dy; m2 += dy; break;
    default: return;
  }
  // The step is taken only when both corners stay inside the picture; otherwise the circle keeps
  // its old corners.
  if (bounds.contains(n1, m1) && bounds.contains(n2, m2)) init(n1, m1, n2, m2);
}

QString CircleHotSpot::createAreaTag(const TagStyle& style) const {
  // Written as centre x, centre y and half the width. Box (10,20)-(30,40) gives 20,30,10.
  return areaStart(style, "CIRCLE") +
         QStringLiteral("%1,%2,%3").arg((x1 + x2) / 2).arg((y1 + y2) / 2).arg((x2 - x1) / 2) +
         areaEnd(style, URL);
}

// ---- polygons ----

void PolygonHotSpot::setX(int i, int v) {
  // Indices below 1 are ignored. An index past the end grows the list, and the new vertices start
  // at (0,0).
  if (i < 1) return;
  if (i > m_points.size()) m_points.resize(i);
  m_points[i - 1].setX(v);
}

void PolygonHotSpot::setY(int i, int v) {
  if (i < 1) return;
  if (i > m_points.size()) m_points.resize(i);
  m_points[i - 1].setY(v);
}

int PolygonHotSpot::testPoint(int tx, int ty) const {
  for (int i = 0; i < m_points.size(); ++i)
    if (nearPoint(m_points[i], QPoint(tx, ty))) return -(i + 1);
  bool in = false;
  const qsizetype n = m_points.size();
  // j trails i, so each edge is visited once, including the closing edge from the last vertex to
  // the first. Fewer than two points never toggle, so the result is outside.
  for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
    const QPoint a = m_points[i], b = m_points[j];
    if ((a.y() > ty) != (b.y() > ty)) {
      // x of the edge at height ty, compared without division.
      const qint64 lhs = qint64(tx - a.x()) * (b.y() - a.y());
      const qint64 rhs = qint64(b.x() - a.x()) * (ty - a.y());
      // With dy = b.y - a.y positive, the crossing test is lhs < rhs. A negative dy flips it, just
      // as dividing by dy would.
      if ((b.y() > a.y()) ? lhs < rhs : lhs > rhs) in = !in;
    }
  }
  return in ? HitInside : HitOutside;
}

void PolygonHotSpot::move(int target, int x, int y, const PictureBounds& bounds, QPoint& last) {
  // A mouse point outside the picture is ignored entirely, and last is left as it was.
  if (!bounds.contains(x, y)) return;
  if (target < 0 && -target <= m_points.size()) {
    m_points[-target - 1] = QPoint(x, y);
    last = QPoint(x, y);
  } else if (target == HitInside) {
    const QPoint delta = QPoint(x, y) - last;
    // The polygon moves only when every shifted vertex stays inside. Otherwise last is kept, so
    // the next delta is measured from the older position.
    for (const QPoint& p : m_points)
      if (!bounds.contains(p.x() + delta.x(), p.y() + delta.y())) return;
    for (QPoint& p : m_points) p += delta;
    last = QPoint(x, y);
  }
}

QString PolygonHotSpot::createAreaTag(const TagStyle& style) const {
  QStringList coords;
  coords.reserve(m_points.size() * 2);
  for (const QPoint& p : m_points) coords << QString::number(p.x()) << QString::number(p.y());
  // Points are flattened into x,y pairs, so (1,2),(3,4) gives "1,2,3,4".
  return areaStart(style, "POLY") + coords.join(QLatin1Char(',')) + areaEnd(style, URL);
}

// ---- pointer shapes ----

MapPointer pointerForHit(int hitCode) {
  // Handles on the same diagonal or axis share a pointer: 1 and 5 both run top-left to
  // bottom-right.
  switch (hitCode) {
    case 1: case 5: return MapPointer::SizeDiagonalDown;
    case 3: case 7: return MapPointer::SizeDiagonalUp;
    case 2: case 6: return MapPointer::SizeVertical;
    case 4: case 8: return MapPointer::SizeHorizontal;
    case HitInside: return MapPointer::SizeAll;
    case HitOutside: return MapPointer::Cross;
    default: return MapPointer::Arrow;  // a vertex
  }
}

// ---- the model ----

ImageMapModel& ImageMapModel::operator=(const ImageMapModel& other) {
  // Regions and the shape being drawn are cloned, so the copy shares no HotSpot with the source.
  // The copy constructor also goes through here.
  if (this == &other) return *this;
  bounds = other.bounds;
  m_regions.clear();
  for (const auto& r : other.m_regions) m_regions.push_back(r->clone());
  m_selected = other.m_selected;
  m_tool = other.m_tool;
  m_state = other.m_state;
  m_drawing = other.m_drawing ? other.m_drawing->clone() : nullptr;
  m_grabbed = other.m_grabbed;
  m_last = other.m_last;
  m_down = other.m_down;
  m_clickOnly = other.m_clickOnly;
  m_rubber = other.m_rubber;
  m_hasRubber = other.m_hasRubber;
  return *this;
}

void ImageMapModel::clear() {
  m_regions.clear();
  m_selected = -1;
  m_drawing.reset();
  m_state = DrawState::Idle;
  m_hasRubber = false;
}

bool ImageMapModel::deleteSelected() {
  if (m_selected < 0) return false;
  m_regions.erase(m_regions.begin() + m_selected);
  // After the erase, the same index names the next region. When the last region went, the index is
  // clamped, so removing index 2 of 3 selects 1.
  m_selected = count() == 0 ? -1 : std::min(m_selected, count() - 1);
  return true;
}

bool ImageMapModel::moveSelected(int direction) {
  if (m_selected < 0 || count() < 2) return false;
  // Only the sign matters: a negative direction moves up one place, and anything else, zero
  // included, moves down one.
  const int to = m_selected + (direction < 0 ? -1 : 1);
  if (to < 0 || to >= count()) return false;
  std::swap(m_regions[size_t(m_selected)], m_regions[size_t(to)]);
  m_selected = to;
  return true;
}

int ImageMapModel::regionAt(int x, int y) const {
  for (int i = 0; i < count(); ++i)
    if (region(i).testPoint(x, y) != HitOutside) return i;
  return -1;
}

QString ImageMapModel::listEntry(int index) const {
  const HotSpot& r = region(index);
  return QString::number(index + 1) + QLatin1Char(' ') + r.ID() + QStringLiteral(" -- ") + r.URL;
}

void ImageMapModel::setTool(MapTool tool) {
  m_tool = tool;
  m_drawing.reset();
  m_hasRubber = false;
  m_state = DrawState::Idle;
}

MapChange ImageMapModel::mouseDown(int x, int y) {
  const QPoint p(x, y);
  m_down = p;
  m_hasRubber = false;
  // A press on the selected region grabs it. While a polygon is still being drawn, every press
  // adds a vertex instead.
  if (m_state != DrawState::Drawing && m_selected >= 0) {
    const int hit = region(m_selected).testPoint(x, y);
    if (hit != HitOutside) {
      m_grabbed = hit;
      m_last = p;
      m_state = DrawState::Moving;
      return MapChange::Redraw;
    }
  }
  // Starting a new shape drops the selection, and the return value tells the dialog when that
  // happened.
  const bool hadSelection = m_selected >= 0;
  if (m_tool == MapTool::Polygon) {
    if (m_state != DrawState::Drawing) {
      m_selected = -1;
      m_drawing = std::make_unique<PolygonHotSpot>();
    }
    // A polygon in progress keeps its m_drawing and gains one vertex per press.
    static_cast<PolygonHotSpot&>(*m_drawing).addPoint(x, y);
  } else {
    m_selected = -1;
    std::unique_ptr<BoxHotSpot> box;
    if (m_tool == MapTool::Rectangle) box = std::make_unique<RectangleHotSpot>();
    else box = std::make_unique<CircleHotSpot>();
    // A box starts at zero size at the press point.
    box->init(x, y);
    m_drawing = std::move(box);
  }
  m_last = p;
  m_state = DrawState::Drawing;
  return hadSelection ? MapChange::SelectionChanged : MapChange::Redraw;
}

MapChange ImageMapModel::mouseMove(int x, int y) {
  switch (m_state) {
    case DrawState::Drawing:
      if (m_tool == MapTool::Rectangle) {
        auto& r = static_cast<RectangleHotSpot&>(*m_drawing);
        r.x2 = x;
        r.y2 = y;
      } else if (m_tool == MapTool::Circle) {
        // The circle grows through handle 5 so it stays square and within bounds. The rectangle
        // above just follows the mouse.
        m_drawing->move(5, x, y, bounds, m_last);
      } else {
        // No vertex is added here; the point is only recorded as the rubber band.
        m_rubber = QPoint(x, y);
        m_hasRubber = true;
      }
      return MapChange::Redraw;
    case DrawState::Moving:
      region(m_selected).move(m_grabbed, x, y, bounds, m_last);
      return MapChange::Redraw;
    case DrawState::Idle:
      break;
  }
  return MapChange::None;
}

MapChange ImageMapModel::mouseUp(int x, int y) {
  const QPoint p(x, y);
  // Read by doubleClick: a release within NearPixels of the press counts as a plain click.
  m_clickOnly = nearPoint(p, m_down);
  switch (m_state) {
    case DrawState::Drawing:
      if (m_tool == MapTool::Polygon) {
        auto& poly = static_cast<PolygonHotSpot&>(*m_drawing);
        // mouseDown has already added a vertex, so the release moves that vertex to where the
        // button came up.
        poly.setX(poly.nPoints(), x);
        poly.setY(poly.nPoints(), y);
        m_hasRubber = false;
        return MapChange::Redraw;
      } else {
        auto& box = static_cast<BoxHotSpot&>(*m_drawing);
        // A click without a drag makes no region.
        if (near(box.x1, x) || near(box.y1, y)) {
          m_drawing.reset();
          m_state = DrawState::Idle;
          return MapChange::Redraw;
        }
        if (m_tool == MapTool::Rectangle) {
          box.x2 = x;
          box.y2 = y;
        } else {
          box.move(5, x, y, bounds, m_last);
        }
        // Orders the corners before the region is stored.
        box.correct();
        return finishDrawing();
      }
    case DrawState::Moving:
      m_state = DrawState::Idle;
      // Straightens a handle drag that crossed the opposite side.
      region(m_selected).correct();
      return MapChange::Redraw;
    case DrawState::Idle:
      break;
  }
  return MapChange::None;
}

MapChange ImageMapModel::doubleClick(int x, int y) {
  const QPoint p(x, y);
  if (m_tool == MapTool::Polygon && m_state == DrawState::Drawing) {
    auto& poly = static_cast<PolygonHotSpot&>(*m_drawing);
    // The first press of the double click has normally fixed its vertex; the
    // double click's own position is the last vertex either way.
    const int n = poly.nPoints();
    if (!nearPoint(QPoint(poly.X(n), poly.Y(n)), p)) poly.addPoint(x, y);
    m_hasRubber = false;
    m_state = DrawState::Idle;
    // A single vertex means the double click came without a polygon before it, so it selects
    // instead.
    if (poly.nPoints() == 1) {
      m_drawing.reset();
      return selectAt(p);
    }
    // Two vertices enclose no area, so they are dropped.
    if (poly.nPoints() < 3) {
      m_drawing.reset();
      return MapChange::Redraw;
    }
    return finishDrawing();
  }
  // A double click on an object selects it; only a click without a drag
  // before it counts, and never a region that was discarded.
  if (m_state == DrawState::Idle && m_clickOnly) return selectAt(p);
  return MapChange::None;
}

MapPointer ImageMapModel::idlePointer(int x, int y) const {
  // With nothing selected the pointer is always the cross; otherwise the selected region's hit
  // code decides.
  if (m_selected < 0) return MapPointer::Cross;
  return pointerForHit(region(m_selected).testPoint(x, y));
}

MapChange ImageMapModel::finishDrawing() {
  // New regions start with the noTarget placeholder until a URL is assigned.
  m_drawing->URL = noTarget();
  m_regions.push_back(std::move(m_drawing));
  m_selected = count() - 1;
  m_state = DrawState::Idle;
  return MapChange::RegionAdded;
}

MapChange ImageMapModel::selectAt(QPoint p) {
  const int hit = regionAt(p.x(), p.y());
  // A miss keeps the current selection and only asks for a redraw.
  if (hit < 0) return MapChange::Redraw;
  m_selected = hit;
  return MapChange::SelectionChanged;
}

QString mapPictureReference(const MapTextOptions& options) {
  ImageReferenceOptions ref;
  ref.fileNameOnly = options.fileNameOnly;
  ref.lowerCase = options.lowerCaseFileName;
  ref.forwardSlashes = options.forwardSlashes;
  return imageFileReference(options.pictureFileName, ref);
}

QString ImageMapModel::createMapText(const TagStyle& style, const MapTextOptions& options) const {
  QString text;
  if (options.generateImgTag) {
    const QString reference = mapPictureReference(options);
    // A file name alone is a name relative to the page ("map.gif"), not a
    // file at the root; a full path makes a file URL of its own
    // ("file://" + "/dir/x.gif").
    const QString scheme = options.fileNameOnly                    ? QString()
                           : reference.startsWith(QLatin1Char('/')) ? QStringLiteral("FILE://")
                                                                    : QStringLiteral("FILE:///");
    // Width and height come from the picture bounds. USEMAP points with '#' at the same mapName
    // that the MAP element below is given.
    text += style(QStringLiteral("<IMG SRC=\"") + scheme) + reference +
            style(QStringLiteral("\" WIDTH=")) + QString::number(bounds.width) +
            style(QStringLiteral(" HEIGHT=")) + QString::number(bounds.height) +
            style(QStringLiteral(" USEMAP=\"#")) + options.mapName +
            QStringLiteral("\">") + CrLf;
  }
  text += style(QStringLiteral("<MAP NAME=\"")) + options.mapName + QStringLiteral("\">") + CrLf;
  // Regions are written in list order, the same order regionAt searches.
  for (const auto& r : m_regions) text += r->createAreaTag(style);
  text += style(QStringLiteral("</MAP>")) + CrLf;
  return text;
}

}  // namespace vt
