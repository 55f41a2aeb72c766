#pragma once
// The regions of a client-side image map and the editing that the Image Mapper
// does with the mouse: drawing rectangles, circles and polygons, hit testing,
// moving within the picture, and the MAP / AREA text. No widgets: the view only
// paints what is here and forwards mouse positions in picture pixels.

#include <QPoint>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>
#include "text/tag_style.h"

namespace vt {

// Hit codes of testPoint: 1..8 the box handles (1 top-left, clockwise to 8
// left-middle), 9 inside, 10 outside, -i vertex i of a polygon (from 1).
inline constexpr int HitInside = 9;
inline constexpr int HitOutside = 10;
// "Near" is within this many pixels in both x and y.
inline constexpr int NearPixels = 2;

// The picture the regions live on: coordinates run 0..width and 0..height.
struct PictureBounds {
  int width = 0;
  int height = 0;
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x <= width && y <= height; }
};

class HotSpot {
 public:
  virtual ~HotSpot() = default;
  virtual std::unique_ptr<HotSpot> clone() const = 0;
  // "R", "C" or "P".
  virtual QString ID() const = 0;
  virtual int testPoint(int tx, int ty) const = 0;
  // Moves the handle or vertex named by a hit code, or the whole region for 9;
  // last is the previous mouse position and is updated as the region allows.
  virtual void move(int target, int x, int y, const PictureBounds& bounds, QPoint& last) = 0;
  // Puts the corners in order; polygons have nothing to put in order.
  virtual void correct() {}
  // One AREA line ending in CR LF.
  virtual QString createAreaTag(const TagStyle& style) const = 0;
  // Where the handles are drawn: the eight box handles, or every vertex.
  virtual QVector<QPoint> handles() const = 0;

  QString URL;
};

// A box given by two corners; the rectangle and the circle share it.
class BoxHotSpot : public HotSpot {
 public:
  void init(int ix1, int iy1) { init(ix1, iy1, ix1, iy1); }
  void init(int ix1, int iy1, int ix2, int iy2) {
    x1 = ix1;
    y1 = iy1;
    x2 = ix2;
    y2 = iy2;
  }
  // Swaps the corners where the second is smaller, then raises negatives to 0.
  void correct() override;
  int testPoint(int tx, int ty) const override;
  QVector<QPoint> handles() const override;

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

 protected:
  // The handle (1..8) near the point, or 0.
  int handleAt(int tx, int ty) const;
  virtual bool inside(int tx, int ty) const = 0;
};

class RectangleHotSpot : public BoxHotSpot {
 public:
  std::unique_ptr<HotSpot> clone() const override { return std::make_unique<RectangleHotSpot>(*this); }
  QString ID() const override { return QStringLiteral("R"); }
  void move(int target, int x, int y, const PictureBounds& bounds, QPoint& last) override;
  QString createAreaTag(const TagStyle& style) const override;

 protected:
  bool inside(int tx, int ty) const override;
};

class CircleHotSpot : public BoxHotSpot {
 public:
  std::unique_ptr<HotSpot> clone() const override { return std::make_unique<CircleHotSpot>(*this); }
  QString ID() const override { return QStringLiteral("C"); }
  void move(int target, int x, int y, const PictureBounds& bounds, QPoint& last) override;
  QString createAreaTag(const TagStyle& style) const override;

 protected:
  bool inside(int tx, int ty) const override;

 private:
  // Which side of an edge drag takes the odd pixel; flips on every move.
  bool m_toggle = false;
};

class PolygonHotSpot : public HotSpot {
 public:
  std::unique_ptr<HotSpot> clone() const override { return std::make_unique<PolygonHotSpot>(*this); }
  QString ID() const override { return QStringLiteral("P"); }
  void addPoint(int ix, int iy) { m_points.append(QPoint(ix, iy)); }
  // Removes the last vertex, never the first.
  void delPoint() {
    if (m_points.size() > 1) m_points.removeLast();
  }
  int nPoints() const { return int(m_points.size()); }
  // Vertices count from 1.
  int X(int i) const { return m_points.at(i - 1).x(); }
  int Y(int i) const { return m_points.at(i - 1).y(); }
  // Writing beyond the last vertex extends the polygon to i vertices.
  void setX(int i, int v);
  void setY(int i, int v);
  int x1() const { return m_points.isEmpty() ? 0 : m_points.first().x(); }
  int y1() const { return m_points.isEmpty() ? 0 : m_points.first().y(); }
  const QVector<QPoint>& points() const { return m_points; }

  // A vertex near the point gives -i; otherwise an even-odd test, so a concave
  // polygon leaves its notches free and either winding works.
  int testPoint(int tx, int ty) const override;
  void move(int target, int x, int y, const PictureBounds& bounds, QPoint& last) override;
  QString createAreaTag(const TagStyle& style) const override;
  QVector<QPoint> handles() const override { return m_points; }

 private:
  QVector<QPoint> m_points;
};

enum class MapTool { Rectangle = 1, Circle = 2, Polygon = 3 };
enum class DrawState { Idle = 0, Drawing = 1, Moving = 2 };

// What a mouse event did, so the dialog can update its list, box and hint.
enum class MapChange {
  None,
  Redraw,            // something on the view changed
  RegionAdded,       // a finished region was appended and selected
  SelectionChanged,  // another region (or none) is selected
};

// The pointer shape for a hit code while idle.
enum class MapPointer { Cross, SizeDiagonalDown, SizeDiagonalUp, SizeVertical, SizeHorizontal,
                        SizeAll, Arrow };
MapPointer pointerForHit(int hitCode);

// Options of the generated map text.
struct MapTextOptions {
  QString mapName;
  QString pictureFileName;
  bool lowerCaseFileName = false;
  bool fileNameOnly = false;
  bool generateImgTag = false;
  bool forwardSlashes = true;
};

// The regions in list order, the picture's size and the editing state.
class ImageMapModel {
 public:
  ImageMapModel() = default;
  ImageMapModel(const ImageMapModel& other) { *this = other; }
  ImageMapModel& operator=(const ImageMapModel& other);

  PictureBounds bounds;

  int count() const { return int(m_regions.size()); }
  HotSpot& region(int i) { return *m_regions.at(size_t(i)); }
  const HotSpot& region(int i) const { return *m_regions.at(size_t(i)); }
  void append(std::unique_ptr<HotSpot> spot) { m_regions.push_back(std::move(spot)); }
  void clear();

  // Index of the selected region, -1 for none.
  int selected() const { return m_selected; }
  void select(int index) { m_selected = (index >= 0 && index < count()) ? index : -1; }
  // Removes the selected region and selects the one now at its place (or the
  // previous one when the last went). False without a selection.
  bool deleteSelected();
  // Moves the selected region one place; false when it cannot move.
  bool moveSelected(int direction);
  // The first region whose hit code is not "outside", or -1.
  int regionAt(int x, int y) const;

  // "n ID -- URL" for the list.
  QString listEntry(int index) const;

  // Mouse events in picture coordinates (already clamped to the picture).
  MapTool tool() const { return m_tool; }
  void setTool(MapTool tool);  // ends any drawing
  DrawState state() const { return m_state; }
  // The region being drawn (null while idle).
  const HotSpot* drawing() const { return m_drawing.get(); }
  // The rubber-band point of a polygon being drawn, if the mouse moved.
  const QPoint* rubberBand() const { return m_hasRubber ? &m_rubber : nullptr; }
  int grabbed() const { return m_grabbed; }

  MapChange mouseDown(int x, int y);
  MapChange mouseMove(int x, int y);
  MapChange mouseUp(int x, int y);
  MapChange doubleClick(int x, int y);
  // The pointer over the view while idle.
  MapPointer idlePointer(int x, int y) const;

  // The MAP text, with the IMG tag before it when asked.
  QString createMapText(const TagStyle& style, const MapTextOptions& options) const;

  static QString noTarget() { return QStringLiteral("<no target defined>"); }

 private:
  MapChange finishDrawing();
  MapChange selectAt(QPoint p);

  std::vector<std::unique_ptr<HotSpot>> m_regions;
  int m_selected = -1;
  MapTool m_tool = MapTool::Rectangle;
  DrawState m_state = DrawState::Idle;
  std::unique_ptr<HotSpot> m_drawing;
  int m_grabbed = 0;
  QPoint m_last;
  QPoint m_down;         // the last mouse-down position
  bool m_clickOnly = false;  // the last press ended without a drag
  QPoint m_rubber;
  bool m_hasRubber = false;
};

// The picture reference written into the IMG tag.
QString mapPictureReference(const MapTextOptions& options);

}  // namespace vt
